#pragma once
#include "engine/core/component.hpp"
#include "engine/physics/collider_2d.hpp"

namespace engine {

// A rectangle of `size` centred on the collider's offset.
class BoxCollider2D : public Cloneable<BoxCollider2D, Collider2D> {
  public:
    Vec2 size() const { return size_; }
    // Throws std::invalid_argument for a negative or non-finite size.
    void setSize(Vec2 size);

  protected:
    void appendPieces(const ShapeFrame& frame, std::vector<ShapePiece>& out) const override;

  private:
    Vec2 size_{1, 1};
};

}  // namespace engine
