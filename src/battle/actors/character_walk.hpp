#pragma once
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/animator.hpp"

// The character's moves on the ground strip, driven by the battle's animator booleans:
// "isExit" walks it off to the right, "isEnter" brings it back in from the left, and while it
// stands it breathes with a small bob of its armor.
class CharacterWalk : public engine::Cloneable<CharacterWalk, engine::Behaviour> {
  public:
    static constexpr float kOffstageX = 4.6f;
    static constexpr float kWalkSpeed = 6;  // units per second

    engine::Ref<engine::Animator> animator;
    engine::ObjectRef body;  // the armor figure that bobs and sways

    void onUpdate() override;

  private:
    bool wasEntering_ = false;
    bool wasExiting_ = false;
    float target_ = 0;
    double time_ = 0;
};
