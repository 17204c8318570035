/*
 * Looks up the scene's menu controller at start and forwards the weekend press to it.
 */
#include "world/banner_markers.hpp"

#include "engine/core/scene.hpp"
#include "world/touch_controller_menu_stage.hpp"

void bannerWeekly::onStart() {
    tm = scene().findObjectOfType<TouchControllerMenuStage>();
}

void bannerWeekly::selectDungeonWeekend() {
    tm->selectDungeonWeekend();
}
