#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "battle/actors/monster_script.hpp"
#include "engine/platform/log.hpp"
#include "run_checks.hpp"

namespace {

using play_test::BattleOutcome;
using play_test::PlayRun;

constexpr double kBattleLimitSeconds = 900;
constexpr double kFieldLimitSeconds = 600;
// A character of the late map, its points spread for a long fight.
constexpr play_test::Build kVeteran{81, 20, 20, 40};

// The battle's own special monsters: the rare ones, the two metal slimes and the Halloween one.
const std::vector<engine::ObjectRef GameManager::*>& specialTemplates() {
    using G = GameManager;
    static const std::vector<engine::ObjectRef G::*> kTemplates = {
        &G::slimeBig,   &G::batBig,           &G::mushroomBig, &G::snakeBig,    &G::fishBig,
        &G::crabBig,    &G::wormBig,          &G::scorpioBig,  &G::walrus,      &G::polarBig,
        &G::ghostBig,   &G::skullBig,         &G::moleBig,     &G::mandrakeBig, &G::metalSlimeBig,
        &G::metalSlime, &G::halloweenMonster,
    };
    return kTemplates;
}

struct FieldOutcome {
    BattleOutcome battle;
    std::map<std::string, int> volleys;  // attacks fired, by monster id
    std::vector<std::string> faults;     // warnings and errors logged meanwhile
    int left = 0;                        // special monsters still standing at the end
};

// The first level of a grassland stage, its own pieces taken away and every special monster
// put on the field in rows over the paddle; the scripted player plays until they are beaten
// or the battle ends, and then on to the result page.
FieldOutcome playSpecialField() {
    PlayRun run;
    run.prefs().setInt(PrefKeys::tutorialSeq, 5);
    play_test::grow(kVeteran);
    FieldOutcome out;
    play_test::noteBefore(out.battle);
    run.enterBattle("grassland", 6);
    run.player.playUntil([&run] { return run.gm().flow.gameEnable; }, kBattleLimitSeconds);

    engine::Scene& scene = run.host.scene();
    for (const char* tag : {"brick", "monster"}) {
        for (const engine::ObjectRef& piece : scene.findObjectsWithTag(tag)) scene.destroy(*piece);
    }
    std::vector<engine::Ref<MonsterScript>> placed;
    int slot = 0;
    for (auto field : specialTemplates()) {
        const float x = -2.4f + 0.96f * static_cast<float>(slot % 6);
        const float y = 4.6f - 1.1f * static_cast<float>(slot / 6);
        engine::GameObject& monster = scene.instantiate(*(run.gm().*field), {x, y, 0});
        placed.push_back(monster.component<MonsterScript>());
        ++slot;
    }

    engine::LogCapture log;
    std::map<const MonsterScript*, float> timers;
    auto standing = [&placed] {
        int n = 0;
        for (const auto& m : placed) n += m ? 1 : 0;
        return n;
    };
    run.player.playUntil(
        [&] {
            // A timer that went back to 0 has just fired.
            for (const auto& m : placed) {
                if (!m) continue;
                auto [at, added] = timers.try_emplace(m.get(), m->countWalk);
                if (!added && m->countWalk < at->second) ++out.volleys[m->monsterID];
                at->second = m->countWalk;
            }
            return standing() == 0 || run.gm().flow.gameOver;
        },
        kFieldLimitSeconds);
    out.left = standing();
    for (const std::string& line : log.lines()) {
        if (line.rfind("warning", 0) == 0 || line.rfind("error", 0) == 0) {
            out.faults.push_back(line);
        }
    }
    run.player.playBattle(kBattleLimitSeconds);
    play_test::noteAfter(out.battle, run);
    return out;
}

}  // namespace

TEST(SpecialMonstersRun, EverySpecialMonsterAttacksOnOneFieldWithoutAFault) {
    const FieldOutcome out = playSpecialField();
    EXPECT_TRUE(out.faults.empty()) << out.faults.front();
    for (const char* id :
         {"slimeBig", "batBig", "mushroomBig", "snakeBig", "fishBig", "crabBig", "wormBig",
          "scorpioBig", "walrus", "polarBig", "ghostBig", "skullBig", "moleBig", "mandrakeBig",
          "slimeBigMetal", "slimeMetal", "halloweenpumpkin"}) {
        EXPECT_GT(out.volleys.count(id) ? out.volleys.at(id) : 0, 0) << id << " never attacked";
    }
    // Seventeen volleys at a time wear the veteran down, but not before some of them are beaten.
    EXPECT_LT(out.left, static_cast<int>(specialTemplates().size()));
    EXPECT_FALSE(out.battle.won);
    EXPECT_EQ(out.battle.hp, 0);
    play_test::expectEarningsSaved(out.battle);
}

TEST(SpecialMonstersRun, PlayedTwiceLeavesTheSameFiles) {
    const FieldOutcome first = playSpecialField();
    const FieldOutcome second = playSpecialField();
    EXPECT_EQ(first.battle.record.files, second.battle.record.files);
    EXPECT_EQ(first.battle.record.analytics, second.battle.record.analytics);
    EXPECT_EQ(first.volleys, second.volleys);
}
