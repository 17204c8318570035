#pragma once
#include <memory>

#include "engine/core/ref.hpp"

namespace engine {

class Behaviour;
class GameObject;
class Transform;
class Scene;

// A part of a game object. Components copy themselves when a template is copied; handles
// they hold into the copied tree are pointed at the copy.
class Component {
  public:
    virtual ~Component() = default;

    GameObject& gameObject() const;
    Transform& transform() const;
    Scene& scene() const;

    virtual std::unique_ptr<Component> clone() const = 0;
    // The component as a behaviour, or null; the frame loop asks this of every component.
    virtual Behaviour* asBehaviour() { return nullptr; }

    // Made when a handle first asks for it: most components never get one, and a scene makes
    // and ends tens of thousands of them.
    const std::shared_ptr<Life>& life() const;
    template <class T>
    Ref<T> refAs() {
        return Ref<T>(life(), dynamic_cast<T*>(this));
    }

  protected:
    Component() = default;
    // A copy is a new component, with no handle yet, attached when its object takes it.
    Component(const Component&) {}
    Component& operator=(const Component&) = delete;

  private:
    friend class GameObject;
    friend class Scene;
    // Tells every handle the component is gone; nothing to tell when none was made.
    void endLife() {
        if (life_) life_->alive = false;
    }

    GameObject* gameObject_ = nullptr;
    mutable std::shared_ptr<Life> life_;
};

// Gives a component its copy operation: `class Foo : public Cloneable<Foo, Behaviour>`.
template <class Derived, class Base = Component>
class Cloneable : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine
