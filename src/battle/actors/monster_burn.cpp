// The burning of a monster: set on fire by a ball hit while a fire card is held, it takes four
// ticks of burn damage three seconds apart, unless it dies first.
#include "battle/actors/battle_events.hpp"
#include "battle/actors/battle_rules.hpp"
#include "battle/actors/card_slots.hpp"
#include "battle/actors/monster_script.hpp"
#include "engine/core/scene.hpp"

namespace {

constexpr int kTicks = 4;
constexpr double kTickGapSeconds = 3;

}  // namespace

void MonsterScript::setOnFire() {
    const engine::Vec3 at = transform().position();
    engine::GameObject& flame = scene().instantiate(*effectBurn, {at.x, at.y, 0}, &gameObject());
    burnEffects_.push_back(flame.ref());
    const int before = burnTime;
    // A burning monster keeps its one routine; the zeroed counter makes it count four afresh.
    burnTime = 0;
    if (before < 1) startRoutine("MonsterScript.burnCondition", burnCondition());
}

// Each pass of the loop is one tick, as if the routine started itself anew after its wait.
engine::Routine MonsterScript::burnCondition() {
    while (true) {
        if (isDisable || hp < 1) co_return;
        const int burnDamage = rules->stageDamagePoints() * countCardSlots(*rules, "fire");
        hp -= burnDamage;
        showDamageBoxBrick(burnDamage);
        burnTime += 1;
        events->playBurn();
        if (hp < 1) {
            dieByBurn();
            co_return;
        }
        if (burnTime >= kTicks) {
            burnTime = 0;
            destroyBurnEffect();
            co_return;
        }
        co_await engine::seconds(kTickGapSeconds);
    }
}

void MonsterScript::destroyBurnEffect() {
    for (const engine::ObjectRef& flame : burnEffects_) {
        if (flame) scene().destroy(*flame);
    }
    burnEffects_.clear();
}
