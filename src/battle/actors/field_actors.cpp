#include "battle/actors/field_actors.hpp"

#include "battle/actors/brick_side_actors.hpp"
#include "battle/actors/character_target.hpp"
#include "battle/actors/monster_actor.hpp"

void addFieldActors(engine::Scene& scene) {
    addBrickSideActors(scene);
    addCharacterTarget(scene);
    addMonsterSceneData(scene);
}
