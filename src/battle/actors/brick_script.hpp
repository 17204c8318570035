#pragma once
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/time/routine.hpp"

class BattleEvents;
class BattleRules;
class DamageSprite;

// A brick on the battle field. The actor that hits it decides whether the hit breaks it; the
// brick shows what a hit that does not break it looks like (particles, a short hit animation),
// floats the damage numbers, and burns while a "fire" card is held, dying by burning with the
// drops a broken brick gives.
class BrickScript : public engine::Cloneable<BrickScript, engine::Behaviour> {
  public:
    BrickScript();

    std::string brickID;  // kind of brick: explosion colour, chest and event behaviour
    int points = 0;       // gold credited when a destroyed brick drops a coin
    int hitsToBreak = 1;  // remaining hits; may go to zero or below
    engine::ObjectRef damageBox;
    engine::ObjectRef explosion;
    engine::ObjectRef hitExplosion;
    engine::ObjectRef dropLife;
    engine::ObjectRef dropCoin;
    engine::ObjectRef dropItem;
    engine::ObjectRef effectBurn;
    int burnTime = 0;  // burn ticks so far; 0 when not burning or waiting for the first tick
    float posDamage = 0.1f;
    engine::Ref<BattleRules> rules;
    engine::Ref<BattleEvents> events;
    engine::Ref<DamageSprite> ds;

    // A hit that does not break the brick: fewer hits left, hit particles, the hit animation.
    void BreakBrick(int damage);
    // Floats `damage` over the brick for 0.5 s, alternating between two offsets.
    void showDamageBoxBrick(int damage);
    // Sets the brick burning when a "fire" card is held.
    void setCondition();
    // Ends the hit animation; called by name 0.2 s after a hit.
    void isHitNormal();
    // Removes the burn effects attached to the brick.
    void destroyBurnEffect();
    // One burn step: waits for its tick, ticks, and hands over to a fresh copy of itself.
    engine::Routine burnCondition();

    void onStart() override;

  private:
    void burnTick();
    void dieByBurning();
};
