/*
 * Converts between local and world values by walking up the parent chain on each call. Nothing is
 * cached, so a moved parent shows in its children at once, and the cost grows with depth.
 */
#include "engine/core/transform.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"

namespace engine {

const Transform* Transform::parentTransform() const {
    GameObject* parent = owner_->parent();
    return parent ? &parent->transform() : nullptr;
}

// Scales, rotates, then shifts. Local (1, 0) with scale 2, rotation 90 and position (5, 0) gives
// about (5, 2).
Vec3 Transform::transformPoint(Vec3 local) const {
    float r = localRotation_ * kDegToRad;
    float sx = local.x * localScale_.x;
    float sy = local.y * localScale_.y;
    Vec3 inParent{localPosition_.x + sx * std::cos(r) - sy * std::sin(r),
                  localPosition_.y + sx * std::sin(r) + sy * std::cos(r),
                  localPosition_.z + local.z * localScale_.z};
    const Transform* parent = parentTransform();
    return parent ? parent->transformPoint(inParent) : inParent;
}

// Undoes the steps in reverse, outermost parent first: (5, 2) in the same example returns to about
// (1, 0).
Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const Transform* parent = parentTransform();
    Vec3 inParent = parent ? parent->inverseTransformPoint(world) : world;
    Vec3 d = inParent - localPosition_;
    float r = -localRotation_ * kDegToRad;
    float x = d.x * std::cos(r) - d.y * std::sin(r);
    float y = d.x * std::sin(r) + d.y * std::cos(r);
    // A zero-scaled (hidden) object has no inverse; points collapse onto its origin.
    auto divide = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
    return {divide(x, localScale_.x), divide(y, localScale_.y), divide(d.z, localScale_.z)};
}

// The local position is already in the parent's space, so the object's own scale and rotation play
// no part.
Vec3 Transform::position() const {
    const Transform* parent = parentTransform();
    return parent ? parent->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
    const Transform* parent = parentTransform();
    localPosition_ = parent ? parent->inverseTransformPoint(world) : world;
}

// Angles are summed without wrapping: 350 under a parent at 20 gives 370.
float Transform::rotation() const {
    const Transform* parent = parentTransform();
    return localRotation_ + (parent ? parent->rotation() : 0.0f);
}

void Transform::setRotation(float worldDegrees) {
    const Transform* parent = parentTransform();
    localRotation_ = worldDegrees - (parent ? parent->rotation() : 0.0f);
}

// Multiplies per axis and ignores rotation between levels.
Vec2 Transform::lossyScale() const {
    const Transform* parent = parentTransform();
    Vec2 s{localScale_.x, localScale_.y};
    if (parent) {
        Vec2 p = parent->lossyScale();
        s = {s.x * p.x, s.y * p.y};
    }
    return s;
}

}  // namespace engine
