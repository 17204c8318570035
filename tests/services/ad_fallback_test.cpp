/*
 * Checks which ad network answers a request for a video and what the screen then does. An ask
 * hands its category to both engines, tries the first network, then the second, and shows a notice
 * if neither is ready. The reward is chosen by the category held when the video pays out. The
 * journal also tells the networks apart: only videos of the second one stop and restart the music.
 */
#include <gtest/gtest.h>

#include "ad_stand_ins.hpp"
#include "engine/platform/log.hpp"
#include "services/second_ad_network.hpp"

namespace {

using Journal = std::vector<std::string>;

TEST(VideoRequest, AReadyFirstNetworkShowsItsVideoAndTheSecondIsNotAsked) {
    AdTestScene ads;
    engine::LogCapture log;
    ads.load(ScreenKind::Battle);
    ads.ask("BattleRevive");
    EXPECT_TRUE(ads.overlayShown());
    EXPECT_EQ(ads.fallback().whereCategory, "BattleRevive") << "both engines take the category";
    // The first network's video is on screen while this one is still ready, which shows that the
    // request was not passed on.
    EXPECT_TRUE(SecondAdNetwork::of(ads.host.manager()).isReady(ads.fallback().rewardedVideoAd))
        << "the second network's video is still unused";
    EXPECT_FALSE(log.contains("Video is not ready"));
    ads.watchToTheEnd();
    EXPECT_EQ(ads.screen().journal, Journal{"ExecuteRevive"});
}

TEST(VideoRequest, AFirstNetworkWithNoVideoReadyFallsBackToTheSecond) {
    // Both reasons for an empty first network, a failed load and one still running, must lead to
    // the same fallback.
    for (const char* why : {"fail_load", "loading"}) {
        SCOPED_TRACE(why);
        AdTestScene ads;
        if (std::string(why) == "loading") {
            // The first network is slow: its video is not ready when the player asks.
            ads.set(AdSettingKeys::firstLoadMs, 10000);
        } else {
            ads.set(AdSettingKeys::firstVideo, why);
        }
        ads.load(ScreenKind::WorldMap);
        ads.ask("BattleGaia");
        ASSERT_TRUE(ads.overlayShown());
        ads.watchToTheEnd();
        EXPECT_EQ(ads.screen().journal, (Journal{"stopMusic", "battleGaiaFreeAds", "startMusic"}));
        EXPECT_FALSE(ads.screen().noticeShown);
    }
}

TEST(VideoRequest, NeitherNetworkReadyShowsTheNoVideoNoticeAndChangesNothing) {
    AdTestScene ads;
    engine::LogCapture log;
    ads.set(AdSettingKeys::firstVideo, "fail_load");
    ads.set(AdSettingKeys::secondVideo, "fail_load");
    ads.load(ScreenKind::Battle);
    ads.ask("BattleRevive");

    EXPECT_TRUE(ads.screen().noticeShown);
    EXPECT_FALSE(ads.overlayShown());
    EXPECT_TRUE(log.contains("Video is not ready"));
    // Leaves time for a late reward or music change to reach the journal before it is checked.
    ads.host.stepSeconds(10);
    EXPECT_EQ(ads.screen().journal, Journal{}) << "no action and no music change";
    EXPECT_EQ(ads.primary().whereCategory, "BattleRevive") << "the category stays set";
    EXPECT_EQ(ads.fallback().whereCategory, "BattleRevive");
}

TEST(VideoRequest, ANoticeActsOnTheCategoryAskedLast) {
    AdTestScene ads;
    ads.load(ScreenKind::Battle);
    ads.ask("BattleRevive");
    // The screen changes its mind while the video plays.
    ads.primary().whereCategory = "BattleReward";
    ads.watchToTheEnd();
    EXPECT_EQ(ads.screen().journal, Journal{"ExecuteDoubleReward"});
}

TEST(VideoRequest, EachSceneHasItsOwnEnginesAndTheSecondNetworkHearsOnlyTheLiveOne) {
    AdTestScene ads;
    ads.set(AdSettingKeys::firstVideo, "fail_load");
    ads.load(ScreenKind::Battle);
    ads.host.load(AdTestScene::kName);  // the scene starts again, with a new pair of engines
    // The new engines start their own loads, so they get a load time before the ask.
    ads.host.stepSeconds(AdTestScene::kLoadSeconds);
    ads.ask("RedrawCard");
    ads.watchToTheEnd();
    // One ask gives one grant and one pair of music entries, even though two pairs of engines have
    // been created.
    EXPECT_EQ(ads.screen().journal, (Journal{"stopMusic", "ExecuteRedrawCard", "startMusic"}));
}

}  // namespace
