#pragma once
#include "engine/physics/layer_matrix.hpp"

namespace engine {

// The layers of the battle field and how they meet; every world starts with this table.
// Balls bounce off bricks, monsters, walls and the paddle (which carries the shield) and fall
// through the floor trigger; they pass through each other, pickups and projectiles. Projectiles
// report the character and the floor, pickups the shield, pet shots bricks, monsters and walls,
// and the laser bricks. The "default" layer, for colliders given none, collides with all.
LayerMatrix defaultLayerMatrix();

}  // namespace engine
