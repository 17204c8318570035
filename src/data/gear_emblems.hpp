#pragma once
#include "data/picture_family.hpp"
#include "data/picture_pen.hpp"

// Emblems of the plain gear: what a material looks like when it is all there is to show.
// Each fits in the pen's square from -1 to 1.

void paintKnightEmblem(const PicturePen& pen, const Palette& p);   // a gold star on blue
void paintWoodEmblem(const PicturePen& pen, const Palette& p);     // a cut log's rings
void paintIronEmblem(const PicturePen& pen, const Palette& p);     // a riveted steel boss
void paintSpikeEmblem(const PicturePen& pen, const Palette& p);    // a burst of spikes
void paintSaphireEmblem(const PicturePen& pen, const Palette& p);  // a cut blue gem
