#pragma once
#include "data/picture_family.hpp"
#include "data/picture_pen.hpp"

// Emblems of the graveyard's monsters and the Halloween pumpkin, in the pen's square from -1 to 1.

void paintGhostEmblem(const PicturePen& pen, const Palette& p);      // a waving sheet
void paintSkullEmblem(const PicturePen& pen, const Palette& p);      // a grinning skull
void paintTerrorEmblem(const PicturePen& pen, const Palette& p);     // a horned demon skull
void paintHalloweenEmblem(const PicturePen& pen, const Palette& p);  // a glowing jack-o'-lantern
