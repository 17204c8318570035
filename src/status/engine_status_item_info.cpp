#include <array>
#include <string>

#include "data/armor_set_table.hpp"
#include "data/item_master_data.hpp"
#include "data/item_stat_text.hpp"
#include "data/localization_data.hpp"
#include "data/save_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "menu/popup_shown.hpp"
#include "status/engine_status.hpp"
#include "status/inventory_position.hpp"
#include "status/item_grid.hpp"

namespace {

using Int = EngineStatus::Int;

struct GradePrice {
    const char* grade;
    Int gold;
};

// What a sale pays, by grade alone: neither the level nor the catalogue price counts.
constexpr std::array<GradePrice, 5> kSellPrices{
    {{"1", 100}, {"2", 500}, {"3", 1000}, {"4", 2000}, {"5", 5000}}};

const GradePrice* sellPriceOf(const std::string& grade) {
    for (const GradePrice& row : kSellPrices) {
        if (grade == row.grade) return &row;
    }
    return nullptr;
}

// A stat with its enhancement bonus; a stat the item lacks gets none.
Int enhanced(Int value, const char* stat, const ItemOwn& item) {
    return value > 0 ? value + SaveSystem::getStatusAddedPlus(stat, item.grade, item.plusStat)
                     : value;
}

// The picture of the armor set the item belongs to; blank for an item of no set.
std::string setPicture(Int itemId, const std::string& blank) {
    for (const ArmorSet& set : armorSetTable()) {
        if (!set.pieces) continue;
        const ArmorSetPieces& p = *set.pieces;
        if (p.shield == itemId || p.ball == itemId || p.souls[0] == itemId ||
            p.souls[1] == itemId) {
            return ItemMasterData::getSetArmorSprite(set.key);
        }
    }
    return blank;
}

// The item's own set-bonus text on one line.
std::string oneLine(std::string effect) {
    std::string joined;
    for (char c : effect) {
        if (c == '\n') {
            joined += ", ";
        } else {
            joined += c;
        }
    }
    return joined;
}

}  // namespace

void EngineStatus::newSetItemInfo(Int id, bool isEquip) {
    ItemData inventory = SaveSystem::LoadItemOwn();
    const ItemOwn& item = inventoryEntry(inventory.itemOwn, id);

    newInfoItem->setPicture(ItemMasterData::getItemSprite(item.itemId, "icon"));
    if (const std::string* frame = gradeFrame(item.grade)) newInfoGrade->setPicture(*frame);
    newInfoItemName->setText(item.name);
    newInfoItemStat->setText(
        itemStatText(enhanced(item.hpup, "hp", item), enhanced(item.atkup, "atk", item),
                     enhanced(item.defup, "def", item), enhanced(item.spdup, "spd", item)));
    previewSelectedArmorSet->setPicture(setPicture(item.itemId, blank));
    newInfoItemSetStat->setText(LocalizationData::getText("setBonuss") + "\n" +
                                oneLine(item.effect));
    emptyChangeTexts();
    newButtonSell->setPicture(ButtonEnabled);
    newButtonEquip->setPicture(ButtonEnabled);
    selectedIndex = id;

    if (isEquip) {
        newButtonSell->setPicture(ButtonDisabled);
        newButtonEquip->setPicture(ButtonDisabled);
        setPopupShown(*popupInfo, true);
        for (const engine::ObjectRef& cell : scene().findObjectsWithTag(ItemGrid::kTag)) {
            if (auto* grid = cell->getComponent<ItemGrid>()) grid->unSelectItemGrid();
        }
        recordSelection(item);
    } else if (isEnhanceScreen) {
        pickEnhanceMaterial(item);
    } else {
        compareWithWorn(item, id);
        recordSelection(item);
    }
}

void EngineStatus::recordSelection(const ItemOwn& item) {
    if (const std::string* frame = gradeFrame(item.grade)) enhanceBox1->setPicture(*frame);
    if (const GradePrice* price = sellPriceOf(item.grade)) sellPrice = price->gold;
    if (item.type == "ball") previewSelectedType->setPicture(typeBall);
    if (item.type == "shield") previewSelectedType->setPicture(typeShield);
    if (item.type == "soul") previewSelectedType->setPicture(typeSoul);
    enhanceItem1->setPicture(ItemMasterData::getItemSprite(item.itemId, "icon"));
    EnhanceID1 = item.id;
    EnhanceID2 = -1;
    EnhanceID3 = -1;
    EnhanceBaseItemId = item.itemId;
    sellPriceText->setText(LocalizationData::getText("earningSell") + " " +
                           std::to_string(sellPrice) + " " + LocalizationData::getText("gold"));
    buttonSell->setPicture(item.isEquip ? ButtonDisabled : ButtonEnabled);
    closeSignItem2->setPicture(blank);
    closeSignItem3->setPicture(blank);
}

void EngineStatus::popupInfoWithID(Int) {
    setPopupShown(*popupInfo, true);
}

void EngineStatus::popupInfoWithIDClosed() {
    setPopupShown(*popupInfo, false);
}

// An empty soul slot holds -1 and opens nothing, so it writes no field either. While the
// enhancement panel is open a slot takes no tap: recording a worn item as the base then would
// keep the price the panel computed for the base before.
void EngineStatus::newSelectEquipedShield() {
    if (!isEnhanceScreen) newSetItemInfo(idEquipShield, true);
}

void EngineStatus::newSelectEquipedBall() {
    if (!isEnhanceScreen) newSetItemInfo(idEquipBall, true);
}

void EngineStatus::newSelectEquipedSoul1() {
    if (!isEnhanceScreen && idEquipSoul1 >= 0) newSetItemInfo(idEquipSoul1, true);
}

void EngineStatus::newSelectEquipedSoul2() {
    if (!isEnhanceScreen && idEquipSoul2 >= 0) newSetItemInfo(idEquipSoul2, true);
}
