#pragma once
#include "battle/actors/level_piece_builders.hpp"
#include "engine/core/game_object.hpp"

// Gives a brick object (tagged "brick", with its BrickData and picture) what it needs on the
// field: a collider the balls bounce off and the laser meets, the hit animation, and a
// BrickScript with the layout's numbers and the scene's brick effects.
void addBrickBehaviour(engine::GameObject& brick);

// Wraps the builders' "brick" kind so that every brick a layout places behaves as a brick.
void addBrickBuilder(LevelPieceBuilders& builders);
