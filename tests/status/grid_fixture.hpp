#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "status/item_grid.hpp"
#include "status_fixture.hpp"
#include "support/tap_drawn.hpp"

// The status screen with helpers for its inventory grid, the item information and the files
// they change.
struct GridFixture : StatusFixture {
    void SetUp() override {
        StatusFixture::SetUp();
        prefs().setInt(PrefKeys::tutorialSeq, 5);
    }

    // The cells in the order they were made, which is the grid's order.
    std::vector<ItemGrid*> cells() {
        std::vector<ItemGrid*> found;
        for (const engine::ObjectRef& cell : host.scene().findObjectsWithTag(ItemGrid::kTag)) {
            found.push_back(cell->getComponent<ItemGrid>());
        }
        return found;
    }
    std::vector<int> cellIds() {
        std::vector<int> ids;
        for (ItemGrid* cell : cells()) ids.push_back(cell->id);
        return ids;
    }
    std::vector<int> cellItemIds() {
        std::vector<int> ids;
        for (ItemGrid* cell : cells()) ids.push_back(cell->itemId);
        return ids;
    }
    static std::string levelText(ItemGrid& cell) {
        return cell.gameObject().getComponentInChildren<engine::Text>(true)->text();
    }
    static bool infoBoxShown(ItemGrid& cell) { return scaledUp(cell.infoBox); }

    void tapAt(engine::GameObject& object) { tapDrawn(host, object); }
    void tapCell(std::size_t index) { tapAt(cells().at(index)->gameObject()); }
    // A cell's tap and then its info box's, which shows the item information.
    void openInfo(std::size_t index) {
        tapCell(index);
        tapAt(*cells().at(index)->infoBox);
    }
    void tapSlot(const std::string& slot) { host.tap("Canvas/Slots/Equiped" + slot + "Grade"); }
    void tapInfo(const std::string& button) { host.tap("Canvas/PopupInfo/Panel/" + button); }

    static std::vector<int> savedItemIds() {
        std::vector<int> ids;
        for (const ItemOwn& item : SaveSystem::LoadItemOwn().itemOwn) ids.push_back(item.itemId);
        return ids;
    }
    static std::vector<int> savedPositions() {
        std::vector<int> ids;
        for (const ItemOwn& item : SaveSystem::LoadItemOwn().itemOwn) ids.push_back(item.id);
        return ids;
    }
    // The catalogue ids of the worn items, in file order.
    static std::vector<int> wornItemIds() {
        std::vector<int> ids;
        for (const ItemOwn& item : SaveSystem::LoadItemOwn().itemOwn) {
            if (item.isEquip) ids.push_back(item.itemId);
        }
        return ids;
    }
    std::string itemFile() {
        return engine::readWholeFile(host.runtime().dataDir() / SaveSystem::kItemFile);
    }
    static int gold() { return SaveSystem::LoadPlayer().gold; }
    std::string picture(const EngineStatus::ImageRef& image) { return image->picture(); }
};
