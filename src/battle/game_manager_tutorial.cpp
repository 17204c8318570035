#include "battle/game_manager.hpp"

namespace {

constexpr double kTutorialPopupSeconds = 1.5;

}  // namespace

void GameManager::hideStartTutorial() {
    animatorTransitionLevel->setBool("isStart", true);
    invoke("showPopupTutorial", kTutorialPopupSeconds);
}

void GameManager::showPopupTutorial() {
    transitionLevelPanel->setActive(false);
    animatorTransitionLevel->setBool("isActive", false);
    animatorTransitionLevel->setBool("isStart", false);
    popupTutorial->setActive(true);
    chatSeq = 1;
    buttonDialogClick();
}

// The dialog's steps by chatSeq are built with the tutorial battle; until then a tap only
// moves the dialog on.
void GameManager::buttonDialogClick() {
    if (isType) return;
    chatSeq += 1;
}

void GameManager::hideTutorialThrowBall() {
    if (tutorialSlideHand) tutorialSlideHand->setActive(false);
}
