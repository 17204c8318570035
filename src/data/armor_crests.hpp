#pragma once
#include "data/picture_family.hpp"
#include "data/picture_pen.hpp"

// The headgear that marks an armor's family on the knight's helmet (ears, horns, fins, a cap, a
// hat...). Pieces that rise from behind the helmet are painted before it, the rest after it.
// The pen's origin is the helmet's centre and its unit the helmet's radius.
enum class CrestLayer { BehindHelmet, OverHelmet };

void paintCrest(const PicturePen& pen, Family family, CrestLayer layer);
