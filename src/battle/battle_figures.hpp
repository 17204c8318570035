#pragma once
#include "battle/game_manager.hpp"
#include "engine/core/scene.hpp"

// The battle field's figures that the controller dresses: the character with its armor, the
// paddle's shield, the main and shadow balls, the houses behind the character and the bubbles
// of the sea dungeon. The field's actors give these objects their behaviour.
void buildBattleFigures(engine::Scene& scene, GameManager& gm);
