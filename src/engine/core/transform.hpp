#pragma once
#include "engine/core/math.hpp"

namespace engine {

class GameObject;

// Where an object sits: a local position, scale and z rotation (degrees, counter-clockwise)
// relative to its parent. World values follow the parent chain.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }
    void setLocalScale(float s) { localScale_ = {s, s, s}; }
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees) { localRotation_ = degrees; }

    Vec3 position() const;
    void setPosition(Vec3 world);
    float rotation() const;
    void setRotation(float worldDegrees);
    // The scale the object is drawn and collides with: its own times every parent's.
    Vec2 lossyScale() const;

    void translate(Vec3 delta) { setPosition(position() + delta); }
    void rotate(float degrees) { localRotation_ += degrees; }

    // Maps a point given in this object's space to world space.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

  private:
    friend class GameObject;
    const Transform* parentTransform() const;

    GameObject* owner_;
    Vec3 localPosition_{};
    Vec3 localScale_{1, 1, 1};
    float localRotation_ = 0;
};

}  // namespace engine
