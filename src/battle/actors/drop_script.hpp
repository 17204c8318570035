#pragma once
#include "engine/core/behaviour.hpp"

// A pickup falling from a destroyed brick: it moves down its own vertical axis every frame and
// is gone once below the field.
class DropScript : public engine::Cloneable<DropScript, engine::Behaviour> {
  public:
    float speed = 2;  // units per second

    void onUpdate() override;
};
