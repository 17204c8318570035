/*
 * Rebuilds the inventory grid from the saved items. Populate removes the old cells, sorts and
 * loads the inventory, sizes the scrolling content, then places and fills a cell for each unworn
 * item. Each cell's ItemGrid receives the item's id, which later taps use as an inventory
 * position, so the grid must be rebuilt when positions change.
 */
#include "status/populate_grid_item.hpp"

#include <algorithm>
#include <string>

#include "data/item_master_data.hpp"
#include "data/save_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "status/item_grid.hpp"

void PopulateGridItem::onStart() {
    Populate();
}

// Null for an unknown grade; Populate then leaves the template's picture in place.
const std::string* PopulateGridItem::background(const std::string& grade) const {
    if (grade == "1") return &BGGradeC;
    if (grade == "2") return &BGGradeUC;
    if (grade == "3") return &BGGradeR;
    if (grade == "4") return &BGGradeSR;
    if (grade == "5") return &BGGradeUR;
    return nullptr;
}

const std::string* PopulateGridItem::typeBadge(const std::string& type) const {
    if (type == "ball") return &typeBall;
    if (type == "shield") return &typeShield;
    if (type == "soul") return &typeSoul;
    return nullptr;
}

void PopulateGridItem::Populate() {
    for (const engine::ObjectRef& cell : scene().findObjectsWithTag(ItemGrid::kTag)) {
        scene().destroy(*cell);
    }
    // Sorted before loading, so the ids copied into the cells belong to the new order.
    SaveSystem::sortItemDefault();
    ItemData inventory = SaveSystem::LoadItemOwn();

    auto* content = gameObject().getComponent<engine::RectTransform>();
    int unworn = static_cast<int>(std::count_if(inventory.itemOwn.begin(), inventory.itemOwn.end(),
                                                [](const ItemOwn& i) { return !i.isEquip; }));
    // Rounds up: 11 unworn items give (11 + 4) / 5 = 3 rows.
    int rows = (unworn + kColumns - 1) / kColumns;
    // The content grows with the rows, never below the view, so the list scrolls only when
    // it is longer than the view.
    float view = gameObject().parent()->getComponent<engine::RectTransform>()->size().y;
    // Three rows need 3 * 134 + 10 = 412; the 10 is a margin of 5 above and below.
    float height = std::max(view, static_cast<float>(rows) * kCellPitch + 10);
    content->setSize({content->size().x, height});
    // Returns only after the resize, so an emptied inventory does not keep its old scroll height.
    if (inventory.itemOwn.empty()) return;

    // Counts cells made, not items read, so worn items leave no gaps.
    int index = 0;
    for (const ItemOwn& item : inventory.itemOwn) {
        if (item.isEquip) continue;
        engine::GameObject& cell = scene().instantiate(*cellTemplate, {0, 0, 0}, &gameObject());
        float column = static_cast<float>(index % kColumns);
        float row = static_cast<float>(index / kColumns);
        // Columns 0 to 4 are centred on 0, from -268 to 268. At height 412 the rows sit at 134, 0
        // and -134.
        cell.getComponent<engine::RectTransform>()->setAnchoredPosition(
            {(column - (kColumns - 1) / 2.0f) * kCellPitch,
             height / 2 - 5 - kCellPitch / 2 - row * kCellPitch});
        ++index;

        // The cell's parts by position: background, icon and type badge, then the level text.
        std::vector<engine::Image*> images = cell.getComponentsInChildren<engine::Image>(true);
        // The at() calls throw if the template has fewer than three images.
        if (const std::string* bg = background(item.grade)) images.at(0)->setPicture(*bg);
        images.at(1)->setPicture(ItemMasterData::getItemSprite(item.itemId, "icon"));
        if (const std::string* badge = typeBadge(item.type)) images.at(2)->setPicture(*badge);
        cell.getComponentInChildren<engine::Text>(true)->setText(
            item.plusStat > 0 ? "+" + std::to_string(item.plusStat) : "");
        auto* grid = cell.getComponent<ItemGrid>();
        grid->id = item.id;
        grid->itemId = item.itemId;
    }
}
