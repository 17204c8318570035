/*
 * Opens and closes the list of items a chest can give and the four set lists reached from it. Each
 * button method goes through showList, differing in the object it shows or hides and in the name
 * it leaves in popup for the back key.
 */
#include "menu/popup_shown.hpp"
#include "shop/touch_controller_menu_shop.hpp"

// The four set lists share the name popupDetailSet while open. Closing one puts
// popupListItemReceived back, so the next back press acts on the item list; closing that one
// leaves "no".
void TouchControllerMenuShop::showList(engine::ObjectRef& list, bool shown,
                                       const char* popupAfter) {
    audioClick->play();
    setPopupShown(*list, shown);
    popup = popupAfter;
}

void TouchControllerMenuShop::openPopupListItemReceivedChance() {
    showList(popupListItemReceived, true, "popupListItemReceived");
}

void TouchControllerMenuShop::closePopupListItemReceivedChance() {
    showList(popupListItemReceived, false, "no");
}

void TouchControllerMenuShop::openPopupListSetUR() {
    showList(popupListSetUR, true, "popupDetailSet");
}

void TouchControllerMenuShop::closePopupListSetUR() {
    showList(popupListSetUR, false, "popupListItemReceived");
}

void TouchControllerMenuShop::openPopupListSetSR() {
    showList(popupListSetSR, true, "popupDetailSet");
}

void TouchControllerMenuShop::closePopupListSetSR() {
    showList(popupListSetSR, false, "popupListItemReceived");
}

void TouchControllerMenuShop::openPopupListSetR() {
    showList(popupListSetR, true, "popupDetailSet");
}

void TouchControllerMenuShop::closePopupListSetR() {
    showList(popupListSetR, false, "popupListItemReceived");
}

void TouchControllerMenuShop::openPopupListSetUC() {
    showList(popupListSetUC, true, "popupDetailSet");
}

void TouchControllerMenuShop::closePopupListSetUC() {
    showList(popupListSetUC, false, "popupListItemReceived");
}
