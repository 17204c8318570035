/*
 * Turns the news pages and closes the popup; the page count lives on the controller, and closing
 * resets the controller's popup word so the back key stops targeting the news.
 */
#include "world/pop_up_news.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "menu/popup_shown.hpp"
#include "world/touch_controller_menu_stage.hpp"

void popUpNews::onStart() {
    tm = scene().findObjectOfType<TouchControllerMenuStage>();
}

void popUpNews::closePopupNews() {
    tm->audioClickButton->play();
    if (tm->newsCounter <= 0) {
        ++tm->newsCounter;
        popupNewsPage1->setActive(false);
        popupNewsPage2->setActive(true);
        return;
    }
    setPopupShown(*tm->popupNewsButton, false);
    tm->popup = "no";
}
