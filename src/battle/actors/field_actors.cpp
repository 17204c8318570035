/*
 * Builds the battle field's actors by calling one builder per group; the character target comes
 * first and the brick side last.
 */
#include "battle/actors/field_actors.hpp"

#include "battle/actors/brick_side_actors.hpp"
#include "battle/actors/character_target.hpp"
#include "battle/actors/field_pet.hpp"
#include "battle/actors/monster_actor.hpp"
#include "battle/actors/player_side_actors.hpp"

void addFieldActors(engine::Scene& scene) {
    addCharacterTarget(scene);
    addFieldPet(scene);
    addMonsterSceneData(scene);
    addPlayerSideActors(scene);
    addBrickSideActors(scene);
}
