/*
 * Plays the tutorial battle through taps on its dialog and through simulated time, and checks what
 * each step shows, unlocks and reports. The fixture starts a battle, waits for the typewriter and
 * clears levels; the tests build on one another's path, from the first line to the card choice on
 * the third level. The dialog's progress is followed by chatSeq, which runs on across levels,
 * while isType tells whether a line is still being typed. A tap counts only after typing has
 * ended, so the helpers wait for that first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_fixture.hpp"

namespace {

using battle_test::BattleFixture;

// The first battle, with the dialog reached through the scene's own tap area.
struct TutorialBattle : BattleFixture {
    static constexpr const char* kDialog = "PopupCanvas/PopupTutorial";

    // Asks for forest 7 on purpose: with the tutorial still open, the battle is expected to go to
    // grassland whatever was chosen.
    void startTutorial(int tutorialSeq = 0) {
        start("forest", 7, tutorialSeq);
        stepSeconds(1.9);  // 0.4 s to the first step, 1.5 s to the dialog
    }
    bool shown(const engine::ObjectRef& object) { return object->activeSelf(); }
    std::string line() { return gm().screen.tutorial.dialogDesc->text(); }
    // Steps frame by frame because the time needed depends on the length of the sentence.
    void waitForLine() {
        while (gm().isType) host.step();
    }
    void tapDialog() { host.tap(kDialog); }
    // Taps once the current line is typed out.
    void tapWhenTyped() {
        waitForLine();
        tapDialog();
    }
    // Each event must carry the step and nothing else; the steps come back in the order they were
    // reported.
    std::vector<std::string> tutorialSteps() {
        std::vector<std::string> steps;
        for (const auto& e : host.runtime().analytics().eventsNamed("tutorial")) {
            EXPECT_EQ(e.data.size(), 1u);
            steps.push_back(e.data.at("step").text());
        }
        return steps;
    }
    // Clears the level in play and waits until its successor shows the dialog.
    void clearToNextLevel() {
        clearLevel();
        stepSeconds(2.5);
    }
    // From the start to the player's control on level 2.
    void playToLevelTwoControl() {
        startTutorial();
        tapWhenTyped();
        tapWhenTyped();
        stepSeconds(0.5);
        clearToNextLevel();
        tapWhenTyped();
        tapWhenTyped();
    }
};

TEST_F(TutorialBattle, TheFirstLevelTeachesTheFieldAndGivesControlAfterTheThrowHint) {
    startTutorial();
    EXPECT_EQ(gm().flow.gameLocation, "grassland");
    EXPECT_TRUE(shown(gm().screen.tutorial.popupTutorial));
    EXPECT_FALSE(shown(gm().screen.transition.transitionLevelPanel));
    EXPECT_EQ(gm().screen.tutorial.dialogName->text(), "Fairy");
    // The count already stands at 2 when the first line shows, and each accepted tap raises it by
    // one.
    EXPECT_EQ(gm().chatSeq, 2);
    EXPECT_TRUE(shown(gm().screen.tutorial.tutorial1Object));
    EXPECT_TRUE(gm().isType);
    waitForLine();
    EXPECT_EQ(line(), "Destroy all obstacles using ball to clear the game level.");
    // The dialog opened by itself, so no click has sounded yet.
    EXPECT_EQ(playsOn("audioButtonClick"), 0);
    EXPECT_EQ(tutorialSteps(), (std::vector<std::string>{"1"}));

    tapDialog();
    EXPECT_EQ(gm().chatSeq, 3);
    EXPECT_FALSE(shown(gm().screen.tutorial.tutorial1Object));
    EXPECT_TRUE(shown(gm().screen.tutorial.tutorial2Ball));
    EXPECT_EQ(playsOn("audioButtonClick"), 1);
    EXPECT_EQ(tutorialSteps(), (std::vector<std::string>{"1", "2"}));

    // The stats, the slide hint and control wait for the throw hint, half a second on.
    tapWhenTyped();
    // Closing the dialog hides the popup but leaves its last text in place, so it can still be
    // read here.
    EXPECT_EQ(line(), "Don't lose the ball, bounce the ball using your shield.");
    EXPECT_FALSE(shown(gm().screen.tutorial.popupTutorial));
    EXPECT_FALSE(shown(gm().screen.tutorial.tutorial2Ball));
    EXPECT_TRUE(gm().animatorPaddleChar->getBool("isEnter"));
    EXPECT_FALSE(gm().animatorPaddleChar->getBool("isExit"));
    EXPECT_EQ(playsOn("audioButtonClick"), 2);
    EXPECT_EQ(tutorialSteps().size(), 2u);
    // The popup is gone but play has not begun: control is off and the maximum hit points are
    // still 0 until the hint appears.
    EXPECT_FALSE(gm().flow.gameEnable);
    EXPECT_EQ(gm().stats.maxhp, 0);
    stepSeconds(0.5);
    EXPECT_TRUE(shown(gm().screen.tutorial.tutorialSlideHand));
    EXPECT_TRUE(gm().flow.gameEnable);
    EXPECT_FALSE(gm().flow.isEnterbattle);
    EXPECT_EQ(paddle().controllableWithDelay, 1);
    EXPECT_GT(gm().stats.maxhp, 0);
    EXPECT_EQ(gm().stats.hp, gm().stats.maxhp);
    EXPECT_FALSE(gm().screen.cards.popupSelectAbility->activeSelf());

    gm().hideTutorialThrowBall();
    EXPECT_FALSE(shown(gm().screen.tutorial.tutorialSlideHand));
    // A second call must leave the hidden hand hidden and not bring it back.
    gm().hideTutorialThrowBall();
    EXPECT_FALSE(shown(gm().screen.tutorial.tutorialSlideHand));
}

TEST_F(TutorialBattle, TapsWhileALineIsTypedChangeNothing) {
    startTutorial();
    // Three frames put the test in the middle of the sentence, with some text shown and more to
    // come.
    host.step(3);
    const std::string partial = line();
    ASSERT_TRUE(gm().isType);
    tapDialog();
    EXPECT_EQ(gm().chatSeq, 2);
    EXPECT_TRUE(shown(gm().screen.tutorial.tutorial1Object));
    // Compares only the beginning, since the typing may have gone on during the tap; a restart or
    // a jump to another line would break the match.
    EXPECT_EQ(line().substr(0, partial.size()), partial);
    EXPECT_EQ(playsOn("audioButtonClick"), 0);
    tapWhenTyped();
    EXPECT_EQ(gm().chatSeq, 3);
    EXPECT_TRUE(shown(gm().screen.tutorial.tutorial2Ball));
}

TEST_F(TutorialBattle, TheSecondLevelOpensWithItsDialogAndHandsControlBack) {
    startTutorial();
    tapWhenTyped();
    tapWhenTyped();
    stepSeconds(0.5);
    clearLevel();
    // The two waits add up to the 2.5 s that clearToNextLevel relies on and pin the dialog to the
    // last 0.02 s of it.
    stepSeconds(2.48);
    EXPECT_FALSE(shown(gm().screen.tutorial.popupTutorial));
    stepSeconds(0.02);
    EXPECT_EQ(gm().screen.hud.stageLevelText->text(), "1-2");
    EXPECT_TRUE(shown(gm().screen.tutorial.popupTutorial));
    EXPECT_TRUE(shown(gm().screen.tutorial.tutorial3Monster));
    // The count carries on from level 1 and is not reset; the two taps on this level take it from
    // 5 to 7.
    EXPECT_EQ(gm().chatSeq, 5);
    EXPECT_FALSE(gm().flow.gameEnable);
    waitForLine();
    EXPECT_EQ(line(), "Beat the monster on each level.");
    // Clicks from level 1 are already in the total, so the taps below are counted from here.
    const int clicks = playsOn("audioButtonClick");

    tapDialog();
    waitForLine();
    EXPECT_EQ(line(), "Watch out for the enemies attack.");
    EXPECT_TRUE(shown(gm().screen.tutorial.tutorial3Monster));
    tapDialog();
    EXPECT_EQ(gm().chatSeq, 7);
    EXPECT_FALSE(shown(gm().screen.tutorial.tutorial3Monster));
    EXPECT_FALSE(shown(gm().screen.tutorial.popupTutorial));
    EXPECT_TRUE(gm().flow.gameEnable);
    // Goes up by one each time control is handed over: 1 after the first level's dialog, 2 now.
    EXPECT_EQ(paddle().controllableWithDelay, 2);
    EXPECT_EQ(playsOn("audioButtonClick"), clicks + 2);
    EXPECT_EQ(tutorialSteps(), (std::vector<std::string>{"1", "2", "3", "4"}));
    // Waits on to make sure that the card choice does not open late on this level.
    stepSeconds(5);
    EXPECT_FALSE(gm().screen.cards.popupSelectAbility->activeSelf());
}

// The first tap only raises the count from 8 to 9, with no sound, no report and no change on
// screen. The second one closes the dialog and opens the card choice.
TEST_F(TutorialBattle, TheThirdLevelsFirstTapKeepsTheLineAndTheSecondOpensTheCards) {
    playToLevelTwoControl();
    clearToNextLevel();
    // The index starts at 0, so 2 is the third level.
    EXPECT_EQ(gm().flow.currentLevelIndex, 2);
    EXPECT_TRUE(shown(gm().screen.tutorial.tutorial4Drop));
    waitForLine();
    const std::string s15 = "Try to catch drop item to gain it's effect.";
    EXPECT_EQ(line(), s15);
    const int clicks = playsOn("audioButtonClick");

    tapDialog();
    EXPECT_EQ(gm().chatSeq, 9);
    EXPECT_FALSE(gm().isType);
    EXPECT_EQ(line(), s15);
    EXPECT_TRUE(shown(gm().screen.tutorial.tutorial4Drop));
    EXPECT_TRUE(shown(gm().screen.tutorial.popupTutorial));
    EXPECT_EQ(playsOn("audioButtonClick"), clicks);
    EXPECT_EQ(tutorialSteps().size(), 4u);

    tapDialog();
    host.step();
    EXPECT_EQ(gm().chatSeq, 10);
    EXPECT_FALSE(shown(gm().screen.tutorial.tutorial4Drop));
    EXPECT_FALSE(shown(gm().screen.tutorial.popupTutorial));
    EXPECT_TRUE(gm().screen.cards.popupSelectAbility->activeSelf());
    EXPECT_EQ(playsOn("audioButtonClick"), clicks + 1);
    EXPECT_EQ(tutorialSteps(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    // The indicator must still be hidden after 1.94 s and shown 0.04 s later, which fixes its
    // delay to a narrow window.
    stepSeconds(1.94);
    EXPECT_FALSE(paddle().indicatorShown);
    stepSeconds(0.04);
    EXPECT_TRUE(paddle().indicatorShown);

    // Once the dialog is over, a stray call changes nothing but the count.
    gm().buttonDialogClick();
    EXPECT_EQ(gm().chatSeq, 11);
    EXPECT_EQ(playsOn("audioButtonClick"), clicks + 1);
    EXPECT_EQ(tutorialSteps().size(), 5u);
}

TEST_F(TutorialBattle, TheTypewriterShowsACharacterAFrameAndEndsAFrameAfterTheLast) {
    struct Case {
        std::string sentence;
        std::vector<std::string> frames;  // the line after the start frame and each one after
    };
    // The second sentence is five bytes long but has three characters, as each accented letter
    // takes two bytes in UTF-8. It must take three frames and not show half a letter.
    const Case cases[] = {
        {"abc", {"a", "ab", "abc"}},
        {"\xC3\xA9t\xC3\xA9", {"\xC3\xA9", "\xC3\xA9t", "\xC3\xA9t\xC3\xA9"}},
    };
    startTutorial();
    // The tutorial's own line has to finish first, or it would be writing to the same text.
    waitForLine();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        gm().startRoutine("typing", gm().TypeSentence(c.sentence));
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            // The first character is there as soon as the routine starts, so no frame is stepped
            // before the first comparison.
            if (i > 0) host.step();
            EXPECT_EQ(line(), c.frames[i]);
            EXPECT_TRUE(gm().isType);
        }
        host.step();
        EXPECT_FALSE(gm().isType);
        EXPECT_EQ(line(), c.frames.back());
    }
    // An empty sentence clears the text and finishes at once, without a frame in between.
    gm().startRoutine("typing", gm().TypeSentence(""));
    EXPECT_FALSE(gm().isType);
    EXPECT_EQ(line(), "");
}

TEST_F(TutorialBattle, WinningTheLastLevelEndsTheTutorialOnce) {
    struct Case {
        int tutorialSeq;
        int after;
        bool nextStageShown;
        std::vector<std::string> steps;
    };
    const Case cases[] = {{0, 2, false, {"6"}}, {1, 2, false, {"6"}}, {4, 4, true, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tutorialSeq);
        start("grassland", 2, c.tutorialSeq);
        stepSeconds(2);
        host.runtime().analytics().clear();
        // Jumps to the last level, so that clearing it once wins the battle.
        gm().flow.currentLevelIndex = 2;
        clearLevel();
        stepSeconds(1);
        ASSERT_TRUE(gm().screen.result.winPanel->activeSelf());
        EXPECT_EQ(prefs().getInt(PrefKeys::tutorialSeq), c.after);
        EXPECT_EQ(gm().screen.result.buttonNextStage->activeSelf(), c.nextStageShown);
        EXPECT_EQ(tutorialSteps(), c.steps);
        // Counting the bricks again after the win must not report the last step a second time.
        gm().UpdateNumberOfBricks();
        stepSeconds(1);
        EXPECT_EQ(tutorialSteps(), c.steps);
    }
}

TEST_F(TutorialBattle, ALostTutorialLeavesTheStepAndTheNextBattleTeachesAgain) {
    playToLevelTwoControl();
    gm().declareLoss();
    stepSeconds(2);
    EXPECT_EQ(prefs().getInt(PrefKeys::tutorialSeq), 0);
    // Loads the scene directly instead of calling startTutorial, so the saved preferences alone
    // decide that the lesson begins again.
    host.load(kBattleSceneName);
    host.step();
    stepSeconds(1.9);
    EXPECT_EQ(gm().flow.gameLocation, "grassland");
    EXPECT_EQ(gm().flow.gameLevel, 1);
    EXPECT_EQ(gm().chatSeq, 2);
    EXPECT_TRUE(shown(gm().screen.tutorial.tutorial1Object));
}

}  // namespace
