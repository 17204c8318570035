#pragma once
#include "battle/game_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

// The popups of the level flow, all hidden until the flow shows them: the level transition, the
// ability card choice, the rare-monster notice, the dungeon progress, the dungeon gear draft
// with its soul choice, and the tutorial's dialog and hints.
void buildLevelPopups(engine::Scene& scene, engine::GameObject& canvas, GameManager& gm);
