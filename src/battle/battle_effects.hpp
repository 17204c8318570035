#pragma once
#include "battle/game_manager.hpp"
#include "engine/core/scene.hpp"

// The battle's floating numbers, skill icons and camera shake as scene data: the painted
// number, miss and skill pictures given to the controller, the DamageSprite store with its 255
// number pictures, the damageBox and skillIcon templates with the icons' spawn point, and the
// shake component on the camera.
void buildBattleEffects(engine::Scene& scene, GameManager& gm);
