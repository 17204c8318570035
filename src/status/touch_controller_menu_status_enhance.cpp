/*
 * Opens and closes the enhancement panel and guards the way to its confirmation. Opening sets
 * `isEnhanceOpen`, `popup` and the engine status's `isEnhanceScreen` together and has the item
 * cells adjust to the base item; `closeEnhance` undoes all of this. The enhancement itself is run
 * by the engine status once the player confirms.
 */
#include "data/save_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "status/inventory_position.hpp"
#include "status/item_grid.hpp"
#include "status/touch_controller_menu_status.hpp"

namespace {

template <class Fn>
void forEachCell(engine::Scene& scene, Fn&& fn) {
    for (const engine::ObjectRef& cell : scene.findObjectsWithTag(ItemGrid::kTag)) {
        // Tagged objects without an `ItemGrid` are skipped.
        if (auto* grid = cell->getComponent<ItemGrid>()) fn(*grid);
    }
}

}  // namespace

void TouchControllerMenuStatus::newOpenEnhance() {
    soundClick->play();
    if (isEnhanceOpen) {
        closeEnhance();
        return;
    }
    show(newEnhancePopup);
    isEnhanceOpen = true;
    popup = "newEnhancePopup";
    engineStatus->isEnhanceScreen = true;
    engineStatus->setEnhanceBaseImage();
    engineStatus->popupInfoWithIDClosed();
    ItemData inventory = SaveSystem::LoadItemOwn();
    // Read after the item information was closed, so `popupInfoWithIDClosed` must leave
    // `selectedIndex` in place. The cells get the item's id, not its position in the inventory.
    std::int32_t baseItemId = inventoryEntry(inventory.itemOwn, engineStatus->selectedIndex).itemId;
    forEachCell(scene(), [&](ItemGrid& cell) { cell.disabledItemEnhance(baseItemId); });
}

// Its click plays also when another handler closes the panel through it.
void TouchControllerMenuStatus::newCloseEnhance() {
    soundClick->play();
    closeEnhance();
}

// Plays no click itself, so closing through the open button sounds only once.
void TouchControllerMenuStatus::closeEnhance() {
    hide(newEnhancePopup);
    isEnhanceOpen = false;
    popup = "no";
    engineStatus->isEnhanceScreen = false;
    forEachCell(scene(), [](ItemGrid& cell) { cell.clearItemEnhance(); });
}

void TouchControllerMenuStatus::removeEnhanceSelected2() {
    soundClick->play();
    engineStatus->removeEnhanceSelected(2);
}

void TouchControllerMenuStatus::removeEnhanceSelected3() {
    soundClick->play();
    engineStatus->removeEnhanceSelected(3);
}

// Gold equal to the price is not enough, and a +5 base cannot go higher.
void TouchControllerMenuStatus::enhanceExecuteCheck() {
    soundClick->play();
    PlayerData player = SaveSystem::LoadPlayer();
    ItemData inventory = SaveSystem::LoadItemOwn();
    EngineStatus& s = *engineStatus;
    // A negative id in slot 2 or 3 also refuses. At a price of 500, 500 gold is refused and 501
    // passes; a base at +4 still passes.
    if (s.EnhanceID2 < 0 || s.EnhanceID3 < 0 || s.EnhanceCost >= player.gold ||
        inventoryEntry(inventory.itemOwn, s.EnhanceID1).plusStat > 4) {
        return;
    }
    show(popupUpConfirmationEnhance);
    popup = "popupUpConfirmationEnhance";
}

// The panel is closed here, yet `popup` names it: the next back key runs the closing once more.
void TouchControllerMenuStatus::popupConfirmEnhanceOK() {
    soundClick->play();
    // Runs before the panel closes, because closing clears the cells and leaves the enhancement
    // screen.
    engineStatus->enhanceProcessExecute();
    newCloseEnhance();
    hide(popupUpConfirmationEnhance);
    popup = "newEnhancePopup";
}

void TouchControllerMenuStatus::popupConfirmEnhanceBack() {
    soundClick->play();
    hide(popupUpConfirmationEnhance);
    // The panel is still open behind the confirmation, so the back key must close it next.
    popup = "newEnhancePopup";
}
