#pragma once
#include "engine/core/behaviour.hpp"

// The main ball as the battle controller drives it. The ball's own behaviour derives from this
// (`class BallScript : public engine::Cloneable<BallScript, FieldBall>`), so the controller can
// pause, resume and reset whichever ball the scene holds.
class FieldBall : public engine::Behaviour {
  public:
    // The battle is paused: the ball is held still.
    bool isPause = false;
    // The ball flies; cleared when a level or stage ends, which puts it back on the paddle.
    bool inPlay = false;

    // Called after the battle clears isPause: the ball takes up its flight again.
    virtual void returnFromPause() = 0;
    // Shows the Break Ball glow when that skill is learned; called as a level or stage ends.
    virtual void checkBreakBallActive() = 0;
};
