/*
 * Shows a timed beam at the paddle and destroys the bricks its collider meets. fireLaser picks an
 * animator flag from the number of "laser" slots, enables the collider and starts endBeam, which
 * clears the flag after kBeamSeconds. Until then onTriggerEnter handles the bricks, and
 * beamsShowing_ keeps the collider on until the last beam has ended.
 */
#include "battle/actors/ability_laser.hpp"

#include "battle/actors/battle_events.hpp"
#include "battle/actors/battle_rules.hpp"
#include "battle/actors/brick_drops.hpp"
#include "battle/actors/brick_script.hpp"
#include "battle/actors/card_slots.hpp"
#include "battle/actors/object_tags.hpp"
#include "data/pref_keys.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/platform/runtime.hpp"

namespace {

constexpr int kBeamDamage = 99;
constexpr double kExplosionSeconds = 1;

}  // namespace

void AbilityLaser::onStart() {
    rules = scene().findObjectOfType<BattleRules>();
    events = scene().findObjectOfType<BattleEvents>();
    const bool sound = engine::Runtime::current().prefs().getInt(PrefKeys::soundEnable) == 1;
    audioLaser->setVolume(sound ? 1.0f : 0.0f);
}

std::string AbilityLaser::beamParameter(int level) {
    switch (level) {
        case 1:
            return "FireLaser";
        case 2:
            return "FireLaser2";
        case 3:
            return "FireLaser3";
        default:
            return "";
    }
}

void AbilityLaser::fireLaser() {
    laserPos->transform().setPosition(paddle->transform().position());
    laserLevel = countCardSlots(*rules, "laser");
    const std::string parameter = beamParameter(laserLevel);
    // With no slot holding the card, or more than three, the name is empty: the sound still plays,
    // but no beam is counted and the collider is left alone.
    if (!parameter.empty()) {
        animatorLaser->setBool(parameter, true);
        beamsShowing_ += 1;
        gameObject().component<engine::Collider2D>()->setEnabled(true);
    }
    audioLaser->play();
    startRoutine("AbilityLaser.endBeam", endBeam());
}

engine::Routine AbilityLaser::endBeam() {
    co_await engine::seconds(kBeamSeconds);
    const std::string parameter = beamParameter(laserLevel);
    if (!parameter.empty()) animatorLaser->setBool(parameter, false);
    // The count can be 0 here, because endBeam also runs after a launch that showed no beam. If it
    // stands at 2, this end leaves 1 and the collider stays on.
    if (beamsShowing_ > 0 && --beamsShowing_ == 0) {
        gameObject().component<engine::Collider2D>()->setEnabled(false);
    }
}

void AbilityLaser::onTriggerEnter(const engine::Trigger2D& trigger) {
    // A brick destroyed by an earlier hit is skipped, so its loot is not dropped twice.
    if (trigger.tag != Tags::brick || !trigger.other || trigger.other->isDestroyed()) return;
    engine::GameObject& brickObject = *trigger.other;
    BrickScript& brick = *brickObject.component<BrickScript>();
    brick.BreakBrick(kBeamDamage);
    dropBrickLoot(*rules, *events, brick, {dropCoin, dropLife, dropItem});
    if (isChestBrick(brick)) events->playGetItemSoul();
    showBrickExplosion(*rules, brick, explosion, kExplosionSeconds);
    events->UpdateNumberOfBricks();
    scene().destroy(brickObject);
}
