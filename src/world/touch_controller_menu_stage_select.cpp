/*
 * Looks up the map's controller once at the start and passes stage presses on to its selectCircle.
 */
#include "world/touch_controller_menu_stage_select.hpp"

#include "engine/core/scene.hpp"

void TouchControllerMenuStageSelect::onStart() {
    touchControllerMenuStage = scene().findObjectOfType<TouchControllerMenuStage>();
}

void TouchControllerMenuStageSelect::select(std::int32_t selStage, std::int32_t selLoc) {
    touchControllerMenuStage->selectCircle(selStage, selLoc);
}
