#pragma once
#include <cstdint>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/contact_handler.hpp"

class BattleEvents;
class BallScript;

// One shot of the pet: it rises a fixed step per frame and hurts the first monster or brick it
// touches; the top wall ends it too. Other objects it passes.
class PetAttackScript : public engine::Cloneable<PetAttackScript, engine::Behaviour>,
                        public engine::ContactHandler {
  public:
    float attackSpeed = 0;    // rise per frame in world units
    std::int32_t attack = 0;  // damage, written by the pet when it fires
    engine::Ref<BallScript> bs;
    engine::Ref<BattleEvents> events;

    void onCreate() override;
    void onUpdate() override;
    void onTriggerEnter(const engine::Trigger2D& other) override;

  private:
    void spend();

    bool spent_ = false;
};
