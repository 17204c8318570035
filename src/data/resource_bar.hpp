#pragma once
#include "data/load_game_info.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

// The scene data of the resource bar that every menu screen places at the top of its canvas: a
// strip with gold, gems and energy (with the time to the next unit) on dark pills, and a round
// plus that opens the shop. Called while the screen's scene is being built, so that the bar's
// creation hook finds it complete.
//
// Objects, under the canvas root: "ResourceBar" (the strip and the LoadGameInfo), its children
// "Gold/Value", "Gem/Value", "Energy/Value", "Energy/Timer" and the button "Shop".
LoadGameInfo& buildResourceBar(engine::Scene& scene, engine::GameObject& canvasRoot);
