#pragma once
#include "engine/core/scene.hpp"

// Makes the battle scene's "Character" the target of the monsters' projectiles: its hit box on
// the "character" layer and its ShieldCharScript.
void addCharacterTarget(engine::Scene& scene);
