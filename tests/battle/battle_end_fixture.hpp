#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle_fixture.hpp"
#include "data/save_system.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace battle_test {

// A battle under the player's control, with helpers to shape the saved records it ends with
// and to read them back.
struct BattleEndFixture : BattleFixture {
    // Starts the battle and plays up to the player's control of its first level (or dungeon
    // stage).
    void enter(const std::string& location, int stage) {
        start(location, stage);
        const BattleLocation* where = findBattleLocation(location);
        if (where && where->kind == LocationKind::Dungeon) {
            playFirstDungeonStage();
            // What a pick in the gear draft does before play starts.
            gm().setCurrentdata();
        } else {
            playFirstLevel();
        }
    }

    static void learnRevive(int level) {
        SaveSystem::SaveSkill(0, 0, 0, level, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    }
    static PlayerData player() { return SaveSystem::LoadPlayer(); }
    static void giveExp(int exp) {
        SaveSystem::PlayerStatusChanges(exp, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false, false);
    }

    static std::vector<std::int32_t>& starsOf(StageData& stages, const std::string& location) {
        if (location == "grassland") return stages.stage1;
        if (location == "forest") return stages.stage2;
        if (location == "river") return stages.stage3;
        if (location == "desert") return stages.stage4;
        if (location == "snow") return stages.stage5;
        if (location == "graveyard") return stages.stage6;
        return stages.stage7;
    }
    static int storedStars(const std::string& location, int stage) {
        StageData stages = SaveSystem::LoadStage();
        return starsOf(stages, location)[static_cast<std::size_t>(stage - 1)];
    }
    static void storeStars(const std::string& location, int stage, int stars) {
        StageData s = SaveSystem::LoadStage();
        starsOf(s, location)[static_cast<std::size_t>(stage - 1)] = stars;
        SaveSystem::SaveStage(s.stage1, s.stage2, s.stage3, s.stage4, s.stage5, s.stage6, s.stage7,
                              s.stage8, s.stage9, s.stage10, s.stage11, s.stage12, s.stage13,
                              s.stage14, s.stage15, s.stage16, s.stage17, s.stage18, s.stage19,
                              s.stage20, s.stageEvent1, s.stageEvent2, s.stageEvent3, s.stageEvent4,
                              s.stageEvent5);
    }

    // The floating copies of a template now in the scene (not yet destroyed).
    std::vector<engine::GameObject*> floating(const std::string& name) {
        std::vector<engine::GameObject*> found;
        for (const auto& o : scene().objects()) {
            if (o->name() == name && o->activeInHierarchy() && !o->isDestroyed()) {
                found.push_back(o.get());
            }
        }
        return found;
    }
    static const std::string& pictureOf(const engine::GameObject& o) {
        return o.getComponent<engine::SpriteRenderer>()->picture();
    }
};

}  // namespace battle_test
