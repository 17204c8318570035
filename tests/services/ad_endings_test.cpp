/*
 * Covers how a rewarded video can end on either ad network: closed early, failed while showing,
 * failed to load, or watched through. Each test sets the networks' behaviour, loads the ad scene,
 * asks for a video by category and then reads the screen's journal, which lists music changes and
 * granted actions in order. Settings go in before load, and the second network gets its turn only
 * when the first has no video to show.
 */
#include <gtest/gtest.h>

#include "ad_stand_ins.hpp"
#include "engine/platform/log.hpp"

namespace {

using Journal = std::vector<std::string>;

// A second-network video that does not finish: the setting or the player ends it early.
struct UnfinishedCase {
    const char* name;
    const char* behaviour;  // the second network's video setting
    bool playerCloses;      // the player taps close before the countdown is over
    const char* logLine;
};

// gtest calls this to print a parameter; the case name then stands in messages instead of the raw
// bytes of the struct.
void PrintTo(const UnfinishedCase& c, std::ostream* out) {
    *out << c.name;
}

class UnfinishedSecondNetworkVideo : public testing::TestWithParam<UnfinishedCase> {
  protected:
    AdTestScene ads;
    engine::LogCapture log;
};

TEST_P(UnfinishedSecondNetworkVideo, GrantsNothingAndBringsTheMusicBack) {
    const UnfinishedCase& c = GetParam();
    // With no video from the first network, the ask has to reach the second one.
    ads.set(AdSettingKeys::firstVideo, "fail_load");
    ads.set(AdSettingKeys::secondVideo, c.behaviour);
    ads.load(ScreenKind::Battle);
    ads.ask("BattleRevive");
    ASSERT_TRUE(ads.overlayShown());
    if (c.playerCloses) {
        ads.host.stepSeconds(1);
        ads.host.tap("AdOverlay/Close");
    }
    // Steps past the full length of the video, so a reward that came late would still show up in
    // the checks below.
    ads.host.stepSeconds(NetworkRewardedVideo::kVideoSeconds + 1);

    EXPECT_FALSE(ads.overlayShown());
    // Nothing stands between the two music entries: the music is stopped and restored, and no
    // revive is run.
    EXPECT_EQ(ads.screen().journal, (Journal{"stopMusic", "startMusic"}));
    EXPECT_TRUE(log.contains(c.logLine));
    EXPECT_FALSE(log.contains("Get Battle Revive"));
}

// The case names become part of the test names, so they must be unique and hold no spaces or
// dashes.
INSTANTIATE_TEST_SUITE_P(
    Endings, UnfinishedSecondNetworkVideo,
    testing::Values(UnfinishedCase{"ClosedByThePlayer", "load", true, "Ads Skiped"},
                    UnfinishedCase{"ClosedEarlyBySetting", "close_early", false, "Ads Skiped"},
                    UnfinishedCase{"FailedWhilePlaying", "fail_show", false,
                                   "The ad did not finish due to an error."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FirstNetworkEndings, AVideoClosedBeforeItsRewardGrantsNothingAndLoadsTheNextOne) {
    // Each round builds its own scene and log, so nothing from the first way of closing can
    // satisfy the checks of the second.
    for (bool byPlayer : {true, false}) {
        SCOPED_TRACE(byPlayer ? "closed by the player" : "closed early by the setting");
        AdTestScene ads;
        engine::LogCapture log;
        if (!byPlayer) ads.set(AdSettingKeys::firstVideo, "close_early");
        ads.load(ScreenKind::Battle);
        ads.ask("BattleRevive");
        ASSERT_TRUE(ads.overlayShown());
        // Kept to compare with the engine's current video after the close.
        auto shown = ads.primary().rewardedAd;
        if (byPlayer) {
            // One second short of the end, so the reward has not been earned when the player
            // closes.
            ads.host.stepSeconds(NetworkRewardedVideo::kVideoSeconds - 1);
            ads.host.tap("AdOverlay/Close");
        }
        ads.host.stepSeconds(NetworkRewardedVideo::kVideoSeconds);

        EXPECT_FALSE(ads.overlayShown());
        EXPECT_EQ(ads.screen().journal, Journal{}) << "no reward and no music change";
        EXPECT_TRUE(log.contains("HandleRewardedAdClosed event received"));
        EXPECT_NE(ads.primary().rewardedAd, shown) << "a new video replaces the closed one";
        // The replacement exists at once but is ready only after a load time of its own.
        ads.host.stepSeconds(AdTestScene::kLoadSeconds);
        EXPECT_TRUE(ads.primary().rewardedAd->isLoaded());
    }
}

TEST(FirstNetworkEndings, AFailedShowIsOnlyLoggedAndTheSecondNetworkServesTheNextAsk) {
    AdTestScene ads;
    engine::LogCapture log;
    ads.set(AdSettingKeys::firstVideo, "fail_show");
    ads.load(ScreenKind::Battle);
    ads.ask("BattleRevive");
    EXPECT_FALSE(ads.overlayShown());
    ads.host.step();
    EXPECT_TRUE(log.contains("HandleRewardedAdFailedToShow event received with message: "));
    EXPECT_EQ(ads.screen().journal, Journal{});
    // False means there was nothing to show: the failed video is spent and no other was loaded in
    // its place.
    EXPECT_FALSE(ads.primary().ShowVideoRewardAd()) << "no new video is asked for";

    ads.ask("BattleRevive");
    ASSERT_TRUE(ads.overlayShown());
    ads.watchToTheEnd();
    // The grant falls between the two music entries, so the reward runs before the music returns.
    EXPECT_EQ(ads.screen().journal, (Journal{"stopMusic", "ExecuteRevive", "startMusic"}));
}

TEST(FirstNetworkEndings, AFailedLoadIsOnlyLoggedAndNotRetriedInTheScene) {
    AdTestScene ads;
    engine::LogCapture log;
    ads.set(AdSettingKeys::firstVideo, "fail_load");
    ads.load(ScreenKind::Battle);
    EXPECT_TRUE(log.contains("HandleRewardedAdFailedToLoad event received with message: No fill."));
    auto failed = ads.primary().rewardedAd;
    // Far longer than a normal load, so a retry would have had time to replace the failed video.
    ads.host.stepSeconds(20);
    EXPECT_EQ(ads.primary().rewardedAd, failed);
    EXPECT_FALSE(ads.primary().ShowVideoRewardAd());
}

TEST(SecondNetworkEndings, TheNextVideoIsReadyAgainAfterOneEnds) {
    AdTestScene ads;
    ads.set(AdSettingKeys::firstVideo, "fail_load");
    ads.load(ScreenKind::Battle);
    ads.ask("BattleRevive");
    ads.watchToTheEnd();
    // The second network, too, needs a load time between two videos; asking again right after the
    // first ends finds none ready.
    EXPECT_FALSE(ads.fallback().ShowVideoRewardAd()) << "the next video is still being prepared";
    ads.host.stepSeconds(AdTestScene::kLoadSeconds);
    ads.ask("BattleReward");
    ads.watchToTheEnd();
    EXPECT_EQ(ads.screen().journal, (Journal{"stopMusic", "ExecuteRevive", "startMusic",
                                             "stopMusic", "ExecuteDoubleReward", "startMusic"}));
}

}  // namespace
