#pragma once
#include "engine/core/scene.hpp"

// Gives the battle scene's fixed figures their behaviour (ball, paddle, character, pet) and
// adds the templates the actors make copies of. Runs on the finished scene.
void addFieldActors(engine::Scene& scene);
