#pragma once
#include "data/picture_family.hpp"
#include "data/picture_pen.hpp"

// Emblems of the river and sea monsters, in the pen's square from -1 to 1.

void paintFishEmblem(const PicturePen& pen, const Palette& p);       // fins and scales
void paintCrabEmblem(const PicturePen& pen, const Palette& p);       // raised claws, stalk eyes
void paintNessieEmblem(const PicturePen& pen, const Palette& p);     // a long neck over waves
void paintLeviathanEmblem(const PicturePen& pen, const Palette& p);  // a curling great wave
