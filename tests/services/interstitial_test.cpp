/*
 * Checks the first network's interstitial, which is shown when the player quits a battle.
 * ShowInterstitialAd returns true when one is shown, and the quit then waits for
 * QuitBattleAfterInterstitial; false means that the caller need not wait. Closing the ad, or
 * leaving through it, must finish the quit once and request one new interstitial.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ad_stand_ins.hpp"
#include "engine/platform/log.hpp"

namespace {

using Journal = std::vector<std::string>;

// Counts matching log lines, so a line that holds the text twice still counts once.
int count(const engine::LogCapture& log, const std::string& text) {
    auto lines = log.lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(text) != std::string::npos;
    }));
}

TEST(Interstitial, AQuitWaitsForTheCloseWhichRequestsANewOneAndFinishesTheQuit) {
    AdTestScene ads;
    engine::LogCapture log;
    ads.load(ScreenKind::Battle);
    // Kept for comparison after the close, when a different pointer shows that a new interstitial
    // has taken its place.
    auto shown = ads.primary().interstitial;
    ASSERT_TRUE(ads.primary().ShowInterstitialAd());
    ads.host.stepSeconds(3);
    EXPECT_TRUE(ads.overlayShown());
    EXPECT_EQ(ads.screen().journal, Journal{}) << "the quit waits while the interstitial shows";
    EXPECT_TRUE(log.contains("HandleAdOpened event received"));

    ads.host.tap("AdOverlay/Close");
    ads.host.step();
    EXPECT_FALSE(ads.overlayShown());
    EXPECT_TRUE(log.contains("HandleAdClosed event received"));
    EXPECT_EQ(ads.screen().journal, Journal{"QuitBattleAfterInterstitial"});
    EXPECT_NE(ads.primary().interstitial, shown);
    ads.host.stepSeconds(AdTestScene::kLoadSeconds);
    EXPECT_TRUE(ads.primary().interstitial->isLoaded()) << "the new interstitial loaded";
}

TEST(Interstitial, LeavingThroughItEndsItOnceThoughTheCloseFollows) {
    AdTestScene ads;
    engine::LogCapture log;
    ads.load(ScreenKind::Battle);
    ASSERT_TRUE(ads.primary().ShowInterstitialAd());
    ads.host.step();
    ads.host.tap("AdOverlay/LearnMore");
    ads.host.stepSeconds(AdTestScene::kLoadSeconds);

    EXPECT_TRUE(log.contains("HandleAdLeavingApplication event received"));
    EXPECT_TRUE(log.contains("HandleAdClosed event received")) << "the network reports both";
    EXPECT_EQ(ads.screen().journal, Journal{"QuitBattleAfterInterstitial"});
    // One load comes from the start of the scene and one from leaving; a third would mean that the
    // close had requested another.
    EXPECT_EQ(count(log, "HandleAdLoaded event received"), 2) << "one new interstitial, not two";
    EXPECT_TRUE(ads.primary().ShowInterstitialAd()) << "the new one is not dropped by the close";
}

TEST(Interstitial, WithNoneLoadedTheQuitIsNotHeldUp) {
    AdTestScene ads;
    // The load takes 10 s but load() waits only 2 s, so the interstitial is still on its way when
    // it is asked for.
    ads.set(AdSettingKeys::firstLoadMs, 10000);
    ads.load(ScreenKind::Battle);
    EXPECT_FALSE(ads.primary().ShowInterstitialAd());
    EXPECT_FALSE(ads.overlayShown());
}

TEST(Interstitial, AFailedLoadOnlyLogsAndDropsIt) {
    for (ScreenKind screen : {ScreenKind::WorldMap, ScreenKind::Shop, ScreenKind::Battle}) {
        SCOPED_TRACE(static_cast<int>(screen));
        AdTestScene ads;
        engine::LogCapture log;
        ads.set(AdSettingKeys::firstInterstitial, "fail_load");
        ads.load(screen);
        ads.host.stepSeconds(10);

        // Twelve seconds have passed since the load began, so a single failure line also shows
        // that no new attempt was made.
        EXPECT_EQ(count(log, "HandleFailedToReceiveAd event received with message: No fill."), 1);
        EXPECT_EQ(ads.primary().interstitial, nullptr);
        EXPECT_FALSE(ads.primary().ShowInterstitialAd());
        // Not even the battle hears of it: its quit never waits on a load.
        EXPECT_EQ(ads.screen().journal, Journal{});
        EXPECT_TRUE(ads.primary().ShowVideoRewardAd()) << "the videos go on as before";
    }
}

}  // namespace
