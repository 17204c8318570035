#pragma once
#include "battle/actors/level_piece_builders.hpp"

// The piece builders of the real battle: the defaults, with each kind's behaviour added by the
// actors that give it.
LevelPieceBuilders battleActorBuilders();
