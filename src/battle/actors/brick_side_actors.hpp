#pragma once
#include "engine/core/scene.hpp"

// Adds the brick side of the battle to a finished battle scene: the chest, Halloween and
// rare-monster templates the controller places, and the laser ability at the paddle.
void addBrickSideActors(engine::Scene& scene);
