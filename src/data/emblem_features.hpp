#pragma once
#include <cstdint>

#include "data/picture_family.hpp"
#include "data/picture_pen.hpp"
#include "engine/render/color.hpp"

// Small features shared by the item emblems: faces, shine and the crown of the big monsters.
// Sizes are in the pen's units.

// The usual fill of a body in a palette: lit from the upper left.
engine::Paint bodyFill(const Palette& palette);

// Two round eyes `spacing` apart about a point, with pupils and a glint each.
void paintCuteEyes(const PicturePen& pen, engine::Vec2 center, float spacing, float radius,
                   engine::Color pupil);
// Two eyes that glow in a colour: spirits, golems and dark creatures.
void paintGlowEyes(const PicturePen& pen, engine::Vec2 center, float spacing, float radius,
                   engine::Color glow);
// A curved smile `width` wide.
void paintSmile(const PicturePen& pen, engine::Vec2 center, float width, engine::Color ink);
// Rosy cheeks under the eyes.
void paintCheeks(const PicturePen& pen, engine::Vec2 center, float spacing, float radius);
// A soft white shine on a rounded surface.
void paintGloss(const PicturePen& pen, engine::Vec2 center, float rx, float ry,
                std::uint8_t alpha = 150);
// A four-pointed twinkle.
void paintSparkle(const PicturePen& pen, engine::Vec2 center, float size, engine::Color color);
// A small gold crown with three points and gems, sitting on `base` (the crown's lower middle).
void paintCrown(const PicturePen& pen, engine::Vec2 base, float width);
