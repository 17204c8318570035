#pragma once
#include "engine/core/scene.hpp"

// Gives the player's side of the battle field its behaviour: the ball and the shadow ball with
// their bodies, trail and glow, the paddle with its aim and laser-shot indicators, the shield
// with its collider and aura, the pickups and explosion the balls make, and the houses' hit
// animation. Runs on the finished battle scene, whose figures it expects.
void addPlayerSideActors(engine::Scene& scene);
