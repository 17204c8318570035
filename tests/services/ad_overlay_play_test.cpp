#include <gtest/gtest.h>

#include "ad_stand_ins.hpp"
#include "data/pref_keys.hpp"
#include "engine/audio/audio.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace {

using Journal = std::vector<std::string>;

std::string text(AdTestScene& ads, const char* path) {
    return ads.host.object(path).getComponent<engine::Text>()->text();
}

// The player's part, through the real UI: the button, the overlay's countdown and its close
// button, with the sound on.
TEST(AdOverlayPlay, TheOverlayCountsDownPlaysItsJingleAndPaysTheRewardWhenClosed) {
    AdTestScene ads;
    ads.host.runtime().prefs().setInt(PrefKeys::soundEnable, 1);
    ads.load(ScreenKind::Battle);
    ads.ask("BattleRevive");
    ASSERT_TRUE(ads.overlayShown());

    auto plays = engine::Audio::current().recorder().eventsOf(engine::AudioEventKind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "ads/jingle");
    EXPECT_EQ(plays[0].volume, 1.0f);
    EXPECT_EQ(text(ads, "AdOverlay/Title"), "Sponsored video");
    EXPECT_EQ(text(ads, "AdOverlay/Countdown"), "Reward in 5 s");

    ads.host.stepSeconds(2);
    EXPECT_EQ(text(ads, "AdOverlay/Countdown"), "Reward in 3 s");
    auto* fill = ads.host.object("AdOverlay/Progress/Fill").getComponent<engine::Image>();
    // Two of the five seconds are gone, so the fill is 2 / 5 = 0.4; the tolerance of 0.02 allows
    // 0.1 s of frame rounding.
    EXPECT_NEAR(fill->fillAmount(), 0.4f, 0.02f);
    // The category is changed first so that a tap reaching the button under the overlay would ask
    // for something other than BattleRevive.
    ads.screen().category = "BattleReward";
    ads.host.tap("Canvas/Watch");  // the overlay takes every touch while it is up
    EXPECT_EQ(ads.primary().whereCategory, "BattleRevive");

    ads.host.stepSeconds(3);
    EXPECT_EQ(text(ads, "AdOverlay/Countdown"), "Reward earned!");
    ads.host.tap("AdOverlay/Close");
    ads.host.step();
    EXPECT_FALSE(ads.overlayShown());
    EXPECT_EQ(ads.screen().journal, Journal{"ExecuteRevive"});
}

TEST(AdOverlayPlay, TheJingleIsSilentWithTheSoundOff) {
    AdTestScene ads;
    ads.host.runtime().prefs().setInt(PrefKeys::soundEnable, 0);
    ads.load(ScreenKind::Battle);
    ads.ask("BattleRevive");
    auto plays = engine::Audio::current().recorder().eventsOf(engine::AudioEventKind::Play);
    ASSERT_EQ(plays.size(), 1u);
    // With the sound off the jingle is still played and recorded, but at volume 0.
    EXPECT_EQ(plays[0].volume, 0.0f);
}

TEST(AdOverlayPlay, AnOverlayThatGoesWithItsSceneFreesTheSecondNetworkForTheNextScene) {
    AdTestScene ads;
    ads.set(AdSettingKeys::firstVideo, "fail_load");
    ads.load(ScreenKind::Battle);
    ads.ask("BattleRevive");
    ASSERT_TRUE(ads.overlayShown());
    ads.host.load(AdTestScene::kName);
    EXPECT_FALSE(ads.overlayShown());
    ads.host.stepSeconds(AdTestScene::kLoadSeconds);
    EXPECT_EQ(ads.screen().journal, Journal{}) << "the new scene hears nothing of the old video";
    ads.ask("BattleReward");
    ASSERT_TRUE(ads.overlayShown());
    ads.watchToTheEnd();
    EXPECT_EQ(ads.screen().journal, (Journal{"stopMusic", "ExecuteDoubleReward", "startMusic"}));
}

}  // namespace
