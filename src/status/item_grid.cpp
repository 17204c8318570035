/*
 * Passes taps on an inventory cell to EngineStatus and switches the cell's info box and
 * enhancement cover. The cell's id tells EngineStatus which item is meant, and isEnhanceScreen
 * decides whether a tap opens the info box or only picks a material.
 */
#include "status/item_grid.hpp"

#include "data/localization_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "status/engine_status.hpp"
#include "status/touch_controller_menu_status.hpp"

namespace {

void setShown(engine::GameObject& object, bool shown) {
    object.transform().setLocalScale(shown ? 1.0f : 0.0f);
}

}  // namespace

void ItemGrid::onCreate() {
    textInfo->setText(LocalizationData::getText("info"));
}

void ItemGrid::onStart() {
    engineStatus = scene().findObjectOfType<EngineStatus>();
    tms = scene().findObjectOfType<TouchControllerMenuStatus>();
}

void ItemGrid::selectItemGrid() {
    // Clears the boxes of all cells first, this one included, so at most one is open afterwards.
    for (const engine::ObjectRef& cell : scene().findObjectsWithTag(kTag)) {
        if (auto* grid = cell->getComponent<ItemGrid>()) grid->unSelectItemGrid();
    }
    engineStatus->newSetItemInfo(id, false);
    // With the enhancement panel open, newSetItemInfo has handled the tap as a material choice, so
    // no box follows.
    if (engineStatus->isEnhanceScreen) return;
    setShown(*infoBox, true);
}

void ItemGrid::unSelectItemGrid() {
    setShown(*infoBox, false);
}

void ItemGrid::selectItemGridInfo() {
    engineStatus->popupInfoWithID(id);
    tms->popup = "popupInfo";
}

void ItemGrid::selectItemGridInfoClosed() {
    engineStatus->popupInfoWithIDClosed();
}

void ItemGrid::clickDownItemGrid() {
    animatorItem->setBool("isSelected", true);
}

void ItemGrid::clickUpItemGrid() {
    animatorItem->setBool("isSelected", false);
}

void ItemGrid::disabledItemEnhance(std::int32_t selItemId) {
    setShown(*infoBox, false);
    // itemId is shared by copies, so id singles out the base. With the base at position 4, another
    // copy at position 7 is left uncovered.
    if (itemId == selItemId && id == engineStatus->selectedIndex) {
        showCover(selectedEnhance1);
    } else if (itemId == selItemId) {
        setShown(coverEnhance->gameObject(), false);
    } else {
        showCover(selectedEnhanceBase);
    }
}

void ItemGrid::setCoverItemEnhance2() {
    showCover(selectedEnhance2);
}

void ItemGrid::setCoverItemEnhance3() {
    showCover(selectedEnhance3);
}

void ItemGrid::clearItemEnhance() {
    setShown(*infoBox, false);
    setShown(coverEnhance->gameObject(), false);
}

void ItemGrid::showCover(const std::string& picture) {
    setShown(coverEnhance->gameObject(), true);
    coverEnhance->setPicture(picture);
}
