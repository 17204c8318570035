#pragma once
#include "engine/render/recipe.hpp"

// Painting steps shared by the recipes of the level pieces: bricks, monsters, boss parts and
// projectiles.

// Bricks fill a 0.66 by 0.42 cell: 66 by 42 pixels at the field's scale.
inline constexpr int kBrickW = 66;
inline constexpr int kBrickH = 42;
inline constexpr engine::Rect kBrickBox{1, 1, kBrickW - 2.0f, kBrickH - 2.0f};
// The outline and pupil colour of every painted figure.
inline constexpr engine::Color kInk{52, 40, 56};

// A bevelled block: a face with a light top and a dark lower lip, an outline, and a gloss.
void paintBlock(engine::Recipe& r, engine::Color face, float corner = 8);

// A round eye with a pupil looking toward `look` (fractions of its size) and a glint.
void paintEye(engine::Recipe& r, engine::Vec2 at, float size, engine::Vec2 look = {0.25f, 0.2f});

// A soft shadow under a figure standing at `at`.
void paintShadow(engine::Recipe& r, engine::Vec2 at, float halfWidth);

// A glowing ball of `core` colour, for projectiles.
engine::Recipe paintOrb(int size, engine::Color core);

// A rough lump of rock in `rock` colour, for thrown stones.
engine::Recipe paintRocks(int size, engine::Color rock);
