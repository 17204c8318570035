/*
 * Opens and closes the build popup, lets the player spread free points over four stats and saves
 * the result. Plus and minus only move points between `currentRemainingPoint` and the pending
 * `added` counts; `saveBuildStatus` is the step that passes them to the save system. Opening the
 * popup also carries the tutorial dialog forward.
 */
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/platform/runtime.hpp"
#include "status/touch_controller_menu_status.hpp"

namespace {

// The one tutorial step at which the build popup moves the Fairy's dialog on.
constexpr int kStatusTutorialStep = 3;

}  // namespace

void TouchControllerMenuStatus::openPopupLevelUp() {
    soundClick->play();
    show(popupUpLevelup);
    popup = "popupUpLevelup";
    engineStatus->setPopupLevelup();
    engineStatus->showSkillHP();
    // Kept in step with the tree shown just above, because `openTree` ignores a press on the tab
    // named here.
    currentSkillType = "hp";
    // Only a dialog this visit started moves on: earlier steps would otherwise run the whole
    // dialog, whose end skips the tutorial battle and the shop's gift.
    if (engine::Runtime::current().prefs().getInt(PrefKeys::tutorialSeq) == kStatusTutorialStep &&
        chatSeq >= 1) {
        // In the usual run step 2 showed the pointer and left `chatSeq` at 3, so this call types
        // the third step's sentence.
        hide(popupTutorClickBuild);
        show(popupTutorialDialog);
        buttonDialogClick();
    }
}

void TouchControllerMenuStatus::closePopupLevelUp() {
    soundClick->play();
    hide(popupUpLevelup);
    popup = "no";
}

// The member pointer picks the stat, so one body serves all four buttons. With 3 points left and 0
// pending, a press gives 2 and 1: the sum stays 3. At 0 points left only the click sounds.
void TouchControllerMenuStatus::plus(EngineStatus::Int EngineStatus::*pending) {
    soundClick->play();
    EngineStatus& status = *engineStatus;
    if (status.currentRemainingPoint <= 0) return;
    --status.currentRemainingPoint;
    ++(status.*pending);
    status.setConditionPlusMinus();
}

void TouchControllerMenuStatus::minus(EngineStatus::Int EngineStatus::*pending) {
    soundClick->play();
    EngineStatus& status = *engineStatus;
    // Only pending points can be taken back; those already saved are out of reach here.
    if (status.*pending <= 0) return;
    ++status.currentRemainingPoint;
    --(status.*pending);
    status.setConditionPlusMinus();
}

void TouchControllerMenuStatus::buttonLvUpHPPlus() {
    plus(&EngineStatus::addedHP);
}

void TouchControllerMenuStatus::buttonLvUpHPMinus() {
    minus(&EngineStatus::addedHP);
}

void TouchControllerMenuStatus::buttonLvUpATKPlus() {
    plus(&EngineStatus::addedATK);
}

void TouchControllerMenuStatus::buttonLvUpATKMinus() {
    minus(&EngineStatus::addedATK);
}

void TouchControllerMenuStatus::buttonLvUpDEFPlus() {
    plus(&EngineStatus::addedDEF);
}

void TouchControllerMenuStatus::buttonLvUpDEFMinus() {
    minus(&EngineStatus::addedDEF);
}

void TouchControllerMenuStatus::buttonLvUpSPDPlus() {
    plus(&EngineStatus::addedSPD);
}

void TouchControllerMenuStatus::buttonLvUpSPDMinus() {
    minus(&EngineStatus::addedSPD);
}

void TouchControllerMenuStatus::saveBuildStatus() {
    soundClick->play();
    EngineStatus& status = *engineStatus;
    if (status.addedHP <= 0 && status.addedATK <= 0 && status.addedDEF <= 0 &&
        status.addedSPD <= 0) {
        return;
    }
    // Passes differences, not totals. Two points in HP give 5 * 2 = 10, and with 10 points before
    // and 8 left the point change is 8 - 10 = -2.
    SaveSystem::PlayerStatusChanges(
        0, 5 * status.addedHP, status.addedATK, status.addedDEF, status.addedSPD, 0,
        status.currentRemainingPoint - status.remainingPoint, 0, 0, 0, 0, false, false);
    // Cleared only after the save has read them; a second press then finds nothing pending and
    // returns early instead of adding the same points again.
    status.addedHP = 0;
    status.addedATK = 0;
    status.addedDEF = 0;
    status.addedSPD = 0;
    status.setConditionPlusMinus();
    status.checkAvailable();
    status.playAudioAddStatus();
    status.newSetStatusInfo();
    status.setPopupLevelup();
}
