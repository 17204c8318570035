#include <optional>

#include "data/armor_set_table.hpp"
#include "data/item_master_data.hpp"
#include "data/save_system.hpp"
#include "menu/popup_shown.hpp"
#include "status/engine_status.hpp"
#include "status/inventory_position.hpp"

namespace {

// The catalogue id of the entry at a worn position; none for the -1 of an empty slot. A position
// past the end of the inventory throws, as every checked look-up does.
std::optional<int> wornId(ItemData& inventory, EngineStatus::Int position) {
    if (position < 0) return std::nullopt;
    return inventoryEntry(inventory.itemOwn, position).itemId;
}

}  // namespace

void EngineStatus::checkAndViewArmorSet(bool isChange) {
    newCharArmor->setPicture(ItemMasterData::getSetArmorSprite("base"));
    addedSetHP = 0;
    addedSetATK = 0;
    addedSetDEF = 0;
    addedSetSPD = 0;
    newCharArmor->setRaycastTarget(false);

    ItemData inventory = SaveSystem::LoadItemOwn();
    const ArmorSet* set =
        findArmorSet(wornId(inventory, idEquipShield), wornId(inventory, idEquipBall),
                     wornId(inventory, idEquipSoul1), wornId(inventory, idEquipSoul2));
    // With no set the popup keeps what it showed last, which is why the figure takes no tap.
    if (!set) return;

    std::string armor = ItemMasterData::getSetArmorSprite(set->key);
    newCharArmor->setPicture(armor);
    setViewArmor->setPicture(armor);
    setViewShield->setPicture(ItemMasterData::getItemSprite(set->pieces->shield, "icon"));
    setViewBall->setPicture(ItemMasterData::getItemSprite(set->pieces->ball, "icon"));
    setViewArmorName->setText(set->statusName);
    setViewArmorEffect->setText(inventoryEntry(inventory.itemOwn, idEquipShield).effect);
    addedSetHP = set->bonus.hp;
    addedSetATK = set->bonus.atk;
    addedSetDEF = set->bonus.def;
    addedSetSPD = set->bonus.spd;
    newCharArmor->setRaycastTarget(true);
    if (isChange) {
        setPopupShown(*popupUpSetView, true);
        enhanceSuccessAudio->play();
    }
}
