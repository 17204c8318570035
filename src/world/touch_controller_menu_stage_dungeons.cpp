/*
 * Serves the dungeon buttons of the map and the free dungeon entries. An opener picks a table row
 * and hands it to selectDungeon, which shows that row's popup. A free entry picks its row by the
 * same index and hands it to enterDungeonFree, which writes the choice to the preferences and
 * starts the curtain towards the battle.
 */
#include "data/pref_keys.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/runtime.hpp"
#include "world/touch_controller_menu_stage.hpp"
#include "world/world_dungeons.hpp"

namespace {

// The index is not range-checked. 0 to 4 mean Blaze, Bolt, Gaia, Levi and Metal for the openers
// and the free entries alike, so the table's order must match.
const DungeonRow& row(int index) {
    return dungeonRows()[static_cast<std::size_t>(index)];
}

}  // namespace

void TouchControllerMenuStage::selectDungeon(const DungeonRow& dungeon) {
    // If no popup could be made, the popup name stays as it was, while the click still sounds.
    if (openPopupOnce(this->*dungeon.popupField, this->*dungeon.createdFlag, dungeon.name)) {
        popup = dungeon.popupValue;
    }
    playClick();
}

void TouchControllerMenuStage::selectDungeonBlaze() {
    selectDungeon(row(0));
}
void TouchControllerMenuStage::selectDungeonBolt() {
    selectDungeon(row(1));
}
void TouchControllerMenuStage::selectDungeonGaia() {
    selectDungeon(row(2));
}
void TouchControllerMenuStage::selectDungeonLevi() {
    selectDungeon(row(3));
}
void TouchControllerMenuStage::selectDungeonMetal() {
    selectDungeon(row(4));
}
void TouchControllerMenuStage::selectDungeonWeekend() {
    selectDungeon(weekendRow());
}

void TouchControllerMenuStage::enterDungeonFree(const DungeonRow& dungeon) {
    // One battle per curtain: a second entry in its second would count a second free entry.
    if (leaving_) {
        engine::logger().debug("already on the way to a battle; this free entry is ignored");
        return;
    }
    engine::Preferences& prefs = engine::Runtime::current().prefs();
    // A free entry uses stage 1 of the dungeon.
    prefs.setInt(PrefKeys::selStage, 1);
    prefs.setString(PrefKeys::selLocation, dungeon.locationKey);
    prefs.setInt(PrefKeys::countFreeDungeon, prefs.getInt(PrefKeys::countFreeDungeon) + 1);
    beginCloseLoadingToBattle();
    engine::Runtime::current().analytics().send("adsClick",
                                                {{"type", "freeEnter"}, {"isFree", isFreeAds}});
}

void TouchControllerMenuStage::battleBlazeFreeAds() {
    enterDungeonFree(row(0));
}
void TouchControllerMenuStage::battleBoltFreeAds() {
    enterDungeonFree(row(1));
}
void TouchControllerMenuStage::battleGaiaFreeAds() {
    enterDungeonFree(row(2));
}
void TouchControllerMenuStage::battleLeviFreeAds() {
    enterDungeonFree(row(3));
}
void TouchControllerMenuStage::battleMetalFreeAds() {
    enterDungeonFree(row(4));
}

void TouchControllerMenuStage::beginCloseLoadingToBattle() {
    startRoutine("CloseLoadingToBattle", CloseLoadingToBattle());
}
