/*
 * Builds three pictures from vector shapes and registers them with the Painter under the names in
 * the header. Each builder returns a recipe with its own canvas size, and its shapes are layered
 * in call order, so shadows come first and highlights last.
 */
#include "status/armor_set_pictures.hpp"

#include <cmath>
#include <numbers>

#include "engine/render/painter.hpp"
#include "menu/menu_art.hpp"

namespace armor_set_pictures {

using engine::Color;
using engine::Paint;
using engine::Recipe;
using engine::Vec2;

namespace {

// Soft golden rays around a warm light: the reward look of a completed set.
Recipe setGlow() {
    Recipe r(256, 256);
    const Vec2 c{128, 128};
    constexpr int kRays = 12;
    for (int i = 0; i < kRays; ++i) {
        // Twelve rays stand 30 degrees apart, starting at angle 0.
        float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kRays;
        // Half a ray's outer width: 15 degrees times 0.45 is 6.75, so a ray spans 13.5 degrees and
        // leaves a gap of 16.5 to the next. The inner end uses 0.3 of that, which makes the ray
        // widen outwards.
        float half = std::numbers::pi_v<float> / kRays * 0.45f;
        auto at = [&](float angle, float radius) {
            return Vec2{c.x + radius * std::cos(angle), c.y + radius * std::sin(angle)};
        };
        r.polygon({at(a - half * 0.3f, 20), at(a - half, 126), at(a + half, 126),
                   at(a + half * 0.3f, 20)})
            .fill(Color{255, 226, 120, 80})
            .soft(6);
    }
    // Drawn after the rays so that its bright middle covers their blunt inner ends at radius 20;
    // its alpha falls from 230 to 0 towards the rim.
    r.circle(c, 92).fill(Paint::radial({255, 244, 190, 230}, {255, 210, 110, 0})).soft(10);
    return r;
}

Recipe pieceWell() {
    Recipe r(128, 128);
    // The shadow has the disc's radius but sits 4 units further along y, so just a crescent of it
    // shows.
    r.circle({64, 68}, 58).fill(engine::kBlack.withAlpha(70)).soft(5);
    r.circle({64, 64}, 58)
        .fill(Paint::radial({255, 250, 236}, {226, 204, 160}, {0.45f, 0.35f}))
        .outline(menu_art::kGoldDark, 5);
    r.circle({64, 64}, 50).fill(engine::kClear).outline(menu_art::kGold.withAlpha(200), 3);
    r.ellipse({64, 34}, {34, 12}).fill(Color{255, 255, 255, 90});
    return r;
}

// Light, so that the dark green and dark red of the change lines read well on the slot well.
Recipe changeTray() {
    Recipe r(96, 64);
    r.roundedBox({2, 4, 92, 58}, 14).fill(engine::kBlack.withAlpha(70)).soft(3);
    r.roundedBox({2, 2, 92, 56}, 14)
        .fill(Paint::vertical({255, 252, 242}, {236, 228, 212}))
        .outline(Color{150, 120, 90}, 2);
    // The rounded corners reach 16 units in, a 2 unit inset plus a radius of 14, so borders of 20
    // keep them out of the stretched middle.
    return r.slice({20, 20, 20, 20});
}

}  // namespace

void defineArmorSetPictures() {
    using engine::Painter;
    Painter::define(kSetGlow, setGlow());
    Painter::define(kPieceWell, pieceWell());
    Painter::define(kChangeTray, changeTray());
}

}  // namespace armor_set_pictures
