#pragma once
#include "battle/game_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

// The tutorial battle's dialog and hints, all hidden until the dialog shows them: the dialog
// popup with the fairy who speaks it and its tap area, the four hints beside its lines and the
// throw-and-slide hint. No hint takes a touch, so the field plays on under them.
void buildTutorialPopups(engine::Scene& scene, engine::GameObject& canvas, GameManager& gm);
