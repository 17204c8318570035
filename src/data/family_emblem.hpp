#pragma once
#include "data/item_look.hpp"
#include "data/picture_pen.hpp"

// The emblem of a family in the pen's square from -1 to 1: what its shield face, its ball, its
// armor's chest plate and its souls show.
void paintEmblem(const PicturePen& pen, Family family);

// What a soul's wisp shows: the family's emblem, crowned for a big monster, or the part of the
// monster the soul was taken from.
void paintSoulMotif(const PicturePen& pen, const ItemLook& look);
