/*
 * Raises a base item by one level in exchange for gold and two unworn entries of the same
 * catalogue item. Preparing the panel fixes the price and the gain text, grid taps then put
 * positions into `EnhanceID2` and `EnhanceID3`, and the execution checks everything again against
 * freshly loaded saves. The three ids are inventory positions, so they hold only until entries are
 * removed or reordered. Picking and removing a material both repaint the grid's covers, and the
 * enhance button's look follows the same conditions as the final check.
 */
#include <array>
#include <set>
#include <string>

#include "data/item_master_data.hpp"
#include "data/localization_data.hpp"
#include "data/save_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/log.hpp"
#include "status/engine_status.hpp"
#include "status/inventory_position.hpp"
#include "status/item_grid.hpp"
#include "status/populate_grid_item.hpp"

namespace {

using Int = EngineStatus::Int;

// The checks written as `<= 4` and `> 4` further down express this same limit, so they have to
// change together with it.
constexpr Int kTopLevel = 5;

struct GradeFactor {
    const char* grade;
    Int gold;
};

// The price of a level is (current level + 1) times the factor of the base's grade.
constexpr std::array<GradeFactor, 5> kEnhanceFactors{
    {{"1", 1000}, {"2", 2000}, {"3", 5000}, {"4", 10000}, {"5", 25000}}};

// An item that was never raised gets an empty text instead of "+0".
std::string levelText(Int plusStat) {
    return plusStat >= 1 ? "+" + std::to_string(plusStat) : "";
}

// What the base's next level adds to each stat the item has, one line a stat; a base at the top
// level has no next level and gains nothing.
std::string nextLevelGain(const ItemOwn& base) {
    struct Stat {
        const char* key;
        const char* line;
        Int value;
        const char* end;
    };
    const Stat stats[] = {{"hp", "HP +", base.hpup, "\n"},
                          {"atk", "ATK +", base.atkup, "\n"},
                          {"def", "DEF +", base.defup, "\n"},
                          {"spd", "SPD +", base.spdup, ""}};
    std::string text;
    for (const Stat& s : stats) {
        if (s.value == 0) continue;
        Int gain = 0;
        // The table gives the whole addition at a level, so one step is the difference of two
        // neighbours: going from 2 to 3 gains the value at 3 minus the value at 2. The guard keeps
        // a base at level 5 from asking for level 6; its lines then read +0.
        if (base.plusStat < kTopLevel) {
            gain = SaveSystem::getStatusAddedPlus(s.key, base.grade, base.plusStat + 1) -
                   SaveSystem::getStatusAddedPlus(s.key, base.grade, base.plusStat);
        }
        text += s.line + std::to_string(gain) + s.end;
    }
    return text;
}

// Tagged objects without an `ItemGrid` are skipped. The pointers are borrowed from the scene's
// objects, so use them at once and do not keep them.
std::vector<ItemGrid*> gridCells(engine::Scene& scene) {
    std::vector<ItemGrid*> cells;
    for (const engine::ObjectRef& cell : scene.findObjectsWithTag(ItemGrid::kTag)) {
        if (auto* grid = cell->getComponent<ItemGrid>()) cells.push_back(grid);
    }
    return cells;
}

}  // namespace

// `EnhanceID1` must already hold a valid position. Only the pictures and texts of the material
// boxes are cleared here; `EnhanceID2` and `EnhanceID3` keep their values, so a caller that wants
// empty boxes resets them itself.
void EngineStatus::setEnhanceBaseImage() {
    isEnhanceScreen = true;
    enhanceBox2->setPicture(itemBoxTemplateBase);
    enhanceBox3->setPicture(itemBoxTemplateBase);
    enhanceItem2->setPicture(blank);
    enhanceItem3->setPicture(blank);
    enhanceEffect->setText("");
    engine::logger().debug("Enhance ID1---:{}", EnhanceID1);

    ItemData inventory = SaveSystem::LoadItemOwn();
    const ItemOwn& base = inventoryEntry(inventory.itemOwn, EnhanceID1);
    enhanceEffect->setText(nextLevelGain(base));
    for (const GradeFactor& row : kEnhanceFactors) {
        // A base of grade "3" at level 2 costs (2 + 1) * 5000 = 15000. The result stays in
        // `EnhanceCost`, which the button's look, the final check and the payment all read.
        if (base.grade == row.grade) EnhanceCost = (base.plusStat + 1) * row.gold;
    }
    enhanceCostText->setText(std::to_string(EnhanceCost));
    enhanceCostConfirmationText->setText(LocalizationData::getText("costEnhance") + " " +
                                         std::to_string(EnhanceCost) + " " +
                                         LocalizationData::getText("gold"));
    plusStatEnhance1->setText(levelText(base.plusStat));
    plusStatEnhance2->setText("");
    plusStatEnhance3->setText("");
}

void EngineStatus::newSetImageEnhanceNumber() {
    if (!isEnhanceScreen) return;
    engine::logger().debug("EnhanceID2:{} EnhanceID3:{}", EnhanceID2, EnhanceID3);
    ItemData inventory = SaveSystem::LoadItemOwn();
    // Only pictures change here: a cover stays shown or hidden as the panel's opening left it,
    // so a material given back keeps a shown, blank cover and looks free.
    for (ItemGrid* cell : gridCells(scene())) {
        const ItemOwn& entry = inventoryEntry(inventory.itemOwn, cell->id);
        // Later pictures override earlier ones: first blank, then the cover for an entry that is
        // worn or another item, last the mark of the base or a chosen material. The base needs
        // that order, because it may itself be worn and must still show its own mark.
        cell->coverEnhance->setPicture(blank);
        if (entry.itemId != EnhanceBaseItemId || entry.isEquip) {
            cell->coverEnhance->setPicture(showEnhanceNumberblank);
        }
        if (cell->id == EnhanceID1) {
            cell->coverEnhance->setPicture(showEnhanceNumber1);
        } else if (cell->id == EnhanceID2) {
            engine::logger().debug("EnhanceID2:{}", cell->id);
            cell->setCoverItemEnhance2();
        } else if (cell->id == EnhanceID3) {
            engine::logger().debug("EnhanceID3:{}", cell->id);
            cell->setCoverItemEnhance3();
        }
    }
}

void EngineStatus::pickEnhanceMaterial(const ItemOwn& item) {
    engine::logger().debug("select when enhance 1");
    // A second tap on the base or on a chosen material does nothing, so one entry cannot fill two
    // boxes.
    if (item.id == EnhanceID1 || item.id == EnhanceID2 || item.id == EnhanceID3) return;
    engine::logger().debug("select when enhance 2");
    if (item.itemId == EnhanceBaseItemId) {
        engine::logger().debug("select when enhance 3");
        struct Box {
            Int EngineStatus::*position;
            ImageRef EngineStatus::*item;
            ImageRef EngineStatus::*frame;
            ImageRef EngineStatus::*closeSign;
            TextRef EngineStatus::*plus;
        };
        const Box boxes[] = {
            {&EngineStatus::EnhanceID2, &EngineStatus::enhanceItem2, &EngineStatus::enhanceBox2,
             &EngineStatus::closeSignItem2, &EngineStatus::plusStatEnhance2},
            {&EngineStatus::EnhanceID3, &EngineStatus::enhanceItem3, &EngineStatus::enhanceBox3,
             &EngineStatus::closeSignItem3, &EngineStatus::plusStatEnhance3}};
        for (const Box& box : boxes) {
            // The first empty box takes the item and the loop stops there. With both boxes full,
            // or for a worn item, neither box changes.
            if (this->*box.position >= 0 || item.isEquip) continue;
            // The stored position comes from the selection and not from `item`, so the tapped item
            // must have been recorded as the selection before this runs.
            this->*box.position = selectedIndex;
            (this->*box.item)->setPicture(ItemMasterData::getItemSprite(item.itemId, "icon"));
            if (const std::string* frame = gradeFrame(item.grade)) {
                (this->*box.frame)->setPicture(*frame);
            }
            (this->*box.closeSign)->setPicture(closeSign);
            (this->*box.plus)->setText(levelText(item.plusStat));
            break;
        }
    }
    engine::logger().debug("select when enhance 4");
    newSetImageEnhanceNumber();
    ItemData inventory = SaveSystem::LoadItemOwn();
    Int gold = SaveSystem::LoadPlayer().gold;
    // The gold must exceed the price: at a price of 15000, exactly 15000 is not enough. This
    // branch only ever enables the button; removing a material is what disables it.
    if (EnhanceCost < gold && inventoryEntry(inventory.itemOwn, EnhanceID1).plusStat <= 4 &&
        EnhanceID2 >= 0 && EnhanceID3 >= 0) {
        buttonEnhance->setPicture(ButtonEnabled);
    }
    engine::logger().debug("select when enhance 5");
}

void EngineStatus::emptyMaterialBox(Int offerNumber) {
    bool second = offerNumber == 2;
    (second ? enhanceBox2 : enhanceBox3)->setPicture(itemBoxTemplateBase);
    (second ? enhanceItem2 : enhanceItem3)->setPicture(blank);
    (second ? closeSignItem2 : closeSignItem3)->setPicture(blank);
    (second ? plusStatEnhance2 : plusStatEnhance3)->setText("");
}

void EngineStatus::removeEnhanceSelected(Int offerNumber) {
    // The id is reset before the covers are repainted, otherwise the freed cell would keep its
    // material mark. Any other number changes no box and just repaints.
    if (offerNumber == 2 || offerNumber == 3) {
        emptyMaterialBox(offerNumber);
        buttonEnhance->setPicture(ButtonDisabled);
        (offerNumber == 2 ? EnhanceID2 : EnhanceID3) = -1;
    }
    newSetImageEnhanceNumber();
}

std::string EngineStatus::enhancementRefusal(SaveList<ItemOwn>& inventory, Int gold) {
    // A set drops duplicates, so fewer than three members means that a position repeats or that
    // both materials are still -1. A single -1 passes here and fails the range check next.
    std::set<Int> positions{EnhanceID1, EnhanceID2, EnhanceID3};
    if (positions.size() < 3) return "the base and its two materials are not three entries";
    // This has to come before the look-ups below, which cast the positions to an unsigned index.
    for (Int position : positions) {
        if (position < 0 || position >= static_cast<Int>(inventory.size())) {
            return "position " + std::to_string(position) + " is outside the inventory";
        }
    }
    for (Int position : {EnhanceID2, EnhanceID3}) {
        const ItemOwn& material = inventory[static_cast<std::size_t>(position)];
        if (material.isEquip) return "material " + std::to_string(position) + " is worn";
        if (material.itemId != EnhanceBaseItemId) {
            return "material " + std::to_string(position) + " is another item";
        }
    }
    if (inventory[static_cast<std::size_t>(EnhanceID1)].plusStat > 4) {
        return "the base is at its top level";
    }
    if (gold <= EnhanceCost) return "the gold does not exceed the price";
    return "";
}

void EngineStatus::enhanceProcessExecute() {
    // Everything is checked before the price is paid, so a stale position or a worn material
    // costs nothing.
    ItemData inventory = SaveSystem::LoadItemOwn();
    std::string refusal = enhancementRefusal(inventory.itemOwn, SaveSystem::LoadPlayer().gold);
    if (!refusal.empty()) {
        engine::logger().warn("enhancement refused, nothing paid: {}", refusal);
        return;
    }
    // The level is raised while `EnhanceID1` still matches the loaded order, before any removal
    // shifts it.
    inventoryEntry(inventory.itemOwn, EnhanceID1).plusStat += 1;
    Int base = EnhanceID1;
    Int material3 = EnhanceID3;
    // Removing the first material moves later entries down by one. With base 7 and materials 3 and
    // 5, position 3 goes first and the other material is then found at 4.
    if (EnhanceID2 < material3) --material3;
    inventory.itemOwn.removeAt(static_cast<std::size_t>(EnhanceID2));
    inventory.itemOwn.removeAt(static_cast<std::size_t>(material3));
    for (Int removed : {EnhanceID2, EnhanceID3}) {
        // The comparison uses the base's old position, which is why the new one is built in a
        // local: in the same example 7 drops to 5, one for each material in front of it.
        if (removed < EnhanceID1) --base;
    }
    EnhanceID1 = base;
    Int position = 0;
    // Ids equal positions, so the gaps left by the materials are closed before saving.
    for (ItemOwn& entry : inventory.itemOwn) entry.id = position++;
    // The raised item is saved before the gold is taken: an item file that cannot be written
    // then costs the player nothing.
    SaveSystem::SaveItem(inventory.itemOwn);
    SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, -EnhanceCost, 0, 0, 0, false, false);
    loadGameInfo->loadGameInfoData();

    emptyMaterialBox(2);
    emptyMaterialBox(3);
    plusStatEnhance1->setText(levelText(inventoryEntry(inventory.itemOwn, EnhanceID1).plusStat));
    EnhanceID2 = -1;
    EnhanceID3 = -1;

    newSetStatusInfo();
    populateGridItem->Populate();
    setEnhanceBaseImage();
    // The old selection was a position in the longer list and may now name another entry.
    selectedIndex = 0;
    enhanceSuccessAudio->play();
}
