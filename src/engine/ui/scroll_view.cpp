/*
 * Moves a content rectangle with a finger and, once let go, by its own speed or a spring.
 * beginDrag records where the pointer and the content were, drag places the content from those
 * two, and onUpdate measures the content's speed while the drag lasts and spends it after endDrag.
 * offsetFor is the shared rule for the limits: zero while the content covers the view on the open
 * axes, otherwise the move that brings it back. Positions are world positions, except in
 * contentPosition and setContentPosition, which use the anchored one.
 */
#include "engine/ui/scroll_view.hpp"

#include <cmath>
#include <stdexcept>

#include "engine/core/game_object.hpp"
#include "engine/time/frame_clock.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

namespace {

// Resistance past an end: the content follows less and less of the drag, never more than the
// view's size beyond it.
float rubber(float over, float viewSize) {
    // In a 100-unit view, 100 units past the end give 1 - 1/1.55, so about 35 units of travel; the
    // result keeps the sign of over.
    float sign = over < 0 ? -1.0f : 1.0f;
    return (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

// A critically damped spring from current towards target over roughly smoothTime seconds.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the elasticity is set to 0.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True once the step has reached or passed the target, from either side; the value then lands
    // on the target and the velocity is dropped, so the spring does not swing through it.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

float axis(Vec2 v, int i) {
    return i == 0 ? v.x : v.y;
}
void setAxis(Vec2& v, int i, float value) {
    (i == 0 ? v.x : v.y) = value;
}

}  // namespace

void ScrollView::setContent(RectTransform& content) {
    content_ = content.refAs<RectTransform>();
    // The next frame has no earlier position to compare with, so the change of content is not
    // measured as speed.
    hasPrevious_ = false;
}

RectTransform* ScrollView::content() const {
    return content_ ? content_.get() : nullptr;
}

void ScrollView::setDecelerationRate(float rate) {
    // Written as a negated range so that a NaN, which fails both comparisons, is rejected too.
    if (!(rate >= 0 && rate <= 1)) {
        throw std::invalid_argument("a deceleration rate is a share from 0 to 1");
    }
    decelerationRate_ = rate;
}

Vec2 ScrollView::contentPosition() const {
    return content_ ? content_->anchoredPosition() : Vec2{};
}

void ScrollView::setContentPosition(Vec2 p) {
    if (!content_)
        throw std::logic_error("scroll view '" + gameObject().name() + "' has no content");
    content_->setAnchoredPosition(p);
    velocity_ = {};
    hasPrevious_ = false;
}

Vec2 ScrollView::contentWorld() const {
    return content_->transform().position().xy();
}

void ScrollView::moveContentTo(Vec2 world) {
    Vec3 now = content_->transform().position();
    content_->transform().setPosition({world.x, world.y, now.z});
}

Vec2 ScrollView::offsetFor(Vec2 delta) const {
    Vec2 offset;
    if (movement_ == Movement::Unrestricted || !content_) return offset;
    auto* view = gameObject().getComponent<RectTransform>();
    if (!view) return offset;
    Rect v = view->worldRect();
    Rect c = content_->worldRect();
    if (horizontal_) {
        // With a view from 0 to 100 and content from 0 to 300, a delta of 20 puts the left edge at
        // 20, inside the view, so the offset is -20.
        float min = c.x + delta.x;
        float max = c.xMax() + delta.x;
        if (min > v.x) {
            offset.x = v.x - min;
        } else if (max < v.xMax()) {
            offset.x = v.xMax() - max;
        }
    }
    if (vertical_) {
        // Content shorter than the view sits at the view's top.
        float min = c.y + delta.y;
        float max = c.yMax() + delta.y;
        if (max < v.yMax()) {
            offset.y = v.yMax() - max;
        } else if (min > v.y) {
            offset.y = v.y - min;
        }
    }
    return offset;
}

void ScrollView::beginDrag(Vec2 start) {
    if (!content_) return;
    dragging_ = true;
    pointerStart_ = start;
    contentStart_ = contentWorld();
    velocity_ = {};
}

void ScrollView::drag(Vec2 point) {
    if (!dragging_ || !content_) return;
    // Measured from the start of the drag, not from the last point, so the resistance applied in
    // one call does not add up in the next.
    Vec2 delta = point - pointerStart_;
    if (!horizontal_) delta.x = 0;
    if (!vertical_) delta.y = 0;
    Vec2 target = contentStart_ + delta;
    // offsetFor reads the rectangles where they stand now, so it is given the step from there to
    // the target.
    Vec2 offset = offsetFor(target - contentWorld());
    target = target + offset;
    if (movement_ == Movement::Elastic) {
        auto* view = gameObject().getComponent<RectTransform>();
        Rect v = view ? view->worldRect() : Rect{};
        // The offset points back inside, so subtracting the eased amount leaves the content past
        // the end: an offset of -100 in a 100-wide view ends about 35 beyond it. The floor of 1
        // avoids a division by zero.
        if (offset.x != 0) target.x -= rubber(offset.x, std::max(v.width, 1.0f));
        if (offset.y != 0) target.y -= rubber(offset.y, std::max(v.height, 1.0f));
    }
    moveContentTo(target);
}

void ScrollView::endDrag() {
    dragging_ = false;
}

void ScrollView::onDisable() {
    dragging_ = false;
    velocity_ = {};
    hasPrevious_ = false;
}

void ScrollView::onUpdate() {
    if (!content_) return;
    Vec2 scale = transform().lossyScale();
    if (scale.x == 0 || scale.y == 0) {
        // Hidden by a zero scale (a closed popup): its rectangles have no size to keep the
        // content within, so the content stays where it is until the view shows again.
        velocity_ = {};
        hasPrevious_ = false;
        return;
    }
    auto dt = static_cast<float>(kFrameSeconds);
    Vec2 offset = offsetFor({});
    if (!dragging_ && (!(offset == Vec2{}) || !(velocity_ == Vec2{}))) {
        Vec2 position = contentWorld();
        for (int i = 0; i < 2; ++i) {
            bool enabled = i == 0 ? horizontal_ : vertical_;
            if (!enabled) {
                setAxis(velocity_, i, 0);
                continue;
            }
            float speed = axis(velocity_, i);
            // The spring takes over the speed of the glide, so fast content can run on past the
            // end before it is drawn back. Below 1 unit per second it counts as stopped.
            if (movement_ == Movement::Elastic && axis(offset, i) != 0) {
                float p = axis(position, i);
                setAxis(position, i, smoothDamp(p, p + axis(offset, i), speed, elasticity_, dt));
                if (std::fabs(speed) < 1) speed = 0;
            } else if (inertia_) {
                // Raised to dt, the factors of the single frames multiply to the full rate over
                // one second.
                speed *= std::pow(decelerationRate_, dt);
                if (std::fabs(speed) < 1) speed = 0;
                setAxis(position, i, axis(position, i) + speed * dt);
            } else {
                speed = 0;
            }
            setAxis(velocity_, i, speed);
        }
        // The glide may have crossed an end in this step. The rectangles still stand at the old
        // position, so the difference is passed, and this has to come before the move.
        if (movement_ == Movement::Clamped)
            position = position + offsetFor(position - contentWorld());
        moveContentTo(position);
    }
    Vec2 now = contentWorld();
    if (dragging_ && inertia_ && hasPrevious_) {
        Vec2 fresh = (now - previous_) * (1.0f / dt);
        // Only a share of the fresh speed is taken in each frame (0.2 at a dt of 0.02), so one
        // jerky frame does not decide the throw, and a finger held still lets the speed fade.
        float k = std::min(1.0f, dt * 10.0f);
        velocity_ = velocity_ + (fresh - velocity_) * k;
    }
    previous_ = now;
    hasPrevious_ = true;
}

}  // namespace engine
