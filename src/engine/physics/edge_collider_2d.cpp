/*
 * Keeps an open line of finite points and turns it into edge pieces for the physics world to build
 * fixtures from.
 */
#include "engine/physics/edge_collider_2d.hpp"

#include <cmath>
#include <stdexcept>

namespace engine {

// Starts one unit long, so the two-point minimum that setPoints enforces holds from the beginning.
EdgeCollider2D::EdgeCollider2D() : points_{{-0.5f, 0}, {0.5f, 0}} {}

void EdgeCollider2D::setPoints(std::vector<Vec2> points) {
    if (points.size() < 2) throw std::invalid_argument("an edge collider needs at least 2 points");
    for (Vec2 p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            throw std::invalid_argument("an edge collider's points must be finite");
        }
    }
    points_ = std::move(points);
    shapeChanged();
}

void EdgeCollider2D::appendPieces(const ShapeFrame& frame, std::vector<ShapePiece>& out) const {
    // One two-sided segment per stretch: Box2D's chains collide on one side only.
    Vec2 shift = offset();
    // Three points give two pieces, 0-1 and 1-2; the last point is not joined to the first.
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        out.push_back({ShapePiece::Kind::Edge,
                       {frame.map(points_[i] + shift), frame.map(points_[i + 1] + shift)},
                       0});
    }
}

}  // namespace engine
