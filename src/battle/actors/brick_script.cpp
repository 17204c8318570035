/*
 * Runs a brick's reactions to hits and its burning. BreakBrick lowers the hits and plays the hit
 * look, which a delayed call ends; setCondition attaches flames and starts a chain of routines
 * that tick damage until the burn runs out or the brick dies. hitsToBreak is shared by both paths,
 * and burnTime carries the burn's progress from one routine to the next.
 */
#include "battle/actors/brick_script.hpp"

#include "battle/actors/battle_events.hpp"
#include "battle/actors/battle_rules.hpp"
#include "battle/actors/brick_drops.hpp"
#include "battle/actors/card_slots.hpp"
#include "battle/actors/damage_sprite.hpp"
#include "battle/actors/shown_picture.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/animator.hpp"

namespace {

constexpr double kHitEffectSeconds = 0.5;
constexpr double kHitAnimationSeconds = 0.2;
constexpr double kDamageNumberSeconds = 0.5;
constexpr double kFirstBurnSeconds = 1;
constexpr double kBetweenBurnsSeconds = 3;
constexpr double kExplosionSeconds = 1;
// The check follows the increment, so an undisturbed burn ticks four times, at about 1, 4, 7 and
// 10 s, and ends when the counter reaches 4.
constexpr int kTicksPerBurn = 3;  // a burn ends once the counter passes this
constexpr float kNearOffset = 0.1f;
constexpr float kFarOffset = 0.2f;

}  // namespace

BrickScript::BrickScript() {
    // BreakBrick invokes this call by its text, so the two strings have to stay the same.
    registerCall("isHitNormal", &BrickScript::isHitNormal);
}

void BrickScript::onStart() {
    rules = scene().findObjectOfType<BattleRules>();
    events = scene().findObjectOfType<BattleEvents>();
    ds = scene().findObjectOfType<DamageSprite>();
    posDamage = kNearOffset;
}

void BrickScript::BreakBrick(int damage) {
    hitsToBreak -= damage;
    showBrickExplosion(*rules, *this, hitExplosion, kHitEffectSeconds);
    gameObject().component<engine::Animator>()->setBool("isHit", true);
    invoke("isHitNormal", kHitAnimationSeconds);
}

void BrickScript::showDamageBoxBrick(int damage) {
    const engine::Vec3 at = transform().position();
    engine::GameObject& number = scene().instantiate(*damageBox, at);
    number.transform().setRotation(transform().rotation());
    const engine::Vec3 placed = number.transform().position();
    number.transform().setPosition({placed.x - posDamage, placed.y - posDamage, 0});
    // Exact comparison works because the field is assigned from these same constants; any other
    // value would stay as it is and stop the alternation.
    if (posDamage == kNearOffset) {
        posDamage = kFarOffset;
    } else if (posDamage == kFarOffset) {
        posDamage = kNearOffset;
    }
    showPicture(number, ds->getDamageBox(damage));
    scene().destroy(number, kDamageNumberSeconds);
}

void BrickScript::setCondition() {
    if (countCardSlots(*rules, "fire") == 0) return;
    const engine::Vec3 at = transform().position();
    // Made a child of the brick, which is how destroyBurnEffect finds it.
    scene().instantiate(*effectBurn, {at.x, at.y, 0}, &gameObject());
    events->playBurn();
    // A count above 0 means a routine is already ticking, so resetting it is enough to prolong the
    // burn without starting a second one.
    const int oldBurnTime = burnTime;
    burnTime = 0;
    if (oldBurnTime <= 0) startRoutine("BrickScript.burnCondition", burnCondition());
}

void BrickScript::isHitNormal() {
    gameObject().component<engine::Animator>()->setBool("isHit", false);
}

void BrickScript::destroyBurnEffect() {
    // Removes every child, so anything else attached to a brick would go with the flames.
    for (engine::GameObject* child : gameObject().children()) scene().destroy(*child);
}

engine::Routine BrickScript::burnCondition() {
    if (burnTime == 0) co_await engine::seconds(kFirstBurnSeconds);
    burnTick();
    if (hitsToBreak > 0 && burnTime > kTicksPerBurn) {
        burnTime = 0;
        destroyBurnEffect();
    } else if (hitsToBreak > 0) {
        co_await engine::seconds(kBetweenBurnsSeconds);
        startRoutine("BrickScript.burnCondition", burnCondition());
    } else {
        dieByBurning();
    }
}

void BrickScript::burnTick() {
    // Worked out anew at each tick, so a change in the held cards alters a running burn: 2 stage
    // points and 3 "fire" cards give 6.
    const int burnDamage = rules->stageDamagePoints() * countCardSlots(*rules, "fire");
    engine::logger().debug("burn Condition, hitsToBreak:{}", hitsToBreak);
    hitsToBreak -= burnDamage;
    showDamageBoxBrick(burnDamage);
    burnTime += 1;
    events->playBurn();
}

// Loot and explosion read the brick's place and kind, so destroying it comes last.
void BrickScript::dieByBurning() {
    events->playDestroyBrick();
    if (isChestBrick(*this)) events->playGetItemSoul();
    events->playBurn();
    dropBrickLoot(*rules, *events, *this, {dropCoin, dropLife, dropItem});
    showBrickExplosion(*rules, *this, explosion, kExplosionSeconds);
    events->UpdateNumberOfBricks();
    scene().destroy(gameObject());
}
