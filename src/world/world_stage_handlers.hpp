#pragma once
#include <array>

#include "world/touch_controller_menu_stage.hpp"
#include "world/touch_controller_menu_stage_select.hpp"

// The press handlers of the 140 stage circles in global stage order, for binding the buttons:
// stages 1 to 80 on the controller, 81 to 140 on TouchControllerMenuStageSelect.
using StageHandler = void (TouchControllerMenuStage::*)();
using StageSelectHandler = void (TouchControllerMenuStageSelect::*)();

const std::array<StageHandler, 80>& stageHandlers();
const std::array<StageSelectHandler, 60>& stageSelectHandlers();
