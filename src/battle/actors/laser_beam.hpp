#pragma once
#include "engine/core/scene.hpp"

class AbilityLaser;

inline constexpr const char* kLaserSound = "battle/laser";

// Builds the laser's object: a body at the paddle with the beam's trigger collider (on only
// while a beam shows), the beam picture above it with its three strengths, and the laser's
// sound. Needs the scene's "Paddle".
AbilityLaser& buildAbilityLaser(engine::Scene& scene);
