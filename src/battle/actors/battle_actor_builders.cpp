#include "battle/actors/battle_actor_builders.hpp"

#include "battle/actors/brick_builder.hpp"

LevelPieceBuilders battleActorBuilders() {
    LevelPieceBuilders builders = LevelPieceBuilders::defaults();
    addBrickBuilder(builders);
    return builders;
}
