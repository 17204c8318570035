#pragma once

namespace engine {

// A control that takes presses: down when a finger lands on it, up when the finger lifts or
// the press turns into a drag, click when the finger lifts over it again.
class PointerTarget {
  public:
    virtual ~PointerTarget() = default;
    virtual void pointerDown() {}
    virtual void pointerUp() {}
    virtual void pointerClick() = 0;
};

}  // namespace engine
