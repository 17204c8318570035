#include "battle/actors/field_actors.hpp"

#include "battle/actors/brick_side_actors.hpp"
#include "battle/actors/character_target.hpp"
#include "battle/actors/field_pet.hpp"
#include "battle/actors/monster_actor.hpp"
#include "battle/actors/player_side_actors.hpp"

void addFieldActors(engine::Scene& scene) {
    // The brick side's pickups come first: the player side gives them their fall.
    addBrickSideActors(scene);
    addPlayerSideActors(scene);
    addCharacterTarget(scene);
    addFieldPet(scene);
    addMonsterSceneData(scene);
}
