/*
 * Stacks filled shapes into a recipe, later ones covering earlier ones, to make the details that
 * level pieces share. The block, eye and shadow steps add to the caller's recipe, while the orb
 * and rock painters return a square recipe of their own.
 */
#include "battle/actors/piece_paint.hpp"

#include "battle/actors/field_paint.hpp"

using engine::Color;
using engine::Paint;
using engine::Recipe;
using engine::Vec2;

void paintBlock(Recipe& r, Color face, float corner) {
    // This dark box is 40 pixels tall and the face over it only 36, so the strip from y 37 to 41
    // stays visible as the lip.
    r.roundedBox(kBrickBox, corner).fill(shade(face, -0.45f));
    r.roundedBox({1, 1, kBrickW - 2.0f, kBrickH - 6.0f}, corner)
        .fill(Paint::vertical(shade(face, 0.18f), shade(face, -0.08f)))
        .outline(shade(face, -0.5f), 2);
    r.highlight({6, 4, kBrickW - 12.0f, 12}, 5, 80);
}

void paintEye(Recipe& r, Vec2 at, float size, Vec2 look) {
    r.ellipse(at, {size, size * 1.15f}).fill(engine::kWhite).outline(kInk, 1.5f);
    // At size 5 with the default look the pupil centre moves by 1.25 and 1 and its radius is 2.75,
    // so it stays inside the white.
    r.circle({at.x + look.x * size, at.y + look.y * size}, size * 0.55f).fill(kInk);
    r.circle({at.x + look.x * size - size * 0.2f, at.y + look.y * size - size * 0.25f},
             size * 0.18f)
        .fill(engine::kWhite);
}

void paintShadow(Recipe& r, Vec2 at, float halfWidth) {
    r.ellipse(at, {halfWidth, halfWidth * 0.2f}).fill(Color{30, 30, 40, 90}).soft(2);
}

Recipe paintOrb(int size, Color core) {
    Recipe r(size, size);
    const float half = static_cast<float>(size) / 2;
    r.circle({half, half}, half - 1)
        .fill(Paint::radial(core.withAlpha(150), core.withAlpha(0)))
        .soft(3);
    r.circle({half, half}, half * 0.55f)
        .fill(Paint::radial(shade(core, 0.6f), core, {0.4f, 0.35f}))
        .outline(shade(core, -0.4f), 1.5f);
    return r;
}

Recipe paintRocks(int size, Color rock) {
    Recipe r(size, size);
    const float s = static_cast<float>(size);
    // Corners are fractions of the size, so 24 and 36 pixels give the same silhouette.
    r.polygon({{s * 0.2f, s * 0.3f},
               {s * 0.6f, s * 0.1f},
               {s * 0.9f, s * 0.4f},
               {s * 0.8f, s * 0.85f},
               {s * 0.3f, s * 0.9f},
               {s * 0.08f, s * 0.6f}})
        .fill(Paint::vertical(shade(rock, 0.25f), shade(rock, -0.3f)))
        .outline(shade(rock, -0.55f), 1.5f);
    r.circle({s * 0.38f, s * 0.35f}, s * 0.08f).fill(engine::kWhite.withAlpha(140));
    return r;
}
