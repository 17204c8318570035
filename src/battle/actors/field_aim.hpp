#pragma once
#include "battle/actors/field_paddle.hpp"

// The paddle as the balls see it: the battle's view of it (the player's control and the aim
// indicator) and the aim's angle that a launch follows. The paddle's behaviour derives from this,
// so that the balls need not know the paddle, which knows them.
class FieldAim : public FieldPaddle {
  public:
    float curRot = 0;  // the aim indicator's angle in degrees, 0 up to 360
};
