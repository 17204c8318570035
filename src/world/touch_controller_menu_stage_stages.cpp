/*
 * Takes a stage press from the map to the start of its battle. pressStage checks the tap and the
 * unlock rule, records the stage and its cost in the controller's fields and shows the
 * confirmation. toBattle then reads battleCost from there, charges the energy and starts the
 * curtain, so an OK depends on the last accepted press.
 */
#include <string>

#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/runtime.hpp"
#include "menu/popup_shown.hpp"
#include "menu/tap_guard.hpp"
#include "world/pop_up_confirm_stage.hpp"
#include "world/touch_controller_menu_stage.hpp"
#include "world/world_locations.hpp"

void TouchControllerMenuStage::selectCircle(std::int32_t selStage, std::int32_t selLoc) {
    // Stage 20 of location 6 gives 20 + 120 - 20 = 120.
    pressStage(selLoc, selStage, selStage + 20 * selLoc - 20, 2);
}

void TouchControllerMenuStage::pressStage(int location, int stageInLocation, int globalStage,
                                          int cost) {
    stage = location;
    if (!checkEligibleStageLevel(stageInLocation, location)) return;
    engine::Runtime::current().prefs().setInt(PrefKeys::selStage, stageInLocation);
    confirmedStage = globalStage;
    battleCost = cost;
    // A popup that already exists was set up for an earlier press, so it gets the new stage before
    // it reappears.
    if (isPopUpStageConfirm) {
        popupConfirmation->getComponent<popUpConfirmStage>()->setLocation(confirmedStage);
        setPopupShown(*popupConfirmation, true);
    } else {
        openPopupOnce(popupConfirmation, isPopUpStageConfirm, "stage confirmation");
    }
    popup = "popupConfirmation";
}

bool TouchControllerMenuStage::checkEligibleStageLevel(std::int32_t checkstage,
                                                       std::int32_t checklocation) {
    engine::logger().debug("check eligible, checkstage:{} checklocation:{}", checkstage,
                           checklocation);
    bool open = false;
    if (isTapNotScroll(posPrevContentY, contentY(), posContentDiff)) {
        StageData record = SaveSystem::LoadStage();
        if (checklocation == 1 && checkstage == 1) {
            open = true;
        } else if (checkstage == 1) {
            // The first stage of a location needs a star on the last stage of the location before:
            // location 3 looks at location 2.
            open = stageStars(record, checklocation - 1, kStagesPerLocation) >= 1;
        } else {
            open = stageStars(record, checklocation, checkstage - 1) >= 1;
        }
    }
    engine::logger().debug("checkResult:{}", open);
    return open;
}

void TouchControllerMenuStage::toBattle() {
    // Once the curtain closes towards the battle the entry is paid; a second OK pays nothing.
    if (leaving_) {
        engine::logger().debug("already on the way to the battle; this OK is ignored");
        return;
    }
    PlayerData player = SaveSystem::LoadPlayer();
    // Too little energy ends the call with the popup still open and nothing charged, unless energy
    // is free.
    if (player.energy < battleCost && !player.isFreeEnergy) return;
    if (!player.isFreeEnergy) {
        SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 0, 0, -battleCost, 0, false, false);
    }
    playClick();
    startRoutine("CloseLoadingToBattle", CloseLoadingToBattle());
}

void TouchControllerMenuStage::closePopupConfirmation() {
    popupConfirmation->setActive(false);
    popup = "no";
    playClick();
}
