#pragma once
#include "engine/core/behaviour.hpp"

// A brick's hit animation: while its animator's "isHit" is set the brick flushes red, and it
// looks itself again once the parameter is cleared.
class BrickHitLook : public engine::Cloneable<BrickHitLook, engine::Behaviour> {
  public:
    void onUpdate() override;

  private:
    bool shown_ = false;
};
