#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/animator.hpp"
#include "engine/time/routine.hpp"

class BattleEvents;
class BattleRules;
class DamageSprite;
struct MonsterDeathEnding;
struct MonsterVolley;

// One monster on the battle field, or one part of a boss: it takes the hits of balls and pet
// shots, shows its damage numbers and HP bar, burns while a fire card is held, walks its patrol,
// fires its projectiles on a timer, and on death hands out its rewards, its soul roll and, for a
// boss part, the boss's ending.
class MonsterScript : public engine::Cloneable<MonsterScript, engine::Behaviour> {
  public:
    MonsterScript();

    // ---- Numbers of the monster (scene values) ------------------------------------------------
    std::string monsterID;
    int maxhp = 0;
    int hp = 0;  // may go below 0
    int atk = 0;
    float spd = 0;  // attack period in half seconds
    int gold = 0;
    int exp = 0;
    int dropChance = 0;  // soul drop chance in percent
    std::string movementType;
    std::string direction;  // "right" or "left"; anything else stops the patrol
    bool isGetSoul = false;

    // ---- Templates ----------------------------------------------------------------------------
    engine::ObjectRef effectBurn;
    engine::ObjectRef damageBox;
    engine::ObjectRef effectMonsterHit;
    engine::ObjectRef attackSlow;
    engine::ObjectRef attackNormal;
    engine::ObjectRef attackSpecial;
    engine::ObjectRef soulGet;

    // ---- Animators ------------------------------------------------------------------------------
    // The animation of the monster's family (monster_kinds::animationFamily), which every kind
    // of the family plays; unset for a kind without a hit animation.
    engine::Ref<engine::Animator> animatorFamily;
    // The second animation of a dungeon boss's wing ("isBalance").
    engine::Ref<engine::Animator> animatorWingOther;
    // The boss core's animation ("isFlee").
    engine::Ref<engine::Animator> animatorMonsterCore;

    // ---- State --------------------------------------------------------------------------------
    float posX = 0;  // the patrol centre
    float posY = 0;
    bool isDisable = false;  // a dungeon boss limb beaten and switched off
    float countWalk = 0;     // attack timer in seconds
    int burnTime = 0;        // burn tick counter
    float posDamage = 0.1f;  // offset of the next damage number
    int skillCount1 = 0;     // hits without a Killer kill
    engine::Ref<BattleRules> rules;
    engine::Ref<BattleEvents> events;
    engine::Ref<DamageSprite> ds;

    // ---- Operations ---------------------------------------------------------------------------
    // One hit: type "ball" from the balls, "pet" from the pet's shots.
    void MonsterDamage(int damage, const std::string& type);
    // The floating damage number and the HP bar.
    void showDamageBoxBrick(int damage);
    // Named call: forwards the boss's ending to the battle.
    void gameOverBossDefeat();
    // Named call: hides the HP bar; a monster without one is left alone.
    void hideBoxHPAfterSecond();
    // The hit reset: 0.7 s after a ball hit the hit pose ends.
    engine::Routine backtoIddle();
    // One burn tick, and the next one 3 s later while the burn lasts.
    engine::Routine burnCondition();
    // The death particles in the monster's colours.
    void setParticleColor();
    // Removes the burn effects attached to the monster.
    void destroyBurnEffect();
    // The rare-kill counters, the re-count of the level and the soul roll.
    void chanceDropSoul();
    // One attack: the monster's projectiles, and for some kinds a second volley later.
    void monsterAttackFire();
    // Named call: the second volley.
    void launch2ndAttack();

    // The monster is placed: numbers reset, HP bar hidden.
    void onStart() override;
    // The attack timer and the patrol.
    void onUpdate() override;

  private:
    // The animator of the monster's family; unset for a kind without a hit animation.
    engine::Ref<engine::Animator> familyAnimator() const;
    void setHitPose(bool hit);
    void setOnFire();
    void dieByHit();
    void dieByBurn();
    void creditRewards(bool byBurn);
    void endAs(const MonsterDeathEnding& ending);
    void countRareKill();
    // Grants the kind's soul; returns the grade its pickup shows.
    int grantSoul();
    void showSoulPickup(int grade);
    void fireVolley(const MonsterVolley& volley);

    std::vector<engine::ObjectRef> burnEffects_;
};
