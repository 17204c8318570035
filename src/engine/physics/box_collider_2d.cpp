/*
 * Checks a box's size and describes the box as a single four-cornered polygon piece.
 */
#include "engine/physics/box_collider_2d.hpp"

#include <cmath>
#include <stdexcept>

namespace engine {

void BoxCollider2D::setSize(Vec2 size) {
    // Checked before storing, so a throw leaves the old size; zero passes.
    if (!std::isfinite(size.x) || !std::isfinite(size.y) || size.x < 0 || size.y < 0) {
        throw std::invalid_argument("a box collider's size must be finite and not negative");
    }
    size_ = size;
    shapeChanged();
}

void BoxCollider2D::appendPieces(const ShapeFrame& frame, std::vector<ShapePiece>& out) const {
    Vec2 c = offset();
    Vec2 h = size_ * 0.5f;
    // Counter-clockwise before mapping: size 2 by 1 without offset starts at (-1, -0.5), then (1,
    // -0.5).
    out.push_back({ShapePiece::Kind::Polygon,
                   {frame.map({c.x - h.x, c.y - h.y}), frame.map({c.x + h.x, c.y - h.y}),
                    frame.map({c.x + h.x, c.y + h.y}), frame.map({c.x - h.x, c.y + h.y})},
                   0});
}

}  // namespace engine
