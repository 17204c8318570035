#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_checks.hpp"

namespace {

using play_test::BattleOutcome;
using play_test::Build;
using play_test::PlayRun;

constexpr double kBattleLimitSeconds = 900;

BattleOutcome playStage(const std::string& location, int stage, const Build& build,
                        const std::vector<int>& gear) {
    PlayRun run({location});
    run.prefs().setInt(PrefKeys::tutorialSeq, 5);
    play_test::grow(build);
    play_test::wear(gear);
    BattleOutcome out;
    play_test::noteBefore(out);
    run.enterBattle(location, stage);
    run.player.playBattle(kBattleLimitSeconds);
    play_test::noteAfter(out, run);
    return out;
}

// What a player has when a location opens: the level of the stars and experience behind it, its
// points spread over attack, HP and defence, and the items its chests and the shop have given
// by then (shield, ball, souls), a grade a location.
struct Arrival {
    const char* location;
    Build build;
    std::vector<int> gear;
};

TEST(LocationCheck, ThePlayerALocationExpectsWinsItsFirstStage) {
    const Arrival arrivals[] = {
        {"grassland", {1, 0, 0, 0}, {0, 4}},
        {"forest", {11, 4, 4, 2}, {1, 5}},
        {"river", {16, 5, 7, 3}, {18, 20, 8}},
        {"desert", {21, 6, 10, 4}, {23, 24, 9, 10}},
        {"snow", {26, 10, 10, 5}, {19, 29, 12, 14}},
        {"graveyard", {31, 8, 16, 6}, {33, 30, 15, 16}},
        {"cave", {36, 10, 18, 7}, {34, 21, 11, 26}},
    };
    for (const Arrival& a : arrivals) {
        SCOPED_TRACE(a.location);
        const BattleOutcome out = playStage(a.location, 1, a.build, a.gear);
        EXPECT_TRUE(out.won);
        EXPECT_EQ(out.level, 3);
    }
}

TEST(LocationCheck, ANewCharacterWithoutItemsLosesWhereItIsNotYetExpected) {
    struct Case {
        const char* location;
        int stage;
    };
    const Case cases[] = {
        {"grassland", 20}, {"forest", 1}, {"river", 1}, {"snow", 1}, {"cave", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.location) + " " + std::to_string(c.stage));
        const BattleOutcome out = playStage(c.location, c.stage, {}, {});
        EXPECT_FALSE(out.won);
        EXPECT_EQ(out.hp, 0);
    }
}

}  // namespace
