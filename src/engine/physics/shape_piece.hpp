#pragma once
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

// One convex part of a collider in its body's space, as the world hands it to Box2D.
struct ShapePiece {
    enum class Kind { Circle, Polygon, Edge };
    Kind kind = Kind::Polygon;
    std::vector<Vec2> points;  // circle: its centre; polygon: up to 8 convex corners; edge: 2 ends
    float radius = 0;
};

}  // namespace engine
