#include <string>

#include "menu/popup_shown.hpp"
#include "status_fixture.hpp"

namespace {

struct StatusControllerTest : StatusFixture {
    // With the tutorial at step 5 no dialog opens by itself to block a button or change the popup
    // value.
    void SetUp() override {
        StatusFixture::SetUp();
        prefs().setInt(PrefKeys::tutorialSeq, 5);
    }
};

// The build popup is opened for real and the popup string then overwritten, which shows that the
// key goes by the string. With "no" it leaves even though the build popup is visible, and an
// unknown value changes nothing. The key makes no click sound in any of the cases.
TEST_F(StatusControllerTest, TheBackKeyActsOnTheOpenPopup) {
    struct Case {
        const char* popup;
        bool leaves;       // loads the world map
        bool hidesBuild;   // hides the build popup
        const char* next;  // the popup value after the press
    };
    const Case cases[] = {
        {"no", true, false, "no"},
        {"popupUpLevelup", false, true, "no"},
        {"somethingElse", false, false, "somethingElse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        arrivals.clear();
        // A marker value: if it is still there afterwards, the press did not write previousScreen.
        prefs().setString(PrefKeys::previousScreen, "before");
        open();
        host.tap("Canvas/BuildButton");
        tm().popup = c.popup;
        audio().clear();
        host.pressBack();
        EXPECT_EQ(clicks(), 0);
        if (c.leaves) {
            EXPECT_EQ(arrivals, (std::vector<SceneArrival>{{"WorldScene", "status"}}));
            // The status screen is gone by now, and tm() looks its object up in the current scene,
            // so the checks below cannot run for this case.
            continue;
        }
        EXPECT_TRUE(onStatus());
        EXPECT_TRUE(arrivals.empty());
        EXPECT_EQ(shown(tm().popupUpLevelup), !c.hidesBuild);
        EXPECT_EQ(tm().popup, c.next);
        EXPECT_EQ(prefs().getString(PrefKeys::previousScreen), "before");
    }
}

// MapButton is the one that records "status" as the previous screen; the other four leave the
// marker as it was.
TEST_F(StatusControllerTest, TheNavigationButtonsLoadTheirScreensWithAClick) {
    const NavCase cases[] = {
        {"MapButton", "WorldScene", "status"},  {"QuestButton", "QuestScene", "before"},
        {"ShopButton", "ShopScene", "before"},  {"InfoButton", "InfoScene", "before"},
        {"ExitButton", "CoverScene", "before"},
    };
    for (const NavCase& c : cases) {
        SCOPED_TRACE(c.button);
        arrivals.clear();
        open();
        prefs().setString(PrefKeys::previousScreen, "before");
        audio().clear();
        host.tap(std::string("Canvas/NavBar/") + c.button);
        EXPECT_EQ(arrivals, (std::vector<SceneArrival>{{c.scene, c.previousScreen}}));
        EXPECT_EQ(clicks(), 1);
    }
}

// Pressing the button of the screen already open loads it again: the popup value goes back to "no"
// and a second "status" event joins the one from the first start.
TEST_F(StatusControllerTest, TheStatusButtonStartsTheScreenAfresh) {
    open();
    prefs().setString(PrefKeys::previousScreen, "before");
    tm().popup = "somethingElse";
    audio().clear();
    host.tap("Canvas/NavBar/StatusButton");
    EXPECT_EQ(clicks(), 1);
    host.step();
    EXPECT_TRUE(onStatus());
    EXPECT_EQ(tm().popup, "no");
    EXPECT_EQ(host.runtime().analytics().eventsNamed("status").size(), 2u);
    EXPECT_EQ(prefs().getString(PrefKeys::previousScreen), "before");
}

// The setting works as an exact match with 1. Any other number, such as 2, mutes the sounds just
// as 0 does.
TEST_F(StatusControllerTest, TheSoundSettingSetsTheVolumeOfAllFourSounds) {
    struct Case {
        const char* name;
        int soundEnable;
        float volume;
    };
    const Case cases[] = {{"on", 1, 1.0f}, {"off", 0, 0.0f}, {"any other value", 2, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading a new player sets the sound setting to 1, so this comes first; otherwise the
        // screen's own first load could overwrite the value under test.
        SaveSystem::LoadPlayer();
        prefs().setInt(PrefKeys::soundEnable, c.soundEnable);
        open();
        EXPECT_EQ(status().enhanceSuccessAudio->volume(), c.volume);
        EXPECT_EQ(status().sellSuccessAudio->volume(), c.volume);
        EXPECT_EQ(tm().soundClick->volume(), c.volume);
        EXPECT_EQ(tm().soundTyping->volume(), c.volume);
    }
}

// The player file already exists when the key is removed, so opening the screen does not count as
// a first run and the setting is not put back to 1. A missing setting then means volume 0.
TEST_F(StatusControllerTest, ASoundSettingLostAfterTheFirstRunSilencesTheScreen) {
    SaveSystem::LoadPlayer();
    ASSERT_EQ(prefs().getInt(PrefKeys::soundEnable), 1);
    removePreference(PrefKeys::soundEnable);
    open();
    EXPECT_EQ(status().enhanceSuccessAudio->volume(), 0.0f);
    EXPECT_EQ(status().sellSuccessAudio->volume(), 0.0f);
    EXPECT_EQ(tm().soundClick->volume(), 0.0f);
    EXPECT_EQ(tm().soundTyping->volume(), 0.0f);
}

// HP ends at 20 + 5 * 5 = 45 with no points left. The first back press closes the build popup and
// stays on the screen, the second returns to the map.
TEST_F(StatusControllerTest, FromTheWorldMapSavedPointsAreThereWhenThePlayerReturns) {
    registerRealWorld();
    setPoints(5);
    host.load("WorldScene");
    host.step(10);
    host.tap("Canvas/NavBar/StatusButton");
    host.step();
    ASSERT_TRUE(onStatus());
    host.tap("Canvas/BuildButton");
    for (int i = 0; i < 5; ++i) host.tap("Canvas/PopupLevelUp/Panel/StatHalf/LvUpHPPlus");
    host.tap("Canvas/PopupLevelUp/Panel/StatHalf/SaveButton");
    host.pressBack();
    EXPECT_TRUE(onStatus());
    host.pressBack();
    host.step();
    EXPECT_EQ(host.manager().sceneName(), "WorldScene");
    PlayerData saved = SaveSystem::LoadPlayer();
    EXPECT_EQ(saved.hp, 45);
    EXPECT_EQ(saved.remainingPoint, 0);
    EXPECT_EQ(prefs().getString(PrefKeys::previousScreen), "status");
}

TEST_F(StatusControllerTest, EveryPopupButTheEnhancementPanelHoldsBackTheScreenBehindIt) {
    struct Case {
        const char* name;
        // A function and not a stored reference, because the popup objects do not exist until
        // open() has loaded the screen. Lambdas without captures convert to this plain pointer,
        // hence the fixture as a parameter.
        engine::ObjectRef (*popup)(StatusFixture&);
        bool navigationFree;
    };
    const Case cases[] = {
        {"build", [](StatusFixture& f) { return f.tm().popupUpLevelup; }, false},
        {"soul choice", [](StatusFixture& f) { return f.tm().popupUpChoiceSoul; }, false},
        {"sell confirmation", [](StatusFixture& f) { return f.tm().popupUpConfirmationSell; },
         false},
        {"enhance confirmation", [](StatusFixture& f) { return f.tm().popupUpConfirmationEnhance; },
         false},
        {"set view", [](StatusFixture& f) { return f.tm().popupUpSetView; }, false},
        {"reset offer", [](StatusFixture& f) { return f.tm().popupUpResetStatPoint; }, false},
        {"reset notice", [](StatusFixture& f) { return f.tm().popupUpResetStatSuccess; }, false},
        {"item information", [](StatusFixture& f) { return f.status().popupInfo; }, false},
        {"skill learned", [](StatusFixture& f) { return f.status().popupUpSkillSuccess; }, false},
        {"dialog", [](StatusFixture& f) { return f.tm().popupTutorialDialog; }, false},
        {"enhancement panel", [](StatusFixture& f) { return f.tm().newEnhancePopup; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        arrivals.clear();
        // Loads the screen anew for each row, so the popup shown in the previous row is gone.
        open();
        engine::ObjectRef popup = c.popup(*this);
        EXPECT_FALSE(shown(popup)) << "hidden when the screen starts";
        // Shown directly, without the action that normally opens it, so that the row tests nothing
        // but the blocking. The press on QuestButton then gives one arrival if it got through and
        // none if it was held back.
        setPopupShown(*popup, true);
        host.tap("Canvas/NavBar/QuestButton");
        EXPECT_EQ(arrivals.size(), c.navigationFree ? 1u : 0u);
    }
}

}  // namespace
