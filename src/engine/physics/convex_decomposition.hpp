#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

// Splits a simple polygon outline (either winding; no crossing edges) into convex pieces of at
// most `maxVertices` corners each, counter-clockwise, so that a concave outline collides as
// drawn rather than as its hull. Repeated and collinear points are dropped. Throws
// std::invalid_argument for fewer than three corners, no area, crossing edges or bad numbers.
std::vector<std::vector<Vec2>> decomposeIntoConvex(const std::vector<Vec2>& outline,
                                                   std::size_t maxVertices);

}  // namespace engine
