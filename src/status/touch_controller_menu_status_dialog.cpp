/*
 * Plays the Fairy's dialog as numbered steps. `chatSeq` holds the next step, and
 * `buttonDialogClick` runs it and moves the number on, whether called by the dialog's button, the
 * screen's start or the opening build popup. Sentences are typed by a routine that shares `isType`
 * with the button, and the last step stores the new tutorial progress.
 */
#include <string>
#include <utility>

#include "data/localization_data.hpp"
#include "data/pref_keys.hpp"
#include "engine/platform/runtime.hpp"
#include "menu/typewriter.hpp"
#include "status/touch_controller_menu_status.hpp"

namespace {

// The tutorial step the dialog's end moves the player on to.
constexpr int kAfterStatusTutorial = 5;

}  // namespace

void TouchControllerMenuStatus::buttonDialogClick() {
    // A press during typing is dropped, and `chatSeq` stays, so no step is skipped.
    if (isType) return;
    performDialogStep(chatSeq);
    ++chatSeq;
}

void TouchControllerMenuStatus::startTyping(const char* sentenceKey) {
    startRoutine("TypeSentence", TypeSentence(LocalizationData::getText(sentenceKey)));
}

void TouchControllerMenuStatus::performDialogStep(int step) {
    switch (step) {
        // Steps 1 and 3 play no click: the first is started by the screen itself, the third by
        // `openPopupLevelUp`, which has already clicked.
        case 1:
            dialogName->setText(LocalizationData::getText("tutor_name2"));
            startTyping("tutor_s23");
            break;
        case 2:
            soundClick->play();
            // The dialog's button goes away with its layer, so step 3 waits for the build popup to
            // open.
            hide(popupTutorialDialog);
            show(popupTutorClickBuild);
            texTutorClickBuild->setText(LocalizationData::getText("tutor_s24"));
            break;
        case 3:
            dialogName->setText(LocalizationData::getText("tutor_name2"));
            startTyping("tutor_s25");
            break;
        case 4:
            soundClick->play();
            startTyping("tutor_s26");
            show(popupTutorCheckStat);
            break;
        case 5:
            soundClick->play();
            startTyping("tutor_s27");
            hide(popupTutorCheckStat);
            show(popupTutorSkill);
            break;
        case 6:
            soundClick->play();
            startTyping("tutor_s28");
            hide(popupTutorSkill);
            break;
        case 7:
            soundClick->play();
            hide(popupTutorialDialog);
            // With the stored step no longer 3, neither `onStart` nor `openPopupLevelUp` moves the
            // dialog again.
            engine::Runtime::current().prefs().setInt(PrefKeys::tutorialSeq, kAfterStatusTutorial);
            engine::Runtime::current().analytics().send("tutorial", {{"step", "8"}});
            break;
        default:
            break;
    }
}

engine::Routine TouchControllerMenuStatus::TypeSentence(std::string sentence) {
    // Hands over the address of `isType`, the flag that holds back the dialog's button.
    return typeSentence({.text = dialogDesc, .typing = &isType, .sound = soundTyping},
                        std::move(sentence));
}
