#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_checks.hpp"

namespace {

using play_test::BattleOutcome;
using play_test::PlayRun;

constexpr double kRunLimitSeconds = 1200;
constexpr const char* kDungeon = "blaze";
// A character who has come as far as the dungeon expects: through the forest and into the river.
constexpr play_test::Build kSeasoned{36, 14, 12, 9};

// A dungeon played well through three stages (a gear pick, a card, a plain stage), then given
// up on the fourth, where every ball falls.
BattleOutcome playDungeon() {
    PlayRun run({kDungeon});
    run.prefs().setInt(PrefKeys::tutorialSeq, 5);
    play_test::grow(kSeasoned);
    BattleOutcome out;
    play_test::noteBefore(out);
    run.enterBattle(kDungeon, 1);
    const bool reachedFourth = run.player.playUntil(
        [&run] { return run.gm().flow.gameStage == 4 && run.gm().flow.gameEnable; },
        kRunLimitSeconds);
    EXPECT_TRUE(reachedFourth);
    run.player.setCareless(true);
    run.player.playBattle(kRunLimitSeconds);
    play_test::noteAfter(out, run);
    return out;
}

TEST(DungeonRun, ThreeStagesArePlayedAndTheFourthIsLost) {
    const BattleOutcome out = playDungeon();
    EXPECT_FALSE(out.won);
    EXPECT_EQ(out.stage, 4);
    EXPECT_EQ(out.hp, 0);
    play_test::expectEarningsSaved(out);
    EXPECT_GT(out.earnedGold, 0);
    // Dungeons keep no stars.
    EXPECT_EQ(out.stagesAfter, out.stagesBefore);
    // No rare monster comes in a dungeon, so no kill counter moves.
    EXPECT_EQ(out.questAfter, out.questBefore);

    const auto battles = play_test::eventsNamed(out.record, "battle");
    ASSERT_EQ(battles.size(), 1u);
    EXPECT_EQ(battles[0], play_test::battleEvent("lose", kDungeon, 4, 1, 0, out.charLevel));
    EXPECT_TRUE(play_test::stepsOf(out.record).empty());
}

TEST(DungeonRun, PlayedTwiceLeavesTheSameFiles) {
    const BattleOutcome first = playDungeon();
    const BattleOutcome second = playDungeon();
    EXPECT_EQ(first.record.files, second.record.files);
    EXPECT_EQ(first.record.analytics, second.record.analytics);
}

}  // namespace
