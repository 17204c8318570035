/*
 * Leads a new player through the first battle with a dialog. After the transition
 * showPopupTutorial opens the dialog and performs step 1; from then on buttonDialogClick performs
 * the step held in chatSeq and counts it up. isType blocks the next step while a line is still
 * being typed. The dialog closes at steps 3, 6 and 9, and giveTutorialControl starts play after
 * the first two.
 */
#include <string>
#include <utility>

#include "battle/game_manager.hpp"
#include "data/localization_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/runtime.hpp"
#include "menu/typewriter.hpp"

namespace {

constexpr double kTutorialPopupSeconds = 1.5;
constexpr double kThrowHintSeconds = 0.5;
constexpr double kAimIndicatorSeconds = 2;

// The numbers sent are not the dialog steps: steps 1, 2, 4, 5 and 9 are sent as 1 to 5.
void sendTutorialStep(const char* step) {
    engine::Runtime::current().analytics().send("tutorial", {{"step", step}});
}

}  // namespace

// Starts the level transition and leaves it 1.5 seconds before the dialog replaces it.
void GameManager::hideStartTutorial() {
    screen.transition.animatorTransitionLevel->setBool("isStart", true);
    invoke("showPopupTutorial", kTutorialPopupSeconds);
}

void GameManager::showPopupTutorial() {
    screen.transition.transitionLevelPanel->setActive(false);
    screen.transition.animatorTransitionLevel->setBool("isActive", false);
    screen.transition.animatorTransitionLevel->setBool("isStart", false);
    screen.tutorial.popupTutorial->setActive(true);
    // Resetting the count and calling the tap handler performs step 1 without a tap and leaves
    // chatSeq at 2.
    chatSeq = 1;
    buttonDialogClick();
}

// A tap during typing is dropped, not queued, and chatSeq stays where it is.
void GameManager::buttonDialogClick() {
    if (isType) return;
    performDialogStep(chatSeq);
    chatSeq += 1;
}

// Steps 1, 4 and 7 open levels 1, 2 and 3 without a tap; the others answer the player's taps.
void GameManager::performDialogStep(int step) {
    switch (step) {
        case 1:
            screen.tutorial.tutorial1Object->setActive(true);
            typeLine("tutor_s10");
            sendTutorialStep("1");
            break;
        case 2:
            screen.tutorial.tutorial1Object->setActive(false);
            screen.tutorial.tutorial2Ball->setActive(true);
            typeLine("tutor_s11");
            playEffect(sounds.audioButtonClick);
            sendTutorialStep("2");
            break;
        case 3:
            screen.tutorial.tutorial2Ball->setActive(false);
            screen.tutorial.popupTutorial->setActive(false);
            animatorPaddleChar->setBool("isEnter", true);
            // startTutorialPath set isExit, so it is cleared here as the paddle character enters.
            animatorPaddleChar->setBool("isExit", false);
            invoke("showPopupTutorialThrowBall", kThrowHintSeconds);
            playEffect(sounds.audioButtonClick);
            break;
        case 4:
            screen.tutorial.tutorial3Monster->setActive(true);
            typeLine("tutor_s13");
            sendTutorialStep("3");
            break;
        case 5:
            typeLine("tutor_s14");
            playEffect(sounds.audioButtonClick);
            sendTutorialStep("4");
            break;
        case 6:
            screen.tutorial.tutorial3Monster->setActive(false);
            giveTutorialControl();
            screen.tutorial.popupTutorial->setActive(false);
            playEffect(sounds.audioButtonClick);
            break;
        case 7:
            // No click sound here or in steps 1 and 4, since no tap opened them.
            screen.tutorial.tutorial4Drop->setActive(true);
            typeLine("tutor_s15");
            break;
        case 9:
            screen.tutorial.tutorial4Drop->setActive(false);
            screen.tutorial.popupTutorial->setActive(false);
            // Called here because setCurrentdata skips it until the first battle is won.
            setAnimationAbility();
            invoke("ShowAbilityCardNew", 0);
            invoke("ShowIndicatorThrow", kAimIndicatorSeconds);
            playEffect(sounds.audioButtonClick);
            sendTutorialStep("5");
            break;
        default:
            // Step 8 keeps the last line and its hint on screen; later taps do nothing.
            break;
    }
}

void GameManager::typeLine(const char* key) {
    startRoutine("GameManager.TypeSentence", TypeSentence(LocalizationData::getText(key)));
}

// Not a coroutine itself: it returns the routine that typeSentence makes. isType goes in by
// address, so the typewriter can change the very flag that buttonDialogClick tests.
engine::Routine GameManager::TypeSentence(std::string sentence) {
    // The battle's dialog types without a sound of its own.
    return typeSentence({.text = screen.tutorial.dialogDesc, .typing = &isType, .sound = {}},
                        std::move(sentence));
}

// The tutorial's stats are first computed here, ahead of control, because UpdateLives ignores
// every change while hp is 0 or less.
void GameManager::showPopupTutorialThrowBall() {
    screen.tutorial.tutorialSlideHand->setActive(true);
    setCurrentdata();
    giveTutorialControl();
}

// Takes the same steps as the immediate start in hideStartLoadProgressDungeonPanel, so a change to
// how play begins concerns both.
void GameManager::giveTutorialControl() {
    flow.gameEnable = true;
    if (paddlescript) paddlescript->setControllableIndicatorWithDelay();
    flow.isEnterbattle = false;
}

void GameManager::hideTutorialThrowBall() {
    if (screen.tutorial.tutorialSlideHand) screen.tutorial.tutorialSlideHand->setActive(false);
}
