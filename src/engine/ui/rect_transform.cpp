/*
 * Computes a UI rectangle from anchors, pivot and sizeDelta_ against the parent's rectangle. Only
 * those layout values are stored here; sizes are worked out anew on each call, up the chain of
 * parents, and the position is read from the Transform. anchorReference() is the link between the
 * two: the anchored position is the local position minus that point, and the offsets build on it.
 */
#include "engine/ui/rect_transform.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/render/screen.hpp"

namespace engine {

namespace {
Vec2 times(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
}  // namespace

Vec2 RectTransform::parentSize() const {
    GameObject* parent = gameObject().parent();
    if (auto* rt = parent ? parent->getComponent<RectTransform>() : nullptr) return rt->size();
    // Also used when the parent has no RectTransform.
    return {Screen::kCanvasWidth, Screen::kCanvasHeight};
}

Vec2 RectTransform::parentMin() const {
    GameObject* parent = gameObject().parent();
    if (auto* rt = parent ? parent->getComponent<RectTransform>() : nullptr) {
        Rect r = rt->rect();
        return {r.x, r.y};
    }
    return {-Screen::kCanvasWidth * 0.5f, -Screen::kCanvasHeight * 0.5f};
}

Vec2 RectTransform::anchorReference() const {
    Vec2 spread = anchorMax_ - anchorMin_;
    // With spread anchors the pivot picks the point between them: anchors 0 and 1 with pivot 0.5
    // give the middle of the parent.
    Vec2 at = anchorMin_ + times(spread, pivot_);
    return parentMin() + times(parentSize(), at);
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
}

Vec2 RectTransform::size() const {
    return times(parentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
}

void RectTransform::setSize(Vec2 size) {
    // For anchors 0 and 1 in a parent 720 wide, a size of 700 stores -20.
    sizeDelta_ = size - times(parentSize(), anchorMax_ - anchorMin_);
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::anchoredPosition() const {
    return transform().localPosition().xy() - anchorReference();
}

void RectTransform::setAnchoredPosition(Vec2 p) {
    Vec3 local = transform().localPosition();
    Vec2 at = anchorReference() + p;
    transform().setLocalPosition({at.x, at.y, local.z});
}

Vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - times(sizeDelta_, pivot_);
}

Vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + times(sizeDelta_, Vec2{1, 1} - pivot_);
}

void RectTransform::setOffsetMin(Vec2 v) {
    Vec2 shift = v - offsetMin();
    sizeDelta_ = sizeDelta_ - shift;
    // Moves the lower-left corner and leaves the upper-right in place. With pivot 0.5, a shift of
    // 10 takes 10 off the size and moves the pivot by 5, so offsetMax() is unchanged.
    setAnchoredPosition(anchoredPosition() + times(shift, Vec2{1, 1} - pivot_));
}

void RectTransform::setOffsetMax(Vec2 v) {
    Vec2 shift = v - offsetMax();
    sizeDelta_ = sizeDelta_ + shift;
    setAnchoredPosition(anchoredPosition() + times(shift, pivot_));
}

void RectTransform::stretchToParent() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    // The anchors must be set first, as offsets are measured from them. The two offsets together
    // fix both size and position, whatever these were before.
    setOffsetMin({0, 0});
    setOffsetMax({0, 0});
}

std::array<Vec2, 4> RectTransform::worldCorners() const {
    Rect r = rect();
    const Transform& t = transform();
    return {t.transformPoint({r.x, r.y, 0}).xy(), t.transformPoint({r.x, r.yMax(), 0}).xy(),
            t.transformPoint({r.xMax(), r.yMax(), 0}).xy(),
            t.transformPoint({r.xMax(), r.y, 0}).xy()};
}

Rect RectTransform::worldRect() const {
    auto c = worldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    // A turned rectangle can have any corner outermost, so all of them are compared.
    for (Vec2 p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 RectTransform::worldCenter() const {
    Rect r = rect();
    // The middle of the rectangle, which is the object's position only when the pivot is 0.5, 0.5.
    return transform().transformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0}).xy();
}

bool RectTransform::containsWorldPoint(Vec2 canvasPoint) const {
    Vec2 s = transform().lossyScale();
    // A scale of zero has no inverse, so the point could not be taken into local space.
    if (s.x == 0 || s.y == 0) return false;
    Vec2 local = transform().inverseTransformPoint(Vec3(canvasPoint)).xy();
    return rect().contains(local);
}

}  // namespace engine
