#pragma once
#include <string>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class Collider2D;

// A contact between two colliders that push each other apart, as seen by one of them.
struct Collision2D {
    ObjectRef other;           // the object touched (it may already be on its way out)
    std::string tag;           // its tag
    Ref<Collider2D> collider;  // this object's collider that touched
    Ref<Collider2D> otherCollider;
    Vec2 point;   // where they touch (on an exit: where they first touched)
    Vec2 normal;  // unit length, pointing from the other collider toward this one
};

// An overlap with or of a trigger, as seen by one side.
struct Trigger2D {
    ObjectRef other;
    std::string tag;
    Ref<Collider2D> collider;
    Ref<Collider2D> otherCollider;
};

// Implemented by behaviours that want to hear of their object's contacts. The world calls the
// enabled behaviours of both objects after each step, behind the exception wall; a handler
// may create, move and destroy objects, the one it touched included.
class ContactHandler {
  public:
    virtual ~ContactHandler() = default;
    virtual void onCollisionEnter(const Collision2D&) {}
    virtual void onCollisionExit(const Collision2D&) {}
    virtual void onTriggerEnter(const Trigger2D&) {}
    virtual void onTriggerExit(const Trigger2D&) {}
};

}  // namespace engine
