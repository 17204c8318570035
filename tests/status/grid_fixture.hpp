#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/screen.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "status/item_grid.hpp"
#include "status_fixture.hpp"

// A tap through the real hit-testing at the object's centre, as a finger would make it: the
// grid's cells and their info boxes share their names, so they have no paths to tap by.
inline void tapObject(engine::TestHost& host, engine::GameObject& object) {
    engine::Vec2 at =
        engine::Screen::of(host.manager())
            .canvasToScreen(object.getComponent<engine::RectTransform>()->worldCenter());
    host.touch(at, engine::TouchPhase::Began);
    host.step();
    host.touch(at, engine::TouchPhase::Ended);
    host.step();
}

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

    void tapAt(engine::GameObject& object) { tapObject(host, object); }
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
