#pragma once
#include "engine/core/behaviour.hpp"

// The paddle as the battle controller drives it: whether the player may move it, and its aim
// indicator. The paddle's behaviour derives from this.
class FieldPaddle : public engine::Behaviour {
  public:
    bool isControlable = false;

    // Shows the aim indicator.
    virtual void setActiveIndicator() = 0;
    // Hides the aim indicator.
    virtual void setInactiveIndicator() = 0;
    // Gives the player the paddle and the aim indicator back after a short delay.
    virtual void setControllableIndicatorWithDelay() = 0;
};
