#pragma once
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

class TouchControllerTask;

// The pieces of the quest screen's scene data, each placed on the canvas and wired to the
// controller's fields.
namespace quest_scene_parts {

// The daily and the weekly panel: titles, countdowns, quest rows and the weekly prize.
void buildQuestPanels(engine::Scene& scene, engine::GameObject& canvas, TouchControllerTask& task);
// The scrolled list of the 42 achievements under their location names.
void buildAchievementList(engine::Scene& scene, engine::GameObject& canvas,
                          TouchControllerTask& task);
// The buttons to the world map, status, shop and info screens.
void buildNavBar(engine::Scene& scene, engine::GameObject& canvas, TouchControllerTask& task);
// The reward popup, hidden: a dimmed backdrop, the title, the four reward boxes and OK.
void buildRewardPopup(engine::Scene& scene, engine::GameObject& canvas, TouchControllerTask& task);

}  // namespace quest_scene_parts
