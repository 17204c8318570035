/*
 * Shows and hides the set popup with a click, leaving `popup` untouched.
 */
#include "status/touch_controller_menu_status.hpp"

void TouchControllerMenuStatus::openPopUpSetView() {
    soundClick->play();
    show(popupUpSetView);
}

void TouchControllerMenuStatus::closePopUpSetView() {
    soundClick->play();
    hide(popupUpSetView);
}
