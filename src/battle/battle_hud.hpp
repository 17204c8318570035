#pragma once
#include "battle/game_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

// The battle's heads-up display on the portrait canvas: the top bar with the pause button, the
// stage label and the gold earned; the ground strip's corners with the character level and HP
// on the left and the three card slots and the equipped shield and ball on the right.
void buildBattleHud(engine::Scene& scene, engine::GameObject& canvas, GameManager& gm);
