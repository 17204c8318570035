#pragma once
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/contact_handler.hpp"

class BattleEvents;
class BattleRules;

// The shield at the paddle: widened by Wide Shield, glowing with the periodic Invincible aura
// during which no HP is lost, and catching the falling extra lives.
class ShieldScript : public engine::Cloneable<ShieldScript, engine::Behaviour>,
                     public engine::ContactHandler {
  public:
    engine::Ref<BattleRules> rules;
    engine::Ref<BattleEvents> events;
    float timeSkill = 10;
    float timeInvincible = 0;
    bool invincible = false;
    int invincibleLv = 1;
    engine::ObjectRef invincibleAura;

    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(const engine::Trigger2D& trigger) override;
};
