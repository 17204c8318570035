#pragma once
#include "data/picture_family.hpp"
#include "data/picture_pen.hpp"

// Emblems of the small crawling, growing and oozing monsters, in the pen's square from -1 to 1.

void paintSlimeEmblem(const PicturePen& pen, const Palette& p);      // a smiling gel drop
void paintMushroomEmblem(const PicturePen& pen, const Palette& p);   // spotted cap on a stem
void paintSnakeEmblem(const PicturePen& pen, const Palette& p);      // a coiled snake
void paintRafflesiaEmblem(const PicturePen& pen, const Palette& p);  // five spotted petals
void paintWormEmblem(const PicturePen& pen, const Palette& p);       // a ringed worm
void paintScorpionEmblem(const PicturePen& pen, const Palette& p);   // claws and a raised sting
void paintSpiderEmblem(const PicturePen& pen, const Palette& p);     // eight legs, red mark
void paintToadEmblem(const PicturePen& pen, const Palette& p);       // wide grin, eyes on top
void paintBasiliskEmblem(const PicturePen& pen, const Palette& p);   // slit-eyed crowned head
void paintMandrakeEmblem(const PicturePen& pen, const Palette& p);   // a shouting root
