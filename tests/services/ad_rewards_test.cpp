/*
 * Runs every reward category through both ad networks and checks that the owning screen gets its
 * action exactly once. The second network is reached by making the first one's video fail to load,
 * which has to be set before the scene loads. The order in the journal matters: the first network
 * makes no music calls, while the second stops the music at the start and starts it again around
 * the action. The CategoryOwners tests cover scenes whose screen does not own the category, and
 * how the engines find their screen.
 */
#include <gtest/gtest.h>

#include "ad_stand_ins.hpp"
#include "engine/platform/log.hpp"

namespace {

using Journal = std::vector<std::string>;

struct CategoryCase {
    const char* category;
    ScreenKind screen;
    const char* action;
    // This also selects the expected order of calls: with a text the action comes before
    // startMusic, without one it comes after.
    const char* finishedLog;  // what the second network's engine logs; empty: none
};

void PrintTo(const CategoryCase& c, std::ostream* out) {
    *out << c.category;
}

const CategoryCase kCategories[] = {
    {"BattleReward", ScreenKind::Battle, "ExecuteDoubleReward", "Get Battle Reward Double"},
    {"BattleRevive", ScreenKind::Battle, "ExecuteRevive", "Get Battle Revive"},
    {"RedrawCard", ScreenKind::Battle, "ExecuteRedrawCard", "Redraw Card"},
    {"RerandomItem", ScreenKind::Battle, "ExecuteRerandomItem", "Rerandom Item"},
    {"FreeNextStage", ScreenKind::Battle, "ExecuteFreeNextStage", ""},
    {"FreeRetryStage", ScreenKind::Battle, "ExecuteFreeRetryStage", ""},
    {"ChestNormal", ScreenKind::Shop, "executeOpenGoldenChest", "Chest Normal Get"},
    {"ChestGem", ScreenKind::Shop, "executeOpenGemChest", "Chest Gem Get"},
    {"BattleBlaze", ScreenKind::WorldMap, "battleBlazeFreeAds", "go to Blaze"},
    {"BattleBolt", ScreenKind::WorldMap, "battleBoltFreeAds", "go to Bolt"},
    {"BattleGaia", ScreenKind::WorldMap, "battleGaiaFreeAds", "go to Gaia"},
    {"BattleLevi", ScreenKind::WorldMap, "battleLeviFreeAds", "go to Levi"},
    {"BattleMetal", ScreenKind::WorldMap, "battleMetalFreeAds", "go to Metal"},
    {"DailyReward", ScreenKind::WorldMap, "RewardLoginDoubleReward", ""},
};

class EveryCategory : public testing::TestWithParam<CategoryCase> {
  protected:
    AdTestScene ads;
    engine::LogCapture log;
};

TEST_P(EveryCategory, AVideoWatchedOnTheFirstNetworkRunsItsActionOnceAndLeavesTheMusic) {
    const CategoryCase& c = GetParam();
    ads.load(c.screen);
    ads.ask(c.category);
    ASSERT_TRUE(ads.overlayShown());
    ads.watchToTheEnd();

    EXPECT_EQ(ads.screen().journal, Journal{c.action});
    EXPECT_FALSE(ads.overlayShown());
    EXPECT_TRUE(log.contains("HandleRewardedAdRewarded event received for 1 Reward"));
    // Ten more seconds outlast a whole video, so a second reward or a late callback would show up
    // in the journal.
    ads.host.stepSeconds(10);
    EXPECT_EQ(ads.screen().journal, Journal{c.action}) << "nothing more comes later";
}

TEST_P(EveryCategory, AVideoFinishedOnTheSecondNetworkRunsItsActionOnceBetweenItsMusic) {
    const CategoryCase& c = GetParam();
    ads.set(AdSettingKeys::firstVideo, "fail_load");
    ads.load(c.screen);
    ads.ask(c.category);
    ASSERT_TRUE(ads.overlayShown());
    ads.host.step();
    EXPECT_EQ(ads.screen().journal, Journal{"stopMusic"}) << "the music stops as the video starts";
    ads.watchToTheEnd();

    std::string finished = c.finishedLog;
    // For example, FreeNextStage gives stopMusic, startMusic, ExecuteFreeNextStage, while
    // BattleRevive gives stopMusic, ExecuteRevive, startMusic.
    Journal expected = finished.empty() ? Journal{"stopMusic", "startMusic", c.action}
                                        : Journal{"stopMusic", c.action, "startMusic"};
    EXPECT_EQ(ads.screen().journal, expected);
    if (!finished.empty()) {
        EXPECT_TRUE(log.contains(finished));
    }
    ads.host.stepSeconds(10);
    EXPECT_EQ(ads.screen().journal, expected) << "nothing more comes later";
}

INSTANTIATE_TEST_SUITE_P(Categories, EveryCategory, testing::ValuesIn(kCategories),
                         [](const auto& info) { return std::string(info.param.category); });

TEST(CategoryOwners, ACategoryWhoseScreenIsNotInTheSceneRunsNothingAndTouchesNoMusic) {
    struct Case {
        ScreenKind screen;
        const char* category;
    };
    // Three known categories are asked for on a screen that does not own them, and one unknown
    // category on the battle; with both networks that makes eight runs.
    for (const Case& c :
         {Case{ScreenKind::WorldMap, "BattleRevive"}, Case{ScreenKind::Battle, "ChestGem"},
          Case{ScreenKind::Shop, "DailyReward"}, Case{ScreenKind::Battle, "NoSuchCategory"}}) {
        for (bool second : {false, true}) {
            SCOPED_TRACE(std::string(c.category) + (second ? " on the second network" : ""));
            // A new scene for each run keeps the fail_load setting and the journal of one run out
            // of the next.
            AdTestScene ads;
            if (second) ads.set(AdSettingKeys::firstVideo, "fail_load");
            ads.load(c.screen);
            ads.ask(c.category);
            ASSERT_TRUE(ads.overlayShown()) << "the video plays all the same";
            ads.watchToTheEnd();
            EXPECT_EQ(ads.screen().journal, Journal{});
        }
    }
}

// Only the reference to the shop may be set here; the other two stay empty in both engines, which
// is how a category of another screen finds nobody to call.
TEST(CategoryOwners, EachEngineFindsTheScreenOfItsSceneWhenItStarts) {
    AdTestScene ads;
    ads.load(ScreenKind::Shop);
    EXPECT_TRUE(ads.primary().touchControllerMenuShop);
    EXPECT_FALSE(ads.primary().touchControllerMenuStage);
    EXPECT_FALSE(ads.primary().gm);
    EXPECT_TRUE(ads.fallback().touchControllerMenuShop);
    EXPECT_FALSE(ads.fallback().touchControllerMenuStage);
    EXPECT_FALSE(ads.fallback().gm);
}

}  // namespace
