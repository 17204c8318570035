#pragma once
#include "battle/actors/level_piece_builders.hpp"

// Makes the level files' projectile templates fly: each projectile of a template (the template
// itself, or each member of a group) gets its MonsterAttackScript from the file's numbers and a
// sensor body on the "projectile" layer, which meets the character and the floor.
void addProjectileBehaviour(LevelPieceBuilders& builders);
