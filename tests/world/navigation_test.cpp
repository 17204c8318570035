/*
 * Checks how the world map is left and how its popups hand over to one another: the navigation
 * bar, the exit to the title, the ads notice, and the calls that the map's controller passes on to
 * popups. Cases start from a ready map past the tutorial, tap or call the controller, and then
 * compare the loaded scene, the popup name, the curtain's flags and the click sounds.
 */
#include "engine/platform/log.hpp"
#include "support/scene_arrivals.hpp"
#include "world/pop_up_ads_not_ready.hpp"
#include "world_fixture.hpp"

namespace {

struct NavigationTest : WorldFixture {
    void SetUp() override {
        WorldFixture::SetUp();
        prefs().setInt(PrefKeys::tutorialSeq, 5);
        openReady();
    }
};

TEST_F(NavigationTest, TheNavigationButtonsLoadTheirScreensAtOnceWithAClick) {
    const NavCase cases[] = {
        {"StatusButton", "StatusScene", "before"},
        {"ShopButton", "ShopScene", "before"},
        {"QuestButton", "QuestScene", "before"},
        {"MapButton", kWorldSceneName, "stage"},
    };
    for (const NavCase& c : cases) {
        SCOPED_TRACE(c.button);
        loaded.clear();
        openReady();
        // Written after the map has opened, as a marker: three buttons must leave it alone, and
        // the map button must replace it with "stage".
        prefs().setString(PrefKeys::previousScreen, "before");
        audio().clear();
        host.tap(std::string("Canvas/NavBar/") + c.button);
        EXPECT_EQ(host.manager().sceneName(), c.scene);
        EXPECT_EQ(prefs().getString(PrefKeys::previousScreen), c.previousScreen);
        EXPECT_EQ(playsOn("World/ClickSound"), 1);
    }
}

TEST_F(NavigationTest, AScreenThisBuildLacksIsLoggedAndTheMapStays) {
    engine::LogCapture log;
    host.tap("Canvas/NavBar/InfoButton");
    host.step();
    EXPECT_TRUE(onMap());
    EXPECT_TRUE(log.contains("InfoScene"));
}

TEST_F(NavigationTest, TheExitButtonReturnsToTheTitleOneSecondLater) {
    host.tap("Canvas/Hud/ExitButton");
    // On a ready map the curtain has been put away, so the exit neither closes it nor shows its
    // window.
    EXPECT_FALSE(tm().loadingWindowAnimator->getBool("isOpen"));
    EXPECT_FALSE(tm().loadingWindowAnimator->getBool("isClose"));
    EXPECT_FALSE(tm().gameLoadingWindow->activeSelf());
    // The load falls on the fiftieth step, which makes one second at 0.02 seconds a step. The
    // check after 49 shows that it does not come early.
    host.step(49);
    EXPECT_TRUE(onMap());
    host.step();
    EXPECT_EQ(loaded, std::vector<std::string>{"CoverScene"});
    EXPECT_EQ(playsOn("World/ClickSound"), 0);
}

// After a battle the curtain is still active and open, so here the exit does close it, and the
// title still follows within a second.
TEST_F(NavigationTest, AfterABattleTheExitClosesTheOpenCurtain) {
    prefs().setString(PrefKeys::previousScreen, "battle");
    open();
    host.stepSeconds(2.5);
    EXPECT_TRUE(tm().loadingWindowAnimator->getBool("isOpen"));
    tm().toExitCover();
    EXPECT_FALSE(tm().loadingWindowAnimator->getBool("isOpen"));
    EXPECT_TRUE(tm().gameLoadingWindow->activeSelf());
    host.stepSeconds(1);
    EXPECT_EQ(loaded, std::vector<std::string>{"CoverScene"});
}

TEST_F(NavigationTest, TheAdsNoticeShowsItsTextsAndClosesToThePopupItWasOpenedOver) {
    tm().showWaitAds();
    EXPECT_TRUE(tm().popupWaitAds->activeSelf());
    auto* notice = tm().popupWaitAds->getComponent<popUpAdsNotReady>();
    EXPECT_EQ(notice->textAdsTitle->text(), "The ads is not ready yet.");
    EXPECT_EQ(notice->textAdsDesc->text(), "Please wait a seconds and try again..");
    EXPECT_EQ(notice->textAdsButtonOK->text(), "OK");
    host.tap("Canvas/PopupWaitAds/Panel/OKButton");
    EXPECT_FALSE(tm().popupWaitAds->activeSelf());
    EXPECT_EQ(tm().popup, "no");
    EXPECT_EQ(playsOn("World/ClickSound"), 1);
}

TEST_F(NavigationTest, APopupMissingFromTheSceneOnlyLogs) {
    // An empty reference stands for a popup the scene lacks.
    tm().popupEventHalloween = engine::ObjectRef{};
    engine::LogCapture log;
    tm().selectEventHalloweenPopup();
    EXPECT_EQ(tm().popup, "no");
    EXPECT_TRUE(log.contains("Halloween event popup is not part of this build"));
    // The back key goes straight to the quit prompt, which shows that the failed opening left no
    // popup recorded.
    host.pressBack();
    EXPECT_EQ(tm().popup, "popupQuit");
}

TEST_F(NavigationTest, TheForwardersReachThePopupsOfTheMap) {
    standInPopups = true;
    prefs().setInt(PrefKeys::tutorialSeq, 5);
    prefs().setString(PrefKeys::previousScreen, "cover");
    openReady();
    tm().openPopupConfig();
    EXPECT_EQ(tm().popup, "popupConfig");
    EXPECT_TRUE(tm().popUpConfig->activeSelf());
    auto calendar = tm().popupLoginRewardList;
    tm().RewardLoginDoubleReward();
    EXPECT_EQ(calendar->getComponent<CalendarStandIn>()->doubled, 1);
}

}  // namespace
