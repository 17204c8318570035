#pragma once
#include <string>

// The projectile picture of a monster kind: the level files' projectile picture where one fits
// the kind's family, and painted ones for the big monsters and the pumpkin; a kind not listed
// fires the slime's.
std::string projectilePictureOf(const std::string& monsterID);
// Defines the painted projectile pictures (and the pieces' pictures they share).
void defineProjectilePictures();
