#pragma once
#include "engine/core/scene.hpp"

class TouchControllerMenuStage;
class TouchControllerMenuStageSelect;
class EngineStage;

// The pieces of the world map's scene data, each built onto the canvas and wired to the
// controller by world_scene.cpp.
namespace world_scene_parts {

// The scrolling map: bands, road, stage circles with their stars, location markers, cloud cover.
void buildMap(engine::Scene& scene, engine::GameObject& canvas, TouchControllerMenuStage& tm,
              TouchControllerMenuStageSelect& select, EngineStage& display);
// The fixed parts over the map: location title and stars, corner buttons, day banners, the
// Halloween button, the navigation bar and the tutorial panel.
void buildHud(engine::Scene& scene, engine::GameObject& canvas, TouchControllerMenuStage& tm);
// The popup templates the controller makes its popups and prompts from.
void buildTemplates(engine::Scene& scene, TouchControllerMenuStage& tm);

}  // namespace world_scene_parts
