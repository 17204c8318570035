#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "data/armor_set.hpp"
#include "data/item_master_data.hpp"
#include "grid_fixture.hpp"

// The status screen with helpers that dress the character in chosen pieces, find an entry's
// inventory position once the screen has sorted the item file and tap that entry's cell.
struct ArmorSetFixture : GridFixture {
    // Takes off everything worn and wears the pieces (catalogue ids), all at one level, in the
    // order given: of two souls of one grade the first given fills soul slot 1.
    static void wearOnly(const std::vector<int>& pieces, int plusStat = 0) {
        editItems([](SaveList<ItemOwn>& items) {
            for (ItemOwn& item : items) item.isEquip = false;
        });
        for (int id : pieces) grant(id, plusStat, true);
    }
    // The position of the first entry of a catalogue id, worn or not, in the saved inventory.
    static int positionOf(int itemId, bool worn = false, int plusStat = 0) {
        ItemData items = SaveSystem::LoadItemOwn();
        for (const ItemOwn& item : items.itemOwn) {
            if (item.itemId == itemId && item.isEquip == worn && item.plusStat == plusStat) {
                return item.id;
            }
        }
        ADD_FAILURE() << "no entry of item " << itemId;
        return -1;
    }
    // A tap on the cell of the entry at an inventory position, which prepares its information.
    void tapCellAt(int position) {
        for (ItemGrid* cell : cells()) {
            if (cell->id == position) return tapAt(cell->gameObject());
        }
        ADD_FAILURE() << "no cell at position " << position;
    }
    // The cell's tap, its info box and the equip button.
    void equipAt(int position) {
        tapCellAt(position);
        for (ItemGrid* cell : cells()) {
            if (cell->id == position) tapAt(*cell->infoBox);
        }
        tapInfo("EquipButton");
    }
    static std::string armor(const std::string& key) {
        return ItemMasterData::getSetArmorSprite(key);
    }
    StatBonus setBonus() {
        return {status().addedSetHP, status().addedSetATK, status().addedSetDEF,
                status().addedSetSPD};
    }
    int successSounds() { return playsOn("Status/SuccessSound"); }
    bool figureTakesTaps() { return status().newCharArmor->raycastTarget(); }
};

inline std::ostream& operator<<(std::ostream& out, const StatBonus& b) {
    return out << "{" << b.hp << ", " << b.atk << ", " << b.def << ", " << b.spd << "}";
}
