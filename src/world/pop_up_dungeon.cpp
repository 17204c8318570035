/*
 * Serves all five dungeon popups with one set of methods, which take their location, ad category,
 * free entry and popup field from the popup's table row. A paid entry stores the selection, raises
 * the quest counters, takes the energy and starts the curtain; a free entry goes through the two
 * ad engines in turn. The weekend list holds no entry logic and forwards each row to the
 * controller.
 */
#include "world/pop_up_dungeon.hpp"

#include "data/localization_data.hpp"
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/runtime.hpp"
#include "menu/popup_shown.hpp"
#include "services/fallback_ad_engine.hpp"
#include "services/primary_ad_engine.hpp"
#include "world/touch_controller_menu_stage.hpp"
#include "world/world_dungeons.hpp"

namespace {

engine::Preferences& prefs() {
    return engine::Runtime::current().prefs();
}

}  // namespace

// The index comes from the subclass constructors, 0 for Blaze to 4 for Metal, so the table rows
// must keep that order.
const DungeonRow& DungeonPopup::dungeon() const {
    return dungeonRows()[static_cast<std::size_t>(dungeonIndex_)];
}

void DungeonPopup::onStart() {
    tm = scene().findObjectOfType<TouchControllerMenuStage>();
    primaryAdEngine = scene().findObjectOfType<PrimaryAdEngine>();
    fallbackAdEngine = scene().findObjectOfType<FallbackAdEngine>();
    PlayerData player = SaveSystem::LoadPlayer();
    buttonDungeonBattle->setPicture(tm->buttonEnable);
    if (player.energy < kDungeonEntryCost) buttonDungeonBattle->setPicture(tm->buttonDisable);
    // Above kFreeDungeonLast the day's free entries are used up; requestFreeEntry makes the same
    // test on the current count.
    if (prefs().getInt(PrefKeys::countFreeDungeon) > kFreeDungeonLast) {
        buttonDungeonFree->setPicture(tm->buttonDisable);
    }
    if (player.isFreeEnergy) textCost->setText("Cost : 0");
}

void DungeonPopup::payEntry() {
    // One battle per curtain: a second press in its second would pay and count twice.
    if (tm->isLeaving()) {
        engine::logger().debug("already on the way to a battle; this entry is ignored");
        return;
    }
    PlayerData player = SaveSystem::LoadPlayer();
    if (player.energy < kDungeonEntryCost) return;
    prefs().setInt(PrefKeys::selStage, 1);
    // Must be set before the payment below, which takes its amount from battleCost.
    tm->battleCost = kDungeonEntryCost;
    prefs().setString(PrefKeys::selLocation, dungeon().locationKey);
    prefs().setInt(PrefKeys::dailyTotalDungeon, prefs().getInt(PrefKeys::dailyTotalDungeon) + 1);
    prefs().setInt(PrefKeys::weeklyTotalDungeon, prefs().getInt(PrefKeys::weeklyTotalDungeon) + 1);
    if (!player.isFreeEnergy) {
        SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 0, 0, -tm->battleCost, 0, false,
                                        false);
    }
    // Comes last, so the selection, the counters and the payment are stored before the way to the
    // battle begins.
    tm->beginCloseLoadingToBattle();
}

void DungeonPopup::requestFreeEntry() {
    PlayerData player = SaveSystem::LoadPlayer();
    if (prefs().getInt(PrefKeys::countFreeDungeon) > kFreeDungeonLast) return;
    // Both engines get the category first, since either of them may end up showing the video.
    primaryAdEngine->whereCategory = dungeon().adCategory;
    fallbackAdEngine->whereCategory = dungeon().adCategory;
    // A player with free ads gets the entry at once, through the member function named in the
    // dungeon's row.
    if (player.isFreeAds) {
        ((*tm).*dungeon().freeEntry)();
        return;
    }
    // A true result ends the request; the fallback is asked only after the primary returns false,
    // and the notice appears when both do.
    if (primaryAdEngine->ShowVideoRewardAd()) return;
    if (fallbackAdEngine->ShowVideoRewardAd()) return;
    tm->showWaitAds();
    tm->popup = "popupWaitAds";
}

void DungeonPopup::close() {
    // popupField is a pointer to a member of the controller, which lets one close() hide the right
    // popup for each dungeon.
    setPopupShown(*((*tm).*dungeon().popupField), false);
    tm->popup = "no";
    tm->audioClickButton->play();
}

void popUpWeekly::onStart() {
    tm = scene().findObjectOfType<TouchControllerMenuStage>();
    // Without the free-energy flag the cost texts keep what they already show.
    if (!SaveSystem::LoadPlayer().isFreeEnergy) return;
    const std::string free = LocalizationData::getText("cost") + ": 0";
    for (auto* text :
         {&textCostBlaze, &textCostBolt, &textCostGaia, &textCostLeviathan, &textCostMetal}) {
        (*text)->setText(free);
    }
}

void popUpWeekly::openPopupBlaze() {
    tm->selectDungeonBlaze();
}
void popUpWeekly::openPopupBolt() {
    tm->selectDungeonBolt();
}
void popUpWeekly::openPopupGaia() {
    tm->selectDungeonGaia();
}
void popUpWeekly::openPopupLevi() {
    tm->selectDungeonLevi();
}
void popUpWeekly::openPopupMetal() {
    tm->selectDungeonMetal();
}

void popUpWeekly::closePopupDungeonWeekend() {
    setPopupShown(*tm->popupDungeonWeekend, false);
    tm->popup = "no";
    tm->audioClickButton->play();
}
