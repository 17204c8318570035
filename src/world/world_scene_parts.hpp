#pragma once
#include "engine/core/scene.hpp"
#include "engine/render/geometry.hpp"

class TouchControllerMenuStage;
class TouchControllerMenuStageSelect;
class EngineStage;

// The pieces of the world map's scene data, each built onto the canvas and wired to the
// controller by world_scene.cpp.
namespace world_scene_parts {

// The scrolling map: bands, road, stage circles with their stars, location markers, cloud cover,
// and the tutorial panel that points at the first stage.
void buildMap(engine::Scene& scene, engine::GameObject& canvas, TouchControllerMenuStage& tm,
              TouchControllerMenuStageSelect& select, EngineStage& display);
// The fixed parts over the map: location title and stars, corner buttons, day banners, the
// Halloween button and the navigation bar.
void buildHud(engine::Scene& scene, engine::GameObject& canvas, TouchControllerMenuStage& tm);
// The popup templates the controller makes its popups and prompts from.
void buildTemplates(engine::Scene& scene, TouchControllerMenuStage& tm);
// A pointing glove that bobs towards what it points at; `degrees` turns the finger from up.
engine::GameObject& pointer(engine::Scene& scene, engine::GameObject& parent, engine::Vec2 at,
                            float degrees, engine::Vec2 towards);

}  // namespace world_scene_parts
