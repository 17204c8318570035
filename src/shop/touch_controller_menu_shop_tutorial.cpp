/*
 * Plays the shop's tutorial dialog one button press at a time. Each press runs the step numbered
 * by chatSeq; the first three steps type a localized sentence through the TypeSentence routine,
 * and the fourth swaps the dialog for the hint to draw from a chest. The flag isType links the two
 * sides: the typewriter gets its address, and the button reads it.
 */
#include <string>
#include <utility>

#include "data/load_game_info.hpp"
#include "data/localization_data.hpp"
#include "data/save_system.hpp"
#include "menu/popup_shown.hpp"
#include "menu/typewriter.hpp"
#include "shop/touch_controller_menu_shop.hpp"

namespace {

// The fairy's gift tops the player up to at least this many gems, so the tutorial's gem chest
// can be paid.
constexpr int kGiftGems = 250;

}  // namespace

void TouchControllerMenuShop::buttonDialogClick() {
    // A press during typing is dropped before chatSeq moves, so no step is skipped and no second
    // sentence starts over the first.
    if (isType) return;
    performDialogStep(chatSeq);
    ++chatSeq;
}

void TouchControllerMenuShop::startTyping(const char* sentenceKey) {
    startRoutine("TypeSentence", TypeSentence(LocalizationData::getText(sentenceKey)));
}

void TouchControllerMenuShop::performDialogStep(int step) {
    switch (step) {
        case 1:
            char2Animator->setBool("isShow", true);
            startTyping("tutor_s18");
            break;
        case 2:
            audioClick->play();
            startTyping("tutor_s19");
            break;
        case 3:
            audioClick->play();
            item1Animator->setBool("isShow", true);
            char2Animator->setBool("isShow", false);
            dialogName->setText("");
            audioGetItem->play();
            // The full gift is added, not just the difference: 40 gems become 290, while a player
            // with 250 or more gets none.
            if (SaveSystem::LoadPlayer().gem < kGiftGems) {
                SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 0, kGiftGems, 0, 0, false,
                                                false);
                // Reloads the displayed player info after the save has changed.
                if (loadGameInfo) loadGameInfo->loadGameInfoData();
            }
            startTyping("tutor_s20");
            break;
        case 4:
            audioClick->play();
            item1Animator->setBool("isShow", false);
            setPopupShown(*popupTutorialDialog, false);
            setPopupShown(*popupTutorialDialogCover, false);
            setPopupShown(*popupTutorialDraw, true);
            texTutorClickChest->setText(LocalizationData::getText("tutor_s21"));
            break;
        default:
            break;
    }
}

void TouchControllerMenuShop::showTutorialStatusHint() {
    setPopupShown(*popupTutorialGoToStatus, true);
    texTutorClickStatus->setText(LocalizationData::getText("tutor_s22"));
}

// The sentence is taken by value so that the routine owns its text after the caller's temporary
// string is gone.
engine::Routine TouchControllerMenuShop::TypeSentence(std::string sentence) {
    return typeSentence({.text = dialogDesc, .typing = &isType, .sound = soundTyping},
                        std::move(sentence));
}
