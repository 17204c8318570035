/*
 * Starts the status screen's controller, answers the back key and leaves for other scenes. `popup`
 * works as a small state machine: opening handlers write a name into it, and the back key picks
 * its branch by that name, closing one layer per press. Scene changes from the navigation bar
 * share one helper, while the back key loads its scene directly.
 */
#include "status/touch_controller_menu_status.hpp"

#include "data/localization_data.hpp"
#include "data/pref_keys.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/runtime.hpp"
#include "menu/popup_shown.hpp"
#include "menu/scene_switch.hpp"

namespace {

engine::Preferences& prefs() {
    return engine::Runtime::current().prefs();
}

}  // namespace

void TouchControllerMenuStatus::onCreate() {
    // Set once, since no dialog step changes this caption.
    textButtonDialog->setText(LocalizationData::getText("ok"));
}

void TouchControllerMenuStatus::onStart() {
    engineStatus = scene().findObjectOfType<EngineStatus>();
    isEnhanceOpen = false;
    currentSkillType = "hp";
    popup = "no";
    // With `chatSeq` at 1 the call runs the first step at once and leaves 2 for the player's first
    // press. At other tutorial steps `chatSeq` is left alone, and a 0 tells `openPopupLevelUp`
    // that no dialog is running.
    if (prefs().getInt(PrefKeys::tutorialSeq) == 3) {
        show(popupTutorialDialog);
        chatSeq = 1;
        buttonDialogClick();
    }
    setVolumeSound();
}

void TouchControllerMenuStatus::onUpdate() {
    if (engine::Input::of(manager()).backPressed()) backKey();
}

// A name without a branch here makes the key do nothing, so a new popup that writes `popup` needs
// a branch too.
void TouchControllerMenuStatus::backKey() {
    if (popup == "no") {
        prefs().setString(PrefKeys::previousScreen, "status");
        loadSceneByName(manager(), "WorldScene");
    } else if (popup == "newEnhancePopup") {
        newCloseEnhance();
        popup = "no";
    } else if (popup == "popupUpConfirmationEnhance") {
        hide(popupUpConfirmationEnhance);
        // A confirmation returns to the panel behind it: one press closes the confirmation, the
        // second the panel, and the third leaves for the world.
        popup = "newEnhancePopup";
    } else if (popup == "popupUpConfirmationSell") {
        hide(popupUpConfirmationSell);
        popup = "popupInfo";
    } else if (popup == "popupInfo") {
        engineStatus->popupInfoWithIDClosed();
        popup = "no";
    } else if (popup == "popupUpLevelup") {
        hide(popupUpLevelup);
        popup = "no";
    }
}

void TouchControllerMenuStatus::setVolumeSound() {
    // Only a stored 1 gives sound; other values mute both sources.
    float volume = prefs().getInt(PrefKeys::soundEnable) == 1 ? 1.0f : 0.0f;
    soundTyping->setVolume(volume);
    soundClick->setVolume(volume);
}

void TouchControllerMenuStatus::hide(const engine::ObjectRef& popupObject) {
    setPopupShown(*popupObject, false);
}

void TouchControllerMenuStatus::show(const engine::ObjectRef& popupObject) {
    setPopupShown(*popupObject, true);
}

void TouchControllerMenuStatus::goToScene(const std::string& sceneName,
                                          const char* previousScreenWord) {
    soundClick->play();
    // A null word keeps the previous screen already stored; `toQuest` stores the same word as the
    // back key.
    if (previousScreenWord) prefs().setString(PrefKeys::previousScreen, previousScreenWord);
    loadSceneByName(manager(), sceneName);
}

void TouchControllerMenuStatus::toQuest() {
    goToScene("WorldScene", "status");
}

void TouchControllerMenuStatus::toTaskReward() {
    goToScene("QuestScene", nullptr);
}

void TouchControllerMenuStatus::toStatus() {
    goToScene("StatusScene", nullptr);
}

void TouchControllerMenuStatus::toShop() {
    goToScene("ShopScene", nullptr);
}

void TouchControllerMenuStatus::toInfo() {
    goToScene("InfoScene", nullptr);
}

void TouchControllerMenuStatus::toExitCover() {
    goToScene("CoverScene", nullptr);
}
