/*
 * Checks the popup name the world map holds once the ads-not-ready notice is dismissed. OK puts
 * back the name that the notice replaced, and the next back key acts on that name.
 */
#include "world/pop_up_ads_not_ready.hpp"
#include "world_fixture.hpp"

namespace {

// The ads-not-ready notice over the world map's popups, the others standing in.
struct AdsNoticeTest : WorldFixture {
    void SetUp() override {
        WorldFixture::SetUp();
        prefs().setInt(PrefKeys::tutorialSeq, 5);
        standInPopups = true;
        openReady();
    }
    void tapOK() { host.tap("Canvas/PopupWaitAds/Panel/OKButton"); }
};

TEST_F(AdsNoticeTest, ItsOKGivesBackThePopupItReplacedSoTheBackKeyClosesThatOneNext) {
    tm().selectDungeonBlaze();
    ASSERT_EQ(tm().popup, "popupBlaze");
    tm().showWaitAds();
    tapOK();
    EXPECT_EQ(tm().popup, "popupBlaze");
    EXPECT_TRUE(tm().popupDungeonBlaze->activeSelf());
    host.pressBack();
    EXPECT_EQ(tm().popup, "no");
    EXPECT_FALSE(tm().popupDungeonBlaze->activeSelf());
    EXPECT_FALSE(tm().isPopUpQuit);
}

// Two back presses hide the notice but leave its own name in popup, so the second showWaitAds
// finds popupWaitAds already there. OK must still return popupBolt, the name from before the first
// opening.
TEST_F(AdsNoticeTest, OpenedOverItselfItKeepsThePopupItFirstReplaced) {
    tm().selectDungeonBolt();
    tm().showWaitAds();
    host.pressBack();
    host.pressBack();
    EXPECT_EQ(tm().popup, "popupWaitAds");
    EXPECT_FALSE(tm().popupWaitAds->activeSelf());
    tm().showWaitAds();
    EXPECT_TRUE(tm().popupWaitAds->activeSelf());
    tapOK();
    EXPECT_EQ(tm().popup, "popupBolt");
}

TEST_F(AdsNoticeTest, FromTheCalendarsDoubleItGivesBackTheSuccessPanel) {
    prefs().setString(PrefKeys::previousScreen, "cover");
    openReady();
    auto& calendar = *tm().popupLoginRewardList->getComponent<CalendarStandIn>();
    tm().popup = "popupLoginRewardSuccess";
    tm().showWaitAds();
    tapOK();
    EXPECT_EQ(tm().popup, "popupLoginRewardSuccess");
    host.pressBack();
    EXPECT_EQ(calendar.closedSuccess, 1);
}

}  // namespace
