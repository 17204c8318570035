#pragma once

// Defines the pictures of the projectiles that the level files of every location but grassland
// name ("attack/snakeSpit" ...): glowing orbs in the thrower's colours, or thrown rocks.
void defineLocationAttackPictures();
