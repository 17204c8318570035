#pragma once

// Defines the pictures of the boss parts of every location but grassland ("monster/nessieBody"
// ...): each part painted at its size on the field, in its boss's colours.
void defineBossPartPictures();
