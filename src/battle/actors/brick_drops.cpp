/*
 * Gives out what a destroyed brick leaves and shows its explosion. A chest takes a path of its own
 * and returns early, so it never rolls for a coin or a life; for other bricks the two rolls are
 * independent and both can succeed. Everything shown is copied from a template to the brick's
 * position and rotation, so call these functions before destroying the brick.
 */
#include "battle/actors/brick_drops.hpp"

#include "battle/actors/battle_events.hpp"
#include "battle/actors/battle_rules.hpp"
#include "battle/actors/brick_script.hpp"
#include "battle/actors/percent_roll.hpp"
#include "data/save_system.hpp"
#include "data/tutorial_step.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/particle_system.hpp"

namespace {

constexpr double kItemSeconds = 3;
constexpr double kCoinSeconds = 1.5;
constexpr int kCoinChance = 50;
constexpr int kLifeChance = 5;
constexpr engine::Color kDusk{68, 51, 85, 255};

// The copy is made at the brick's position; its rotation is then set separately to match the
// brick's.
engine::GameObject& makeAt(const BrickScript& brick, const engine::ObjectRef& templ) {
    engine::Scene& scene = brick.scene();
    engine::GameObject& made = scene.instantiate(*templ, brick.transform().position());
    made.transform().setRotation(brick.transform().rotation());
    return made;
}

// A shard that cannot be saved is lost with a log line; the brick still breaks as it should.
void saveEventShard() {
    try {
        SaveSystem::ConsumeDataChanges(0, 1, 0, 0, 0, 0, 0, 0, 0);
    } catch (const std::exception& e) {
        engine::logger().error("the event shard of a pumpkin could not be saved: {}", e.what());
    }
}

}  // namespace

bool isChestBrick(const BrickScript& brick) {
    return brick.brickID == "chestNormal" || brick.brickID == "chestSilver" ||
           brick.brickID == "chestGold";
}

int dropBrickLoot(const BattleRules& rules, BattleEvents& events, const BrickScript& brick,
                  const BrickDropTemplates& drops) {
    if (isChestBrick(brick)) {
        const int tier = events.getDropItemfromChest(brick.brickID);
        engine::GameObject& item = makeAt(brick, drops.dropItem);
        // Selects the picture: the template has one animator state for each grade.
        item.component<engine::Animator>()->setInteger("grade", tier);
        brick.scene().destroy(item, kItemSeconds);
        return tier;
    }
    // The gold is credited as soon as the roll succeeds; the coin is only a display and needs no
    // catching.
    if (percentRoll() <= kCoinChance) {
        events.UpdateGold(brick.points);
        brick.scene().destroy(makeAt(brick, drops.dropCoin), kCoinSeconds);
    }
    // Unlike the coin and the chest item, the life gets no timed removal here.
    if (percentRoll() <= kLifeChance &&
        (tutorialStep() >= TutorialStep::FirstBattleWon || rules.battleLevel() == 3)) {
        makeAt(brick, drops.dropLife);
    }
    if (brick.brickID == "halloweenpumpkin") {
        events.addEventShards(1);
        saveEventShard();
    }
    return 0;
}

void showBrickExplosion(const BattleRules& rules, const BrickScript& brick,
                        const engine::ObjectRef& effect, double seconds) {
    engine::GameObject& made = makeAt(brick, effect);
    // Set on the copy, so the shared template keeps its settings for bricks of other kinds.
    made.component<engine::ParticleSystem>()->setStartColor(
        engine::ParticleColor::between(kDusk, rules.getBrickExplodeColor(brick.brickID)));
    brick.scene().destroy(made, seconds);
}
