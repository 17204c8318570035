// A monster's death, by a hit or by its burn: the sound, the soul roll, the particles, the
// rewards, and the ending its kind has (gone, a boss level ended, a dungeon limb left beaten).
#include <exception>

#include "battle/actors/battle_events.hpp"
#include "battle/actors/battle_rules.hpp"
#include "battle/actors/monster_death_ending.hpp"
#include "battle/actors/monster_kinds.hpp"
#include "battle/actors/monster_script.hpp"
#include "battle/actors/object_tags.hpp"
#include "data/save_system.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/polygon_collider_2d.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/particle_system.hpp"

namespace {

// Removal is delayed, so the dying object still exists while the rest of the ending runs.
constexpr double kRemoveSeconds = 0.5;
constexpr double kParticleSeconds = 1.5;
constexpr int kPumpkinShards = 5;

}  // namespace

// Rewards are credited before the ending, so experience and gold are booked before a boss defeat
// is reported.
void MonsterScript::dieByHit() {
    creditRewards(false);
    endAs(MonsterDeathEnding::of(monsterID, MonsterDeathEnding::Cause::Hit, rules->battleStage()));
}

void MonsterScript::dieByBurn() {
    creditRewards(true);
    endAs(MonsterDeathEnding::of(monsterID, MonsterDeathEnding::Cause::Burn, rules->battleStage()));
}

// Shared by both kinds of death; byBurn matters only for the number of gems, and a kind that
// yields none sends no gem event.
void MonsterScript::creditRewards(bool byBurn) {
    events->playDestroyMonster();
    chanceDropSoul();
    setParticleColor();
    events->UpdateExp(exp);
    events->UpdateGold(gold);
    if (const int gems = monster_kinds::gemsForKill(monsterID, byBurn); gems > 0) {
        events->UpdateGem(gems);
    }
    if (monsterID == "halloweenpumpkin") {
        events->addEventShards(kPumpkinShards);
        try {
            // The battle has already been given its shards at this point. A failed save is logged
            // and goes no further, so the monster's ending still runs.
            SaveSystem::ConsumeDataChanges(0, kPumpkinShards, 0, 0, 0, 0, 0, 0, 0);
        } catch (const std::exception& e) {
            engine::logger().error("Pumpkin monster: its {} event shards could not be saved ({})",
                                   kPumpkinShards, e.what());
        }
    }
}

// Carries out the flags that MonsterDeathEnding::of has chosen. They are tested one by one, so
// several can apply: a nessieBody both ends the boss and removes itself.
void MonsterScript::endAs(const MonsterDeathEnding& ending) {
    if (ending.endsBossNow) events->gameOverBossDefeat();
    // Relies on the core animator that joinBoss stores in the parts of a boss.
    if (ending.coreFlees) animatorMonsterCore->setBool("isFlee", true);
    if (ending.coreGoes) {
        // The core is found by its tag because the dying part may be a different object. An ending
        // that needs a core throws when none is there.
        engine::ObjectRef core = scene().findWithTag(Tags::monsterCore);
        if (!core) throw engine::MissingObjectError("no boss core tagged 'monsterCore'");
        scene().destroy(*core, kRemoveSeconds);
    }
    // On the controller, so that the report outlives the boss's object tree.
    for (double delay : ending.bossEndingCalls) events->bossDefeatAfter(delay);
    if (ending.selfGoes) scene().destroy(gameObject(), kRemoveSeconds);
    if (ending.disables) {
        familyAnimator().get()->setBool("isDisabled", true);
        // A disabled part stays in the scene. This flag also makes a running burnCondition stop at
        // its next tick, and the collider is switched off so that the part takes no more contacts.
        isDisable = true;
        if (auto* collider = gameObject().getComponent<engine::PolygonCollider2D>())
            collider->setEnabled(false);
        startRoutine("MonsterScript.backtoIddle", backtoIddle());
    }
}

void MonsterScript::setParticleColor() {
    engine::GameObject& burst = scene().instantiate(*effectMonsterHit, transform().position());
    burst.transform().setRotation(transform().rotation());
    // Kinds without colours of their own keep those of the effect template.
    if (const auto colours = monster_kinds::deathParticleColours(monsterID)) {
        for (auto* particles : burst.getComponentsInChildren<engine::ParticleSystem>()) {
            particles->setStartColor(
                engine::ParticleColor::between(colours->first, colours->second));
        }
    }
    // The burst is not created as a child of the monster, so it can play for its 1.5 seconds
    // although the monster may be gone after 0.5.
    scene().destroy(burst, kParticleSeconds);
}
