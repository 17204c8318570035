#pragma once
#include "battle/actors/battle_scene_slots.hpp"
#include "battle/actors/level_piece_builders.hpp"
#include "engine/core/scene.hpp"

// The templates the battle copies onto the field beside a level's layout, handed to the
// battle: the three chest bricks with their pictures per location, the Halloween pumpkin
// brick and pumpkin monster, and the sixteen rare monsters (tagged "monsterRare") with their
// announcement pictures. Monsters are made by the builders' "monster" kind, so they behave as
// every monster does.
void addBrickSideTemplates(engine::Scene& scene, BattleSceneSlots& battle,
                           const LevelPieceBuilders& builders);
