/*
 * Starts from the default level piece builders and has the brick, projectile and monster code each
 * add to them.
 */
#include "battle/actors/battle_actor_builders.hpp"

#include "battle/actors/brick_builder.hpp"
#include "battle/actors/monster_actor.hpp"
#include "battle/actors/projectile_behaviour.hpp"

LevelPieceBuilders battleActorBuilders() {
    LevelPieceBuilders builders = LevelPieceBuilders::defaults();
    addBrickBuilder(builders);
    addProjectileBehaviour(builders);
    addMonsterBuilders(builders);
    return builders;
}
