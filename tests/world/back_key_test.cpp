#include "world_fixture.hpp"

namespace {

// The back key with every popup of the world map standing in, opened as each one is.
struct BackKeyTest : WorldFixture {
    void SetUp() override {
        WorldFixture::SetUp();
        prefs().setInt(PrefKeys::tutorialSeq, 5);
        standInPopups = true;
        openReady();
    }
    // Makes the popup in the field live and shown, as its opener would.
    engine::GameObject& show(engine::ObjectRef& field, bool& created) {
        // The field is read only after the call, because opening can replace the template it holds
        // with a live object. A reference taken earlier would still point at the template.
        EXPECT_TRUE(tm().openPopupOnce(field, created, "test"));
        return *field;
    }
};

// Members are named by pointer, so one table can be applied to whichever stage tm() returns.
struct BackCase {
    const char* popup;
    engine::ObjectRef TouchControllerMenuStage::*field;
    bool TouchControllerMenuStage::*created;  // nullptr: a scene object, shown by activation
    // The name expected after the press: "no" for a popup that gives its name up, its own name for
    // the ads notice, which is hidden but stays named.
    const char* after;
};

TEST_F(BackKeyTest, TheBackKeyClosesTheNamedPopup) {
    using T = TouchControllerMenuStage;
    const BackCase cases[] = {
        {"popupConfig", &T::popUpConfig, &T::isPopUpConfigReady, "no"},
        {"popupHalloween", &T::popupEventHalloween, &T::isPopUpHalloween, "no"},
        {"popupConfirmation", &T::popupConfirmation, &T::isPopUpStageConfirm, "no"},
        {"popupStarReward", &T::popupStarReward, &T::isPopUpStarReward, "no"},
        {"popupBlaze", &T::popupDungeonBlaze, &T::isPopUpStageBlaze, "no"},
        {"popupBolt", &T::popupDungeonBolt, &T::isPopUpStageBolt, "no"},
        {"popupGaia", &T::popupDungeonGaia, &T::isPopUpStageGaia, "no"},
        {"popupLeviathan", &T::popupDungeonLevi, &T::isPopUpStageLeviathan, "no"},
        {"popupMetal", &T::popupDungeonMetal, &T::isPopUpStageMetal, "no"},
        {"popupWeekend", &T::popupDungeonWeekend, &T::isPopUpStageWeekly, "no"},
        {"popupLoginRewardList", &T::popupLoginRewardList, nullptr, "no"},
        {"popupWaitAds", &T::popupWaitAds, &T::isPopUpWaitAds, "popupWaitAds"},
        {"popupNews", &T::popupNewsButton, nullptr, "no"},
        {"popupRate", &T::popupRate, nullptr, "no"},
    };
    for (const BackCase& c : cases) {
        SCOPED_TRACE(c.popup);
        engine::ObjectRef& field = tm().*c.field;
        if (c.created) {
            show(field, tm().*c.created);
        } else if (field->isTemplate()) {
            // The row has no created flag, yet the field still holds a template, so a throwaway
            // flag starting at false makes openPopupOnce create the object.
            bool created = false;
            show(field, created);
        } else {
            field->setActive(true);
        }
        // Showing the object does not name it here. Without this line the press would find nothing
        // open and bring up the quit prompt.
        tm().popup = c.popup;
        host.pressBack();
        EXPECT_FALSE(field->activeSelf());
        EXPECT_EQ(tm().popup, c.after);
        EXPECT_FALSE(tm().isPopUpQuit);
    }
}

TEST_F(BackKeyTest, WithNothingOpenTheBackKeyShowsTheQuitPromptAndThenHidesIt) {
    host.pressBack();
    EXPECT_EQ(tm().popup, "popupQuit");
    // The pointer is kept to show that the third press activates this same prompt instead of
    // making another.
    engine::GameObject* prompt = tm().popupQuitGame.get();
    EXPECT_FALSE(prompt->isTemplate());
    EXPECT_TRUE(prompt->activeSelf());
    host.pressBack();
    EXPECT_EQ(tm().popup, "no");
    EXPECT_FALSE(prompt->activeSelf());
    host.pressBack();
    EXPECT_EQ(tm().popup, "popupQuit");
    EXPECT_EQ(tm().popupQuitGame.get(), prompt);
    EXPECT_TRUE(prompt->activeSelf());
    EXPECT_EQ(playsOn("World/ClickSound"), 0);
}

TEST_F(BackKeyTest, AnUnknownNameActsAsNothingOpen) {
    // A name that matches no popup falls through to the quit prompt, just as "no" does.
    tm().popup = "somethingElse";
    host.pressBack();
    EXPECT_EQ(tm().popup, "popupQuit");
    EXPECT_TRUE(tm().popupQuitGame->activeSelf());
}

TEST_F(BackKeyTest, TheHiddenAdsNoticeKeepsItsNameSoLaterPressesDoNothingVisible) {
    tm().showWaitAds();
    EXPECT_EQ(tm().popup, "popupWaitAds");
    // The first press hides the notice. The second finds popupWaitAds still named and goes to the
    // hidden notice again, so the quit prompt does not come up.
    host.pressBack();
    host.pressBack();
    EXPECT_EQ(tm().popup, "popupWaitAds");
    EXPECT_FALSE(tm().popupWaitAds->activeSelf());
    EXPECT_FALSE(tm().isPopUpQuit);
}

TEST_F(BackKeyTest, TheCalendarsRewardPanelClosesThroughTheCalendar) {
    // Without a calendar made during this visit there is nothing to close.
    tm().popup = "popupLoginRewardSuccess";
    host.pressBack();
    EXPECT_EQ(tm().popup, "popupLoginRewardSuccess");
    EXPECT_EQ(tm().popupLoginRewardList->getComponent<CalendarStandIn>()->closedSuccess, 0);

    saveStars({});
    // The next visit must come from the cover for the calendar to be live. Until then the field
    // holds a template and the press above leaves its count at 0.
    prefs().setString(PrefKeys::previousScreen, "cover");
    openReady();
    ASSERT_FALSE(tm().popupLoginRewardList->isTemplate());
    tm().popup = "popupLoginRewardSuccess";
    host.pressBack();
    EXPECT_EQ(tm().popupLoginRewardList->getComponent<CalendarStandIn>()->closedSuccess, 1);
}

TEST_F(BackKeyTest, TheDungeonNameHidesEveryDungeonPopup) {
    using T = TouchControllerMenuStage;
    std::vector<engine::GameObject*> shown;
    // Only the first entry spells out std::pair: the list's element type is deduced from it, and
    // the braced entries after it convert to that type.
    for (auto [field, created] : {std::pair{&T::popupDungeonBlaze, &T::isPopUpStageBlaze},
                                  {&T::popupDungeonBolt, &T::isPopUpStageBolt},
                                  {&T::popupDungeonGaia, &T::isPopUpStageGaia},
                                  {&T::popupDungeonLevi, &T::isPopUpStageLeviathan},
                                  {&T::popupDungeonMetal, &T::isPopUpStageMetal},
                                  {&T::popupDungeonWeekend, &T::isPopUpStageWeekly}}) {
        shown.push_back(&show(tm().*field, tm().*created));
    }
    // This is the name of no single dungeon popup, and one press under it hides all six.
    tm().popup = "popupDungeon";
    host.pressBack();
    for (engine::GameObject* popup : shown) EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(tm().popup, "no");
}

TEST_F(BackKeyTest, APopupOpenedAgainComesInFrontOfOnesOpenedMeanwhile) {
    engine::GameObject& settings = show(tm().popUpConfig, tm().isPopUpConfigReady);
    engine::GameObject& stars = show(tm().popupStarReward, tm().isPopUpStarReward);
    // Held by reference, so the later checks see the reordered list. The last child is the one in
    // front.
    const auto& siblings = settings.parent()->children();
    EXPECT_EQ(siblings.back(), &stars);
    // The created flag is now true, so the same settings object is moved to the end and no second
    // one is made.
    show(tm().popUpConfig, tm().isPopUpConfigReady);
    EXPECT_EQ(siblings.back(), &settings);
    EXPECT_TRUE(stars.activeSelf());
}

TEST_F(BackKeyTest, WithoutAQuitPromptInTheBuildTheBackKeyOnlyLogs) {
    // With the reference empty there is nothing to show, and the name must stay "no", or the next
    // press would try to close a prompt that does not exist.
    tm().popupQuitGame.reset();
    host.pressBack();
    EXPECT_EQ(tm().popup, "no");
    EXPECT_TRUE(onMap());
}

}  // namespace
