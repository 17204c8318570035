#pragma once

class GameManager;

// Gives the battle controller its projectile pictures, one per monster family: the level
// files' projectile pictures where one fits the family, and painted ones for the big monsters
// and the pumpkin. Defines every picture it hands out.
void setProjectilePictures(GameManager& gm);
// Defines the painted projectile pictures (and the pieces' pictures they share).
void defineProjectilePictures();
