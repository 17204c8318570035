#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/actors/ball_script.hpp"
#include "battle/actors/battle_actor_builders.hpp"
#include "battle/actors/field_actors.hpp"
#include "battle/actors/field_paddle.hpp"
#include "battle/actors/level_file.hpp"
#include "battle/actors/level_layout_loader.hpp"
#include "battle/actors/pet_attack_script.hpp"
#include "battle/actors/pet_script.hpp"
#include "battle/actors/piece_pictures.hpp"
#include "battle/actors/player_side_actors.hpp"
#include "battle/battle_scene.hpp"
#include "battle/game_manager.hpp"
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/app/test_host.hpp"
#include "engine/audio/audio.hpp"
#include "support/run_dump.hpp"

namespace actor_test {

// Grassland's first stage with bricks in known columns: a chest at x -1.4, a brick of 5 hits at
// x 0 (right above the paddle and the resting ball), one of 6 hits at x 1.4 and a monster of 40
// HP at x 2.8, all in the top row; x -2.8 stays free up to the top wall.
inline constexpr const char* kFieldLevels = R"(location grassland
grid cell=0.7,0.45 origin=-2.8,6.0 columns=9
attack blob type=straight speed=0.03
piece c brick id=chestGold hits=1 points=1
piece g brick id=grass hits=5 points=1
piece h brick id=grassBall hits=6 points=1
piece s monster id=slime hp=40 atk=2 spd=100 gold=1 exp=1 drop=0 slow=blob
level 1-1
..c.g.h.s
level 1-2
..c.g.h.s
level 1-3
..c.g.h.s
)";

// The real battle scene with the real actors, on the layouts above, and pets equipped as the
// test asks before the battle starts.
struct ActorBattle : testing::Test {
    engine::TestHost host;

    void TearDown() override { run_dump::dumpRun(host); }

    void SetUp() override {
        BattleSceneContent content;
        content.layouts = [](engine::Scene& scene, GameLevelEngine& tables) {
            definePiecePictures();
            buildLevelFile(scene, tables, parseLevelFile(kFieldLevels, "pets.levels"),
                           battleActorBuilders());
        };
        content.actors = [](engine::Scene& scene) {
            addFieldActors(scene);
            if (!scene.findObjectOfType<BallScript>()) addPlayerSideActors(scene);
        };
        registerBattleScene(host.manager(), content);
        host.registerScene("WorldScene", [](engine::Scene& scene) { scene.createObject("Map"); });
        SaveSystem::LoadPlayer();
        host.runtime().prefs().setInt(PrefKeys::soundEnable, 1);
    }

    static void equip(const std::vector<int>& ids, int currentExp = 0) {
        PetData pets = SaveSystem::LoadPetOwn();
        for (PetOwn& pet : pets.petOwn) {
            for (int id : ids) {
                if (pet.id == id) {
                    pet.isOwn = pet.isEquip = true;
                    pet.currentExp = currentExp;
                }
            }
        }
        SaveSystem::SavePet(pets.petOwn);
    }

    // Chooses grassland stage 1 for the next battle.
    void prepareBattle() {
        engine::Preferences& prefs = host.runtime().prefs();
        prefs.setString(PrefKeys::selLocation, "grassland");
        prefs.setInt(PrefKeys::selStage, 1);
        prefs.setInt(PrefKeys::tutorialSeq, 4);
    }
    // Starts grassland stage 1 and plays on until the player controls the battle.
    void startBattle() {
        prepareBattle();
        host.load(kBattleSceneName);
        host.step();
        host.stepSeconds(1.5);
        gm().screen.cards.popupSelectAbility->setActive(false);
        gm().flow.gameEnable = true;
        gm().flow.isEnterbattle = false;
        paddle().isControlable = true;
    }

    engine::Scene& scene() { return host.scene(); }
    GameManager& gm() { return *scene().findObjectOfType<GameManager>(); }
    FieldPaddle& paddle() { return *gm().paddlescript; }
    engine::GameObject& petObject() { return host.object("Pet"); }
    PetScript& pet() { return *petObject().getComponent<PetScript>(); }

    // The level piece standing at x in the top row.
    engine::GameObject* pieceAt(float x, const std::string& tag) {
        for (const engine::ObjectRef& piece : scene().findObjectsWithTag(tag)) {
            if (std::abs(piece->transform().position().x - x) < 0.05f) return &*piece;
        }
        return nullptr;
    }

    int liveShots() {
        int n = 0;
        for (const auto& shot : scene().findObjectsOfType<PetAttackScript>()) {
            if (!shot->gameObject().isDestroyed()) ++n;
        }
        return n;
    }

    int playsOn(const std::string& source) {
        int n = 0;
        for (const auto& e :
             engine::Audio::current().recorder().eventsOn("GameManager/" + source)) {
            if (e.kind == engine::AudioEventKind::Play) ++n;
        }
        return n;
    }

    // Puts the pet under x, fires one shot and lets it fly until it is gone.
    void fireFrom(float x) {
        engine::Vec3 at = petObject().transform().position();
        petObject().transform().setPosition({x, at.y, 0});
        paddle().isControlable = false;  // the pet stands still while the shot flies
        pet().petAttackFire();
        for (int frame = 0; frame < 200 && liveShots() > 0; ++frame) host.step();
        ASSERT_EQ(liveShots(), 0) << "the shot never ended";
    }
};

}  // namespace actor_test
