#include "battle/actors/field_actors.hpp"

void addFieldActors(engine::Scene&) {}
