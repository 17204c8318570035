#pragma once
#include <array>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/geometry.hpp"

namespace engine {

// The rectangle of a UI object, laid out in its parent's rectangle (a root's parent is the
// 720 x 1280 canvas). Anchors are fractions of the parent rectangle: equal anchors pin the
// object to a point, spread anchors stretch it with the parent. The pivot is the point of the
// rectangle (as fractions of it) that sits at the object's position. Canvas units, y up.
//
// The object's Transform stays the one source of its position: the anchored position and the
// offsets are read from it and written to it, so moving the object moves the rectangle.
class RectTransform : public Cloneable<RectTransform, Component> {
  public:
    RectTransform() = default;
    explicit RectTransform(Vec2 size) : sizeDelta_(size) {}

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    // Keeps the position the object has; only the rectangle's layout rules change.
    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 pivot) { pivot_ = pivot; }
    void setSizeDelta(Vec2 delta) { sizeDelta_ = delta; }

    // The rectangle's size: the anchors' share of the parent plus sizeDelta.
    Vec2 size() const;
    // Sets sizeDelta so that the size becomes this.
    void setSize(Vec2 size);
    // The rectangle in the object's own space, the pivot at the origin.
    Rect rect() const;

    // The pivot's position relative to the anchors' reference point.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);
    // The lower-left corner relative to the lower-left anchor, and the upper-right corner
    // relative to the upper-right anchor.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 v);
    void setOffsetMax(Vec2 v);
    // Anchors at the parent's corners and zero offsets: the parent's whole rectangle.
    void stretchToParent();

    // The corners in canvas space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vec2, 4> worldCorners() const;
    // The smallest canvas-space rectangle holding the corners.
    Rect worldRect() const;
    Vec2 worldCenter() const;
    // Whether a canvas point falls in the rectangle, turned and scaled with the object.
    bool containsWorldPoint(Vec2 canvasPoint) const;

  private:
    Vec2 parentSize() const;
    // The parent's lower-left corner in the parent's space.
    Vec2 parentMin() const;
    Vec2 anchorReference() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
};

}  // namespace engine
