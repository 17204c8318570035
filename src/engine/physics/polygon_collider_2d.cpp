/*
 * Splits an outline into convex pieces when it is set, and maps the stored pieces through a
 * ShapeFrame each time shapes are requested.
 */
#include "engine/physics/polygon_collider_2d.hpp"

#include <box2d/b2_settings.h>

#include "engine/physics/convex_decomposition.hpp"

namespace engine {

PolygonCollider2D::PolygonCollider2D() {
    setPoints({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
}

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    // Splitting comes first because it can throw; both members are then untouched and the old
    // outline stays.
    auto pieces = decomposeIntoConvex(points, b2_maxPolygonVertices);
    points_ = std::move(points);
    pieces_ = std::move(pieces);
    shapeChanged();
}

void PolygonCollider2D::appendPieces(const ShapeFrame& frame, std::vector<ShapePiece>& out) const {
    // Added before mapping, so the offset scales too: 1 at scale 2 lands at 2.
    Vec2 shift = offset();
    for (const auto& piece : pieces_) {
        ShapePiece mapped{ShapePiece::Kind::Polygon, {}, 0};
        mapped.points.reserve(piece.size());
        for (Vec2 corner : piece) mapped.points.push_back(frame.map(corner + shift));
        out.push_back(std::move(mapped));
    }
}

}  // namespace engine
