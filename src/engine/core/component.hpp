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

    const std::shared_ptr<Life>& life() const { return life_; }
    template <class T>
    Ref<T> refAs() {
        return Ref<T>(life_, dynamic_cast<T*>(this));
    }

  protected:
    Component() = default;
    // A copy is a new component: its own life, attached when its object takes it.
    Component(const Component&) : life_(std::make_shared<Life>()) {}
    Component& operator=(const Component&) = delete;

  private:
    friend class GameObject;
    friend class Scene;
    GameObject* gameObject_ = nullptr;
    std::shared_ptr<Life> life_ = std::make_shared<Life>();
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
