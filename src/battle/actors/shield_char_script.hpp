#pragma once
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/contact_handler.hpp"

class BattleEvents;
class BattleRules;

// What one projectile did to the character: the HP change asked of the battle (the battle may
// still refuse it, e.g. while paused), or a dodge that asks for none.
struct CharacterHit {
    enum class Outcome { Taken, Dodged, Blocked };
    Outcome outcome = Outcome::Taken;
    int hpChange = 0;
};

// The player's character as a target: a monster projectile that touches it costs HP after the
// character's defence and the Armor skill, unless the Evade skill dodges it or the Counter
// Recovery skill turns it into a heal. Every hit shakes the camera and removes the projectile.
class ShieldCharScript : public engine::Cloneable<ShieldCharScript, engine::Behaviour>,
                         public engine::ContactHandler {
  public:
    engine::Ref<BattleRules> rules;
    engine::Ref<BattleEvents> events;
    int skillCount1 = 0;  // hits taken without an Evade dodge
    int skillCount2 = 0;  // hits taken without a Counter Recovery block

    void onStart() override;
    void onTriggerEnter(const engine::Trigger2D& other) override;

    // One projectile of this attack reaching the character.
    CharacterHit hitBy(int attack);

    // HP a projectile of `attack` costs against `def` with the Armor skill at `armorLevel`:
    // at least 1, then cut by the skill's share and rounded up.
    static int damageAfterDefence(int attack, int def, int armorLevel);
    // HP that a Counter Recovery block at `level` (1 to 5) restores.
    static int counterRecoveryHeal(int level);
};
