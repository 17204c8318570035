/*
 * Plays a new player's first battle to its end and checks the result, the saved files and the
 * recorded events. playTutorial notes the state before the battle, lets the scripted player fight,
 * and notes the state after it, so the tests compare two snapshots in one BattleOutcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_checks.hpp"

namespace {

using play_test::BattleOutcome;
using play_test::PlayRun;

constexpr double kBattleLimitSeconds = 900;

// A new player's first battle, entered as the map enters any stage, played to its result.
BattleOutcome playTutorial(bool* nextStageShown = nullptr) {
    PlayRun run;
    BattleOutcome out;
    // Must come after the run is set up and before the battle is entered, or the "before" values
    // would not be the starting ones.
    play_test::noteBefore(out);
    // Asks for forest 9, yet the tests expect grassland 1: the tutorial battle takes the place of
    // whichever stage was chosen.
    run.enterBattle("forest", 9);
    run.player.playBattle(kBattleLimitSeconds);
    // Read here because the button belongs to the run, which is gone once this function returns.
    if (nextStageShown) *nextStageShown = run.gm().screen.result.buttonNextStage->activeSelf();
    play_test::noteAfter(out, run);
    return out;
}

TEST(TutorialBattleRun, ANewPlayerWinsTheFirstBattleAndTheTutorialEnds) {
    bool nextStageShown = true;
    const BattleOutcome out = playTutorial(&nextStageShown);
    ASSERT_TRUE(out.won);
    EXPECT_FALSE(nextStageShown);
    EXPECT_EQ(out.stage, 1);
    EXPECT_EQ(out.level, 3);
    play_test::expectEarningsSaved(out);
    EXPECT_GT(out.earnedGold, 0);
    EXPECT_GT(out.earnedExp, 0);

    const int stars = play_test::starsFor(out.hp, out.maxhp);
    StageData expected = out.stagesBefore;
    // Only the first stage's entry may change; comparing the whole structure also catches a write
    // to another stage.
    expected.stage1.at(0) = stars;
    EXPECT_EQ(out.stagesAfter, expected);
    // The first battle places no chests and no rare monsters: beside the starting gear only the
    // souls its monsters dropped.
    EXPECT_EQ(out.itemsAfter, 2u + out.itemsGot.size());
    const std::vector<Item> catalogue = SaveSystem::getListItem();
    for (int id : out.itemsGot) EXPECT_EQ(catalogue.at(static_cast<std::size_t>(id)).type, "soul");
    EXPECT_EQ(out.questAfter, out.questBefore);

    EXPECT_EQ(play_test::stepsOf(out.record),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    const auto battles = play_test::eventsNamed(out.record, "battle");
    ASSERT_EQ(battles.size(), 1u);
    EXPECT_EQ(battles[0], play_test::battleEvent("win", "grassland", 1, 3, stars, out.charLevel));
}

TEST(TutorialBattleRun, PlayedTwiceLeavesTheSameFiles) {
    const BattleOutcome first = playTutorial();
    const BattleOutcome second = playTutorial();
    EXPECT_EQ(first.record.files, second.record.files);
    EXPECT_EQ(first.record.analytics, second.record.analytics);
}

}  // namespace
