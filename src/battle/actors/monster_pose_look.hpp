#pragma once
#include "engine/core/behaviour.hpp"

// Shows a monster's animation parameters on its picture: a red flush while "isHit" is set and
// a grey, dimmed figure once "isDisabled" is (a beaten dungeon limb).
class MonsterPoseLook : public engine::Cloneable<MonsterPoseLook, engine::Behaviour> {
  public:
    void onUpdate() override;
};

// Shows a boss core's animation parameters on the whole boss: a sway while "isBalance" is set
// (a wing was hit) and, once "isFlee" is, the boss rising off the field as it fades.
class BossCoreLook : public engine::Cloneable<BossCoreLook, engine::Behaviour> {
  public:
    void onUpdate() override;

  private:
    float swayTime_ = 0;
    float fled_ = 0;
};
