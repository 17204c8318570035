/*
 * Fills the quit prompt's texts on start, then either asks the runtime to quit or hides the prompt
 * and sets the controller's popup word to "no", the same two steps the back key takes here.
 */
#include "world/pop_up_quit.hpp"

#include "data/localization_data.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/runtime.hpp"
#include "menu/popup_shown.hpp"
#include "world/touch_controller_menu_stage.hpp"

void popupQuit::onStart() {
    tm = scene().findObjectOfType<TouchControllerMenuStage>();
    textQuitDesc->setText(LocalizationData::getText("confirmQuit"));
    textButtonOK->setText(LocalizationData::getText("ok"));
    textButtonBack->setText(LocalizationData::getText("back"));
}

void popupQuit::okQuitGame() {
    tm->audioClickButton->play();
    engine::Runtime::current().requestQuit();
}

void popupQuit::closePopupQuitGame() {
    tm->audioClickButton->play();
    setPopupShown(*tm->popupQuitGame, false);
    tm->popup = "no";
}
