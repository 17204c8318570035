#pragma once
#include "battle/game_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

// The popups around the battle's end and its pause, all hidden until shown: the result panel
// with its win and lose pages, the energy notice, the level-up popup, the notice that no video
// is ready and the pause menu that asks whether to leave the stage.
void buildResultPopups(engine::Scene& scene, engine::GameObject& canvas, GameManager& gm);
