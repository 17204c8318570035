/*
 * Finds the battle's slots in the scene, throws if there are none, then builds the brick-side
 * templates into them before adding the ability laser.
 */
#include "battle/actors/brick_side_actors.hpp"

#include <stdexcept>

#include "battle/actors/battle_actor_builders.hpp"
#include "battle/actors/brick_side_templates.hpp"
#include "battle/actors/laser_beam.hpp"

void addBrickSideActors(engine::Scene& scene) {
    engine::Ref<BattleSceneSlots> battle = scene.findObjectOfType<BattleSceneSlots>();
    if (!battle) throw std::runtime_error("the brick side needs the battle's GameManager");
    addBrickSideTemplates(scene, *battle, battleActorBuilders());
    buildAbilityLaser(scene);
}
