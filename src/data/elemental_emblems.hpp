#pragma once
#include "data/picture_family.hpp"
#include "data/picture_pen.hpp"

// Emblems of the dragons' elements and the living stone, in the pen's square from -1 to 1.

void paintBlazeEmblem(const PicturePen& pen, const Palette& p);   // a three-tongued flame
void paintBoltEmblem(const PicturePen& pen, const Palette& p);    // a lightning bolt
void paintGaiaEmblem(const PicturePen& pen, const Palette& p);    // leaves sprouting from rock
void paintGolemEmblem(const PicturePen& pen, const Palette& p);   // a stone face with lit eyes
void paintCyclopEmblem(const PicturePen& pen, const Palette& p);  // one great eye under a horn
