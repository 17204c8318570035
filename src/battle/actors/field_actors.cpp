#include "battle/actors/field_actors.hpp"

#include "battle/actors/brick_side_actors.hpp"

void addFieldActors(engine::Scene& scene) {
    addBrickSideActors(scene);
}
