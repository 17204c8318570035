#pragma once
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

// Moves a tutorial pointer back and forth along a direction from where the scene placed it, so
// the eye finds what it points at.
class Bobbing : public engine::Cloneable<Bobbing, engine::Behaviour> {
  public:
    engine::Vec2 direction{0, 1};
    float distance = 18;
    float periodSeconds = 0.9f;

    void onCreate() override;
    void onUpdate() override;

  private:
    engine::Vec3 rest_;
    double seconds_ = 0;
};
