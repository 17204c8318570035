#pragma once

// Defines the pictures of the monsters of every location but grassland ("monster/snake" ...):
// figures with eyes in their kind's colours, one shape per family.
void defineLocationMonsterPictures();
