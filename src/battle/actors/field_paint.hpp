#pragma once
#include <cstdint>

#include "engine/render/color.hpp"

// Small helpers shared by the battle field's picture recipes.

using engine::shade;

// A repeatable spread of numbers in [0, 1): the same seed and index always give the same value,
// so painted scatterings (dots, pebbles, stars) look alike on every run.
float scatter(std::uint32_t seed, std::uint32_t index);
