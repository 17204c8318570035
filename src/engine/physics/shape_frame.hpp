#pragma once
#include <algorithm>
#include <cmath>

#include "engine/core/math.hpp"

namespace engine {

// Maps points of a collider's own space into the space of the body it is attached to:
// p' = M p + t. It carries the collider object's scale (bodies have none) and, for a collider on
// a child of the body's object, the child's place within that object.
struct ShapeFrame {
    float xx = 1, xy = 0, yx = 0, yy = 1;  // x' = xx x + xy y + tx, y' = yx x + yy y + ty
    float tx = 0, ty = 0;
    float radiusScale = 1;  // circles grow with the larger of the two scales

    static ShapeFrame scaled(Vec2 scale) {
        ShapeFrame f;
        f.xx = scale.x;
        f.yy = scale.y;
        f.radiusScale = std::max(std::fabs(scale.x), std::fabs(scale.y));
        return f;
    }

    Vec2 map(Vec2 p) const { return {xx * p.x + xy * p.y + tx, yx * p.x + yy * p.y + ty}; }
    // A zero scale flattens every shape: such a collider is hidden, not broken.
    bool flattens() const { return xx * yy - xy * yx == 0; }

    friend bool operator==(const ShapeFrame&, const ShapeFrame&) = default;
};

}  // namespace engine
