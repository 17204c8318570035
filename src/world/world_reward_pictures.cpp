/*
 * Draws the reward pictures as recipes of shapes and registers them with the painter under their
 * keys. Shapes are laid one over another in the order of the calls, so shadows come first and
 * highlights last. In these coordinates y grows downwards, which is why a shadow or a coin's edge
 * has the larger y.
 */
#include <cmath>
#include <vector>

#include "engine/render/painter.hpp"
#include "menu/menu_art.hpp"
#include "world/world_pictures.hpp"

// The star-reward popup's pictures: the reward rows, the gold pile, the gem heap, the check
// mark of a taken reward and the glow behind the reward in the success popup.
namespace world_pictures {

using engine::brightness;
using engine::Color;
using engine::Paint;
using engine::Recipe;
using engine::Vec2;
using menu_art::kGold;
using menu_art::kGoldDark;

namespace {

// The picture is cut for stretching with borders of 40, leaving a middle of 80 by 40. The rounded
// corners end 30 from the sides, so they stay inside the borders and keep their shape.
Recipe rewardRow() {
    Recipe r(160, 120);
    r.roundedBox({4, 8, 152, 108}, 26).fill(engine::kBlack.withAlpha(60)).soft(4);
    r.roundedBox({4, 4, 152, 108}, 26)
        .fill(Paint::vertical(Color{255, 248, 228}, Color{240, 222, 190}))
        .outline(Color{176, 132, 88}, 4);
    r.roundedBox({12, 12, 136, 30}, 14).fill(engine::kWhite.withAlpha(90));
    r.slice({40, 40, 40, 40});
    return r;
}

// One coin seen slightly from above: a rim, a face and a star stamped on it.
void coin(Recipe& r, Vec2 c, float radius) {
    // The darker ellipse, shifted down by 0.22 of the radius, shows as the coin's thickness: 5.7
    // for a radius of 26. The factor 0.78 flattens the circle for the view from above.
    r.ellipse({c.x, c.y + radius * 0.22f}, {radius, radius * 0.78f})
        .fill(kGoldDark)
        .outline(Color{110, 66, 18}, 3);
    r.ellipse(c, {radius, radius * 0.78f})
        .fill(Paint::vertical(Color{255, 240, 150}, kGold))
        .outline(Color{130, 80, 20}, 3);
    r.ellipse(c, {radius * 0.66f, radius * 0.5f}).fill(brightness(kGold, 0.92f));
    r.polygon(menu_art::starPoints(c, radius * 0.42f, radius * 0.18f))
        .fill(Color{255, 250, 200})
        .outline(kGoldDark, 2);
}

Recipe goldPile() {
    Recipe r(160, 160);
    r.ellipse({80, 138}, {70, 16}).fill(engine::kBlack.withAlpha(70)).soft(6);
    // The order matters: lower rows come first, so each higher row covers part of the one beneath
    // and the coins look stacked.
    const Vec2 coins[] = {{40, 120}, {80, 124}, {120, 120}, {58, 100}, {102, 100},
                          {80, 78},  {46, 76},  {114, 80},  {80, 52}};
    for (Vec2 c : coins) coin(r, c, 26);
    r.polygon(menu_art::starPoints({132, 34}, 14, 5)).fill(engine::kWhite.withAlpha(220));
    r.polygon(menu_art::starPoints({30, 50}, 9, 3)).fill(engine::kWhite.withAlpha(200));
    return r;
}

// A cut gem: a crown, a pointed pavilion and a light facet.
void gem(Recipe& r, Vec2 c, float size, Color base) {
    // The outline runs from 0.45 h above the centre to 0.55 h below it, so the gem is exactly h
    // high, with its point at the bottom.
    const float w = size;
    const float h = size * 0.9f;
    r.polygon({{c.x - w * 0.5f, c.y - h * 0.15f},
               {c.x - w * 0.28f, c.y - h * 0.45f},
               {c.x + w * 0.28f, c.y - h * 0.45f},
               {c.x + w * 0.5f, c.y - h * 0.15f},
               {c.x, c.y + h * 0.55f}})
        .fill(Paint::vertical(brightness(base, 1.35f), brightness(base, 0.7f)))
        .outline(brightness(base, 0.4f), 3);
    r.polygon({{c.x - w * 0.5f, c.y - h * 0.15f},
               {c.x + w * 0.5f, c.y - h * 0.15f},
               {c.x + w * 0.28f, c.y - h * 0.45f},
               {c.x - w * 0.28f, c.y - h * 0.45f}})
        .fill(brightness(base, 1.5f));
    // The facet lies left of the centre line, so the light seems to come from that side.
    r.polygon({{c.x - w * 0.18f, c.y - h * 0.1f},
               {c.x, c.y + h * 0.45f},
               {c.x - w * 0.36f, c.y - h * 0.1f}})
        .fill(engine::kWhite.withAlpha(110));
}

Recipe gemHeap() {
    Recipe r(160, 160);
    r.ellipse({80, 138}, {68, 16}).fill(engine::kBlack.withAlpha(70)).soft(6);
    const Color pink{236, 80, 160};
    const Color blue{70, 170, 240};
    const Color green{80, 200, 130};
    // Both side gems are painted before the middle one, which therefore stands in front; the upper
    // gems then cover the tops of the lower row.
    gem(r, {44, 106}, 54, blue);
    gem(r, {116, 106}, 54, green);
    gem(r, {80, 112}, 58, pink);
    gem(r, {60, 66}, 52, green);
    gem(r, {102, 68}, 52, blue);
    gem(r, {80, 40}, 56, pink);
    r.polygon(menu_art::starPoints({128, 28}, 14, 5)).fill(engine::kWhite.withAlpha(230));
    return r;
}

Recipe checkMark() {
    Recipe r(96, 96);
    r.circle({48, 52}, 42).fill(engine::kBlack.withAlpha(70)).soft(4);
    r.circle({48, 48}, 42)
        .fill(Paint::vertical(Color{130, 226, 110}, Color{44, 150, 60}))
        .outline(engine::kWhite, 5);
    // Both strokes share the point {42, 64}, so the tick has no gap at its corner.
    menu_art::stroke(r, {28, 50}, {42, 64}, 11, engine::kWhite);
    menu_art::stroke(r, {42, 64}, {70, 32}, 11, engine::kWhite);
    return r;
}

Recipe rewardGlow() {
    Recipe r(256, 256);
    constexpr int kRays = 12;
    for (int i = 0; i < kRays; ++i) {
        // Each of the 12 rays owns 30 degrees and fills the first half: ray 1 runs from 30 to 45
        // degrees, and the gap lasts until 60. The tips lie 128 from the centre, just reaching the
        // picture's edge.
        const float a0 = 6.2831853f * static_cast<float>(i) / kRays;
        const float a1 = a0 + 6.2831853f / kRays / 2;
        r.polygon({{128, 128},
                   {128 + 128 * std::cos(a0), 128 + 128 * std::sin(a0)},
                   {128 + 128 * std::cos(a1), 128 + 128 * std::sin(a1)}})
            .fill(Color{255, 236, 150, 110});
    }
    // Painted after the rays to hide the point where they meet; it fades to nothing at its rim.
    r.circle({128, 128}, 90)
        .fill(Paint::radial(Color{255, 250, 210, 230}, Color{255, 220, 120, 0}));
    return r;
}

}  // namespace

// The settings popups also use the row, the gem heap and the glow, so changing those recipes
// alters more than the star-reward popup.
void defineRewardPictures() {
    using engine::Painter;
    Painter::define(kRewardRow, rewardRow());
    Painter::define(kRewardGold, goldPile());
    Painter::define(kRewardGems, gemHeap());
    Painter::define(kRewardCheck, checkMark());
    Painter::define(kRewardGlow, rewardGlow());
}

}  // namespace world_pictures
