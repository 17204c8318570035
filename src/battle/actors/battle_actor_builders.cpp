#include "battle/actors/battle_actor_builders.hpp"

LevelPieceBuilders battleActorBuilders() {
    LevelPieceBuilders builders = LevelPieceBuilders::defaults();
    return builders;
}
