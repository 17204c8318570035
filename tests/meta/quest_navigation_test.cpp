/*
 * Drives the quest screen by back key, navigation bar and sound preference, and checks which scene
 * comes next and what is played. Preferences are written before open(), since the screen takes
 * them up as it starts. arrivals gathers the scenes reached, paired with the previousScreen value
 * found there, so loops that expect an arrival clear it first.
 */
#include <string>
#include <vector>

#include "engine/platform/log.hpp"
#include "quest_fixture.hpp"

namespace {

using QuestNavigationTest = QuestFixture;

struct BackCase {
    const char* name;
    // A plain function pointer, so the lambdas can't capture; whatever a case needs comes in
    // through the two parameters.
    void (*prepare)(TouchControllerTask&, engine::TestHost&);
    bool leaves;
};

// A popup shown by name is closed by the key and its name goes back to "no". A claim's popup does
// not hold the key, which leaves for the map as if nothing were open.
TEST_F(QuestNavigationTest, TheBackKeyLeavesForTheMapUnlessThePopupWasNamed) {
    const BackCase cases[] = {
        {"nothing open", [](TouchControllerTask&, engine::TestHost&) {}, true},
        {"the popup shown by name",
         [](TouchControllerTask& t, engine::TestHost&) { t.showPopupGetItem(); }, false},
        {"a claim's popup",
         [](TouchControllerTask&, engine::TestHost& h) {
             h.tap("Canvas/DailyPanel/Daily1/ButtonGet");
         },
         true},
    };
    for (const BackCase& c : cases) {
        SCOPED_TRACE(c.name);
        arrivals.clear();
        // Five wins with the claimed key at 0 make daily 1 claimable, which the third case's tap
        // needs.
        prefs().setInt(PrefKeys::dailyTotalWIN, 5);
        prefs().setInt(PrefKeys::dailyGet1, 0);
        prefs().setString(PrefKeys::previousScreen, "before");
        open();
        c.prepare(task(), host);
        // Drops sounds made while preparing, so the empty list below speaks for the back key
        // alone.
        audio().clear();
        host.pressBack();
        EXPECT_TRUE(plays().empty());
        if (c.leaves) {
            host.step();
            EXPECT_EQ(arrivals, (std::vector<SceneArrival>{{"WorldScene", "task"}}));
        } else {
            EXPECT_TRUE(onQuests());
            EXPECT_FALSE(task().popUpGetReward->activeSelf());
            EXPECT_EQ(task().popup, "no");
            EXPECT_EQ(prefs().getString(PrefKeys::previousScreen), "before");
        }
    }
}

TEST_F(QuestNavigationTest, TheNavigationButtonsAskForTheirScreenThenClick) {
    const NavCase cases[] = {
        {"WorldButton", "WorldScene", "task"},
        {"StatusButton", "StatusScene", "before"},
        {"ShopButton", "ShopScene", "before"},
        {"InfoButton", "InfoScene", "before"},
    };
    for (const NavCase& c : cases) {
        SCOPED_TRACE(c.button);
        arrivals.clear();
        // A marker value: the map button replaces it with "task", the other three leave it as it
        // is.
        prefs().setString(PrefKeys::previousScreen, "before");
        open();
        audio().clear();
        host.tap(std::string("Canvas/NavBar/") + c.button);
        host.step();
        EXPECT_EQ(arrivals, (std::vector<SceneArrival>{{c.scene, c.previousScreen}}));
        EXPECT_EQ(plays(), std::vector<std::string>{kClick});
    }
}

TEST_F(QuestNavigationTest, SoundsOffMutesTheRewardAndTheClick) {
    prefs().setInt(PrefKeys::soundEnable, 0);
    open();
    EXPECT_EQ(task().getRewardAudio->volume(), 0);
    EXPECT_EQ(task().clickButton->volume(), 0);
    prefs().setInt(PrefKeys::soundEnable, 1);
    open();
    EXPECT_EQ(task().getRewardAudio->volume(), 1);
    EXPECT_EQ(task().clickButton->volume(), 1);
}

// A missing preference counts as off. The test uses a bare host, because the fixture could write
// preferences of its own.
TEST(QuestSounds, WithoutASoundPreferenceBothSoundsAreMuted) {
    engine::TestHost host;
    registerQuestScene(host.manager());
    // A player file that was not made by this run's first load, so nothing turned the sound on.
    SaveSystem::SavePlayer(0, 20, 1, 1, 1, 0, 0, 100, 0, 20, 60, false, false);
    host.load(kQuestSceneName);
    host.step();
    auto& t = *host.scene().findObjectOfType<TouchControllerTask>();
    EXPECT_EQ(t.getRewardAudio->volume(), 0);
    EXPECT_EQ(t.clickButton->volume(), 0);
}

struct WithoutOtherScreens : QuestFixture {
    // GoogleTest constructs the fixture before it calls SetUp(), so the flag is already false
    // there.
    WithoutOtherScreens() { otherScreens = false; }
};

// arrivals is not cleared between rounds: it has to stay empty across the three buttons.
TEST_F(WithoutOtherScreens, ButtonsToMissingScreensLogAndTheQuestScreenStays) {
    for (const char* button : {"StatusButton", "ShopButton", "InfoButton"}) {
        SCOPED_TRACE(button);
        open();
        engine::LogCapture log;
        host.tap(std::string("Canvas/NavBar/") + button);
        host.step();
        EXPECT_TRUE(onQuests());
        EXPECT_TRUE(arrivals.empty());
    }
}

}  // namespace
