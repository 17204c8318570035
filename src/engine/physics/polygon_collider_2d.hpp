#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/physics/collider_2d.hpp"

namespace engine {

// A filled polygon outline, convex or not; concave outlines are split into convex pieces so
// they collide as drawn.
class PolygonCollider2D : public Cloneable<PolygonCollider2D, Collider2D> {
  public:
    PolygonCollider2D();

    const std::vector<Vec2>& points() const { return points_; }
    // Throws std::invalid_argument, keeping the old outline, for fewer than three points, an
    // outline without area or one that crosses itself.
    void setPoints(std::vector<Vec2> points);

  protected:
    void appendPieces(const ShapeFrame& frame, std::vector<ShapePiece>& out) const override;

  private:
    std::vector<Vec2> points_;
    std::vector<std::vector<Vec2>> pieces_;  // convex, counter-clockwise, at most 8 corners
};

}  // namespace engine
