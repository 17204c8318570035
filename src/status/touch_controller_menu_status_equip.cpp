/*
 * Handles equipping and selling from the item information. The engine status does the work on the
 * item; these handlers add the click, open the soul choice or the sell confirmation when the
 * player must decide, and hide it afterwards.
 */
#include "data/save_system.hpp"
#include "status/inventory_position.hpp"
#include "status/touch_controller_menu_status.hpp"

void TouchControllerMenuStatus::equipItem() {
    soundClick->play();
    // A false result means the player must first choose which of the two worn souls to replace.
    if (!engineStatus->equipSelectedItem()) show(popupUpChoiceSoul);
}

void TouchControllerMenuStatus::chooseEquipedSoul1() {
    soundClick->play();
    engineStatus->replaceEquipedSoul(1);
    hide(popupUpChoiceSoul);
}

void TouchControllerMenuStatus::chooseEquipedSoul2() {
    soundClick->play();
    engineStatus->replaceEquipedSoul(2);
    hide(popupUpChoiceSoul);
}

void TouchControllerMenuStatus::closePopupChoiceSoul() {
    soundClick->play();
    hide(popupUpChoiceSoul);
    // Cancelling replaces nothing, but the status display is still refreshed.
    engineStatus->newSetStatusInfo();
}

void TouchControllerMenuStatus::openPopupSellItem() {
    soundClick->play();
    ItemData inventory = SaveSystem::LoadItemOwn();
    // A worn item gets no confirmation, and `popup` keeps its name.
    if (inventoryEntry(inventory.itemOwn, engineStatus->selectedIndex).isEquip) return;
    show(popupUpConfirmationSell);
    popup = "popupUpConfirmationSell";
}

// Neither closing writes `popup`: after a sale it still names the confirmation, so the back key
// steps through two closed popups before it leaves.
void TouchControllerMenuStatus::closePopupSellItem() {
    soundClick->play();
    hide(popupUpConfirmationSell);
}

void TouchControllerMenuStatus::popupConfirmSellOK() {
    soundClick->play();
    engineStatus->sellProcessExecute();
    hide(popupUpConfirmationSell);
}
