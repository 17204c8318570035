#pragma once
#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/pointer_target.hpp"

namespace engine {

// An on/off switch: a tap flips it, shows or hides its mark object, and calls its handler
// with the new state behind the exception wall.
class Toggle : public Cloneable<Toggle, Component>, public PointerTarget {
  public:
    bool isOn() const { return on_; }
    // Sets the state and the mark; the handler is called only when `notify` is set and the
    // state changed.
    void setIsOn(bool on, bool notify = false);
    void setMark(GameObject& mark);
    void setHandler(std::function<void(bool)> handler) { handler_ = std::move(handler); }
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }

    void pointerClick() override;

  private:
    bool on_ = false;
    bool interactable_ = true;
    ObjectRef mark_;
    std::function<void(bool)> handler_;
};

}  // namespace engine
