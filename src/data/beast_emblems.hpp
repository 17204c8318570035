#pragma once
#include "data/picture_family.hpp"
#include "data/picture_pen.hpp"

// Emblems of the furred and feathered monsters, each a friendly face or figure in the pen's
// square from -1 to 1.

void paintBatEmblem(const PicturePen& pen, const Palette& p);       // spread wings
void paintWolfEmblem(const PicturePen& pen, const Palette& p);      // pointed ears, white muzzle
void paintBirdEmblem(const PicturePen& pen, const Palette& p);      // round bird with a beak
void paintOwlEmblem(const PicturePen& pen, const Palette& p);       // ear tufts, ringed eyes
void paintPenguinEmblem(const PicturePen& pen, const Palette& p);   // black back, white front
void paintSealEmblem(const PicturePen& pen, const Palette& p);      // whiskers, glossy eyes
void paintPolarEmblem(const PicturePen& pen, const Palette& p);     // round-eared bear
void paintYetiEmblem(const PicturePen& pen, const Palette& p);      // shaggy, horned, fanged
void paintMoleEmblem(const PicturePen& pen, const Palette& p);      // star nose, sleepy eyes
void paintHedgehogEmblem(const PicturePen& pen, const Palette& p);  // a crown of spines
void paintAncientEmblem(const PicturePen& pen, const Palette& p);   // horned long-eared hare
