#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_checks.hpp"
#include "services/ad_overlay.hpp"
#include "services/ad_settings.hpp"

namespace {

using play_test::BattleOutcome;
using play_test::PlayRun;

constexpr double kBattleLimitSeconds = 900;
constexpr const char* kLocation = "grassland";
constexpr int kStage = 4;
// How long the rewarded video runs before it can be closed with its reward.
constexpr double kVideoSeconds = 5.2;
// The character of a player who has come through the first three stages.
constexpr play_test::Build kThroughThreeStages{4, 2, 1, 0};

struct ReviveOutcome {
    bool lost = false;
    bool overlayShown = false;
    bool revived = false;
    BattleOutcome battle;
};

// A careless start loses the battle; the player watches the video that revives it and then plays
// well to the win.
ReviveOutcome playLossReviveWin() {
    PlayRun run;
    run.prefs().setInt(PrefKeys::tutorialSeq, 5);
    play_test::grow(kThroughThreeStages);
    startFirstAdNetwork(run.host.manager());
    ReviveOutcome out;
    play_test::noteBefore(out.battle);
    run.enterBattle(kLocation, kStage);
    run.player.setCareless(true);
    out.lost = !run.player.playBattle(kBattleLimitSeconds) &&
               run.gm().screen.result.losePanel->activeSelf();
    run.player.tap("PopupCanvas/GameOverPanel/LosePanel/ButtonRevive");
    out.overlayShown = run.host.scene().findByPath(AdOverlay::kObjectName) != nullptr;
    run.host.stepSeconds(kVideoSeconds);
    run.host.tap(std::string(AdOverlay::kObjectName) + "/Close");
    run.host.step();
    out.revived =
        !run.gm().flow.gameOver && run.gm().stats.hp == run.gm().stats.maxhp && run.gm().isRevive;
    run.player.setCareless(false);
    run.player.playBattle(kBattleLimitSeconds);
    play_test::noteAfter(out.battle, run);
    return out;
}

TEST(ReviveRun, ALostBattleIsRevivedByAVideoAndThenWon) {
    const ReviveOutcome out = playLossReviveWin();
    ASSERT_TRUE(out.lost);
    ASSERT_TRUE(out.overlayShown);
    ASSERT_TRUE(out.revived);
    const BattleOutcome& b = out.battle;
    ASSERT_TRUE(b.won);
    // Both ends committed: together they hold everything the battle earned.
    play_test::expectEarningsSaved(b);

    const int stars = play_test::starsFor(b.hp, b.maxhp);
    StageData expected = b.stagesBefore;
    expected.stage1.at(kStage - 1) = stars;
    EXPECT_EQ(b.stagesAfter, expected);
    if (!b.rareMonster) {
        EXPECT_EQ(b.questAfter, b.questBefore);
    }

    const auto battles = play_test::eventsNamed(b.record, "battle");
    ASSERT_EQ(battles.size(), 2u);
    EXPECT_EQ(battles[0].at("condition"), "lose");
    EXPECT_EQ(battles[0].at("location"), kLocation);
    EXPECT_EQ(battles[1], play_test::battleEvent("win", kLocation, kStage, 3, stars, b.charLevel));
    const auto ads = play_test::eventsNamed(b.record, "adsClick");
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads[0], (engine::AnalyticsData{{"type", "revive"}, {"isFree", false}}));
}

TEST(ReviveRun, PlayedTwiceLeavesTheSameFiles) {
    const ReviveOutcome first = playLossReviveWin();
    const ReviveOutcome second = playLossReviveWin();
    EXPECT_EQ(first.battle.record.files, second.battle.record.files);
    EXPECT_EQ(first.battle.record.analytics, second.battle.record.analytics);
}

}  // namespace
