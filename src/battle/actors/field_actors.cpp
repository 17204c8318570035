#include "battle/actors/field_actors.hpp"

#include "battle/actors/brick_side_actors.hpp"
#include "battle/actors/character_target.hpp"

void addFieldActors(engine::Scene& scene) {
    addCharacterTarget(scene);
    addBrickSideActors(scene);
}
