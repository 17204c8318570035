#pragma once
#include "engine/core/scene.hpp"

// Adds the pet to the battle scene: the "Pet" object walking along the ground with its
// PetScript, its shot template, and the trigger at the top wall tagged "wallUpper" that ends
// its shots. The pet object is active only when a pet is equipped.
void addFieldPet(engine::Scene& scene);
