/*
 * Changes which items are worn and sells unworn ones. Each operation loads the inventory, edits
 * the entry at `selectedIndex`, saves it, and then has the grid rebuilt before the panel is
 * redrawn, because the panel reads positions from the saved order. Equipping and replacing also
 * end with a set check that can open the set popup.
 */
#include <stdexcept>
#include <string>

#include "data/save_system.hpp"
#include "engine/platform/log.hpp"
#include "status/engine_status.hpp"
#include "status/inventory_position.hpp"
#include "status/populate_grid_item.hpp"

bool EngineStatus::equipSelectedItem() {
    ItemData inventory = SaveSystem::LoadItemOwn();
    ItemOwn& item = inventoryEntry(inventory.itemOwn, selectedIndex);
    // An item already worn counts as success and skips the saving. It also guarantees that the
    // entry unmarked below is a different one.
    if (item.isEquip) return true;
    if (item.type == "shield") {
        item.isEquip = true;
        inventoryEntry(inventory.itemOwn, idEquipShield).isEquip = false;
        idEquipShield = item.id;
    } else if (item.type == "ball") {
        engine::logger().debug("Equip Shield existing:{}, id selected index:{}", idEquipBall,
                               selectedIndex);
        item.isEquip = true;
        inventoryEntry(inventory.itemOwn, idEquipBall).isEquip = false;
        idEquipBall = item.id;
    } else if (item.type == "soul") {
        // Slot 1 fills before slot 2, and no worn soul is displaced here.
        if (idEquipSoul1 < 0) {
            item.isEquip = true;
            idEquipSoul1 = item.id;
        } else if (idEquipSoul2 < 0) {
            item.isEquip = true;
            idEquipSoul2 = item.id;
        } else {
            // Leaving before the save keeps the file unchanged; replacing a soul is a separate
            // call that names the slot.
            return false;
        }
    }
    SaveSystem::SaveItem(inventory.itemOwn);
    refreshAfterEquip();
    return true;
}

void EngineStatus::replaceEquipedSoul(Int soul) {
    if (soul != 1 && soul != 2) {
        throw std::invalid_argument("no soul slot " + std::to_string(soul));
    }
    ItemData inventory = SaveSystem::LoadItemOwn();
    inventoryEntry(inventory.itemOwn, selectedIndex).isEquip = true;
    // The slot ids are not updated here, since the redraw works them out again from the saved worn
    // flags.
    inventoryEntry(inventory.itemOwn, soul == 1 ? idEquipSoul1 : idEquipSoul2).isEquip = false;
    SaveSystem::SaveItem(inventory.itemOwn);
    refreshAfterEquip();
}

// The grid's rebuild re-sorts the file, so the panel's redraw after it finds the worn items at
// their new positions; soul 1 is the worn soul that sorts first.
void EngineStatus::refreshAfterEquip() {
    populateGridItem->Populate();
    newSetStatusInfo();
    popupInfoWithIDClosed();
    checkAndViewArmorSet(true);
}

void EngineStatus::sellProcessExecute() {
    ItemData inventory = SaveSystem::LoadItemOwn();
    // A worn item is never sold, so the sale changes neither the gold nor the file.
    if (inventoryEntry(inventory.itemOwn, selectedIndex).isEquip) return;
    // The gold is saved before the inventory, as every payment on this screen is.
    SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, sellPrice, 0, 0, 0, false, false);
    loadGameInfo->loadGameInfoData();
    inventory.itemOwn.removeAt(static_cast<std::size_t>(selectedIndex));
    Int position = 0;
    // Ids follow positions: after selling entry 2 of five, the former 3 and 4 become 2 and 3.
    for (ItemOwn& entry : inventory.itemOwn) entry.id = position++;
    SaveSystem::SaveItem(inventory.itemOwn);
    sellSuccessAudio->play();
    populateGridItem->Populate();
    newSetStatusInfo();
    popupInfoWithIDClosed();
}
