#pragma once
#include "engine/core/behaviour.hpp"

// The shadow ball as the battle controller drives it; the shadow ball's behaviour derives from
// this, as the main ball's does from FieldBall.
class FieldShadowBall : public engine::Behaviour {
  public:
    // The shadow ball flies; cleared with the main ball's when a level or stage ends.
    bool inPlay = false;
};
