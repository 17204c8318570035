/*
 * Plays grassland stage 3 as a player past the tutorial and checks the stars, earnings and
 * recorded events. playWorldStage takes a snapshot on each side of the battle, and the tests
 * compare the two or compare two whole runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_checks.hpp"

namespace {

using play_test::BattleOutcome;
using play_test::PlayRun;

constexpr double kBattleLimitSeconds = 900;
constexpr const char* kLocation = "grassland";
constexpr int kStage = 3;

// A player past the tutorial plays a world stage of three levels, a card taken on each.
BattleOutcome playWorldStage() {
    PlayRun run;
    // Set before the battle is entered, so that it is not replaced by the tutorial battle; the
    // empty list of tutorial steps below depends on it.
    run.prefs().setInt(PrefKeys::tutorialSeq, 5);
    BattleOutcome out;
    play_test::noteBefore(out);
    run.enterBattle(kLocation, kStage);
    run.player.playBattle(kBattleLimitSeconds);
    play_test::noteAfter(out, run);
    return out;
}

TEST(WorldStageRun, ThreeLevelsAreWonAndTheStarsAndEarningsSaved) {
    const BattleOutcome out = playWorldStage();
    ASSERT_TRUE(out.won);
    EXPECT_EQ(out.level, 3);
    play_test::expectEarningsSaved(out);
    EXPECT_GT(out.earnedGold, 0);

    const int stars = play_test::starsFor(out.hp, out.maxhp);
    StageData expected = out.stagesBefore;
    // Stages count from 1 and the list from 0, so stage 3 is stored at index 2.
    expected.stage1.at(kStage - 1) = stars;
    EXPECT_EQ(out.stagesAfter, expected);
    // The quest data is required to stay the same only when no rare monster appeared in the
    // battle.
    if (!out.rareMonster) {
        EXPECT_EQ(out.questAfter, out.questBefore);
    }

    EXPECT_TRUE(play_test::stepsOf(out.record).empty());
    const auto battles = play_test::eventsNamed(out.record, "battle");
    ASSERT_EQ(battles.size(), 1u);
    EXPECT_EQ(battles[0],
              play_test::battleEvent("win", kLocation, kStage, 3, stars, out.charLevel));
}

TEST(WorldStageRun, PlayedTwiceLeavesTheSameFiles) {
    const BattleOutcome first = playWorldStage();
    const BattleOutcome second = playWorldStage();
    EXPECT_EQ(first.record.files, second.record.files);
    EXPECT_EQ(first.record.analytics, second.record.analytics);
}

}  // namespace
