#pragma once

// Defines the recipe of every picture the game shows, through the same functions the screens
// call when they are built. The game calls it at start and the bake paints what it defines, so
// a screen whose pictures join this list is baked with no other change.
void defineGamePictures();
