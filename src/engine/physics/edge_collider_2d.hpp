#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/physics/collider_2d.hpp"

namespace engine {

// An open line through two or more points; it collides on both sides and has no inside.
class EdgeCollider2D : public Cloneable<EdgeCollider2D, Collider2D> {
  public:
    EdgeCollider2D();

    const std::vector<Vec2>& points() const { return points_; }
    // Throws std::invalid_argument, keeping the old line, for fewer than two points or
    // non-finite ones.
    void setPoints(std::vector<Vec2> points);

  protected:
    void appendPieces(const ShapeFrame& frame, std::vector<ShapePiece>& out) const override;

  private:
    std::vector<Vec2> points_;
};

}  // namespace engine
