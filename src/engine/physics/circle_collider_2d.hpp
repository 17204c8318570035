#pragma once
#include "engine/core/component.hpp"
#include "engine/physics/collider_2d.hpp"

namespace engine {

// A circle around the collider's offset; it grows with the larger of its object's two scales.
class CircleCollider2D : public Cloneable<CircleCollider2D, Collider2D> {
  public:
    float radius() const { return radius_; }
    // Throws std::invalid_argument for a negative or non-finite radius.
    void setRadius(float radius);

  protected:
    void appendPieces(const ShapeFrame& frame, std::vector<ShapePiece>& out) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
