/*
 * Checks a circle's radius and describes the circle as one piece.
 */
#include "engine/physics/circle_collider_2d.hpp"

#include <cmath>
#include <stdexcept>

namespace engine {

void CircleCollider2D::setRadius(float radius) {
    if (!std::isfinite(radius) || radius < 0) {
        throw std::invalid_argument("a circle collider's radius must be finite and not negative");
    }
    radius_ = radius;
    shapeChanged();
}

void CircleCollider2D::appendPieces(const ShapeFrame& frame, std::vector<ShapePiece>& out) const {
    // The centre is mapped as a point, but the radius is only a length: 0.5 at a radiusScale of 2
    // becomes 1.
    out.push_back({ShapePiece::Kind::Circle, {frame.map(offset())}, radius_ * frame.radiusScale});
}

}  // namespace engine
