/*
 * Checks how the back key, the pause button and the pause menu move a battle between play and
 * pause. flow.popup names the open popup, with "no" for none, and flow.gameEnable tells whether
 * play runs; the ball and the paddle have to follow both. One test sets these fields by hand for
 * each case, the others get there by presses and taps.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle_fixture.hpp"

using battle_test::BattleFixture;

namespace {

// The state before one press of the back key and the state expected after it.
struct BackKeyCase {
    const char* popup;
    bool gameEnable;
    const char* popupAfter;
    bool gameEnableAfter;
    bool pauseMenuAfter;
};

}  // namespace

TEST_F(BattleFixture, TheBackKeyActsByTheOpenPopup) {
    // With no popup open, the key pauses only while play is enabled and otherwise does nothing.
    // From "levelup" and "ads" it goes on to "gameover", where a further press changes nothing.
    const BackKeyCase cases[] = {
        {"no", true, "exit", false, true},        {"exit", false, "no", true, false},
        {"no", false, "no", false, false},        {"levelup", false, "gameover", false, false},
        {"ads", false, "gameover", false, false}, {"gameover", false, "gameover", false, false},
    };
    start("grassland", 5);
    playFirstLevel();
    for (const BackKeyCase& c : cases) {
        SCOPED_TRACE(std::string(c.popup) + (c.gameEnable ? " playing" : " not playing"));
        // All cases share one battle, so each sets its whole starting state and does not rely on
        // what the case before it left.
        gm().flow.popup = c.popup;
        gm().flow.gameEnable = c.gameEnable;
        gm().screen.exit.popupBacktoMenu->setActive(std::string(c.popup) == "exit");
        // Both popups are opened in every case, so the checks below show that the key closes the
        // matching one and leaves the other open.
        gm().screen.levelUp.popupLvUp->setActive(true);
        gm().screen.waitAds.popupWaitAds->setActive(true);
        // The ball's count of resumes runs on through the cases, so only its change is checked.
        const int resumes = ball().resumes;
        host.pressBack();
        EXPECT_EQ(gm().flow.popup, c.popupAfter);
        EXPECT_EQ(gm().flow.gameEnable, c.gameEnableAfter);
        EXPECT_EQ(gm().screen.exit.popupBacktoMenu->activeSelf(), c.pauseMenuAfter);
        EXPECT_EQ(gm().screen.levelUp.popupLvUp->activeSelf(), std::string(c.popup) != "levelup");
        EXPECT_EQ(gm().screen.waitAds.popupWaitAds->activeSelf(), std::string(c.popup) != "ads");
        const bool paused = std::string(c.popup) == "no" && c.gameEnable;
        const bool resumed = std::string(c.popup) == "exit";
        if (paused) {
            EXPECT_TRUE(ball().isPause);
            EXPECT_FALSE(paddle().isControlable);
        }
        if (resumed) {
            EXPECT_FALSE(ball().isPause);
            EXPECT_TRUE(paddle().isControlable);
        }
        EXPECT_EQ(ball().resumes, resumes + (resumed ? 1 : 0));
    }
}

TEST_F(BattleFixture, BackTwiceResumesAndPausesAgain) {
    start("forest", 1);
    playFirstLevel();
    host.pressBack();
    EXPECT_EQ(gm().flow.popup, "exit");
    host.pressBack();
    EXPECT_EQ(gm().flow.popup, "no");
    EXPECT_TRUE(gm().flow.gameEnable);
    // The third press shows that resuming leaves a state that can be paused again.
    host.pressBack();
    EXPECT_EQ(gm().flow.popup, "exit");
    EXPECT_FALSE(gm().flow.gameEnable);
}

TEST_F(BattleFixture, ThePauseButtonAndThePauseMenusBackButtonPauseAndResume) {
    start("forest", 1);
    stepSeconds(1.5);  // the card choice is open: play is not enabled
    ASSERT_FALSE(gm().flow.gameEnable);
    engine::Audio::current().recorder().clear();
    // Unlike the back key, the button opens the pause menu even while play is not enabled.
    host.tap("HudCanvas/TopBar/PauseButton");
    EXPECT_TRUE(gm().screen.exit.popupBacktoMenu->activeSelf());
    EXPECT_EQ(gm().flow.popup, "exit");
    EXPECT_TRUE(ball().isPause);
    EXPECT_EQ(playsOn("audioButtonClick"), 1);
    host.tap("PopupCanvas/PopupBacktoMenu/Box/ButtonBack");
    EXPECT_FALSE(gm().screen.exit.popupBacktoMenu->activeSelf());
    EXPECT_EQ(gm().flow.popup, "no");
    // Play is enabled after the menu closes, although it was not before the pause.
    EXPECT_TRUE(gm().flow.gameEnable);
    EXPECT_FALSE(ball().isPause);
    EXPECT_EQ(ball().resumes, 1);
    EXPECT_EQ(playsOn("audioButtonClick"), 2);
}

TEST_F(BattleFixture, ThePauseMenusConfirmationLeavesForTheWorldMap) {
    start("forest", 1);
    playFirstLevel();
    host.tap("HudCanvas/TopBar/PauseButton");
    host.tap("PopupCanvas/PopupBacktoMenu/Box/ButtonOK");
    // Leaves time for the change of scene before its name is read.
    stepSeconds(1);
    EXPECT_EQ(host.manager().sceneName(), "WorldScene");
    EXPECT_EQ(prefs().getString(PrefKeys::previousScreen), "battle");
}
