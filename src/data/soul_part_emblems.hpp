#pragma once
#include "data/picture_family.hpp"
#include "data/picture_pen.hpp"

// The parts of monsters that some souls are taken from, drawn in the monster's palette in the
// pen's square from -1 to 1.

void paintFistPart(const PicturePen& pen, const Palette& p);    // a clenched fist
void paintRootPart(const PicturePen& pen, const Palette& p);    // a tangle of roots under a bud
void paintCobraPart(const PicturePen& pen, const Palette& p);   // a spread hood
void paintClawPart(const PicturePen& pen, const Palette& p);    // three hooked talons
void paintWingPart(const PicturePen& pen, const Palette& p);    // a dragon's wing
void paintDragonPart(const PicturePen& pen, const Palette& p);  // a horned dragon's head
void paintSicklePart(const PicturePen& pen, const Palette& p);  // a curved blade
void paintWalrusPart(const PicturePen& pen, const Palette& p);  // a tusked, whiskered face
void paintRingPart(const PicturePen& pen, const Palette& p);    // a jewelled ring
void paintHornPart(const PicturePen& pen, const Palette& p);    // a twisted horn
void paintFinPart(const PicturePen& pen, const Palette& p);     // a ribbed fin
void paintStonePart(const PicturePen& pen, const Palette& p);   // a boulder with a glowing rune
void paintHatPart(const PicturePen& pen, const Palette& p);     // a witch's hat
