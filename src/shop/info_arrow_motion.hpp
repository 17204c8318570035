#pragma once
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

// Moves a carousel arrow by the parameters of the animator on the same object: while "isIddle"
// holds it nudges outward and back, inviting a step; while "isClicked" holds it shrinks and
// springs back once, as a press.
class InfoArrowMotion : public engine::Cloneable<InfoArrowMotion, engine::Behaviour> {
  public:
    static constexpr float kNudgeDistance = 10;
    static constexpr double kNudgeSeconds = 1.1;
    static constexpr double kPressSeconds = 0.3;
    static constexpr float kPressedScale = 0.8f;

    // Which way is outward: 1 for the right arrow, -1 for the left one.
    float outward = 1;

    void onCreate() override;
    void onUpdate() override;

  private:
    engine::Vec3 rest_;
    double idleSeconds_ = 0;
    double pressSeconds_ = 0;
};
