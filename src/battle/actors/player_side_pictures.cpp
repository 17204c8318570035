/*
 * Describes each picture as a Recipe of shapes on a canvas of fixed pixel size and registers it
 * with the Painter under a key from the header. Pictures that come in variants share one function,
 * whose parameters pick the loaded or the empty, the bright or the dim one.
 * definePlayerSidePictures is the only way in, so a new picture needs both a key in the header and
 * a line there.
 */
#include "battle/actors/player_side_pictures.hpp"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/painter.hpp"

namespace player_side_pictures {

namespace {

using engine::Color;
using engine::kBlack;
using engine::kClear;
using engine::kWhite;
using engine::Paint;
using engine::Recipe;
using engine::Vec2;

// A dotted line of fading dots ending in a chevron, pointing up from the picture's foot.
Recipe aimArrow() {
    Recipe r(40, 160);
    for (int i = 0; i < 6; ++i) {
        // The dots climb from y 150 at the foot to y 50, while alpha falls from 230 to 105. An
        // eleventh dot would take the alpha below zero, which the cast would wrap to a strong one.
        const float y = 150 - static_cast<float>(i) * 20;
        const auto alpha = static_cast<std::uint8_t>(230 - i * 25);
        r.circle({20, y}, 5.5f).fill(kWhite.withAlpha(alpha)).outline(kBlack.withAlpha(90), 1.5f);
    }
    r.polygon({{20, 4}, {36, 30}, {27, 30}, {20, 20}, {13, 30}, {4, 30}})
        .fill(Paint::vertical({255, 255, 255}, {255, 226, 120}))
        .outline(kBlack.withAlpha(120), 2);
    return r;
}

// A small battery-like badge: a lightning bolt, lit when a shot is left.
Recipe laserShot(bool loaded) {
    Recipe r(56, 56);
    const Color body = loaded ? Color{255, 86, 86} : Color{110, 110, 120};
    r.circle({28, 30}, 24).fill(kBlack.withAlpha(70)).soft(3);
    r.circle({28, 28}, 24)
        .fill(Paint::radial(brightness(body, 1.3f), brightness(body, 0.7f)))
        .outline(brightness(body, 0.45f), 3);
    r.polygon({{31, 8}, {16, 31}, {27, 31}, {23, 48}, {40, 23}, {29, 23}})
        .fill(loaded ? Color{255, 244, 170} : Color{170, 170, 176});
    r.highlight({12, 8, 32, 14}, 7, 90);
    return r;
}

Recipe glow(Color inner, std::uint8_t alpha, int size) {
    Recipe r(size, size);
    const float c = static_cast<float>(size) / 2;
    // The radius stops one pixel short of the edge, 23 on a canvas of 48, and the colour fades to
    // itself at alpha 0, so the rim shows no cut and no change of hue.
    r.circle({c, c}, c - 1).fill(Paint::radial(inner.withAlpha(alpha), inner.withAlpha(0)));
    return r;
}

// A soft bubble around the shield with a rim of light.
Recipe aura(std::uint8_t strength) {
    Recipe r(200, 90);
    // The fill is clear in the middle and strongest at the rim, which keeps the shield visible
    // through it.
    r.ellipse({100, 45}, {96, 41})
        .fill(Paint::radial(Color{120, 220, 255, 0}, Color{120, 220, 255, strength}))
        .outline(Color{210, 245, 255, strength}, 3);
    r.highlight({40, 10, 120, 16}, 8, strength);
    return r;
}

// What shows over the houses when a ball gets past the shield: a red flash with dust puffs.
Recipe houseHit(bool smoke) {
    Recipe r(320, 107);
    r.roundedBox({4, 10, 312, 93}, 20)
        .fill(Color{255, 40, 40, static_cast<std::uint8_t>(smoke ? 40 : 90)})
        .soft(10);
    const int puffs = smoke ? 7 : 4;
    for (int i = 0; i < puffs; ++i) {
        // Seven smoke puffs stand about 37 pixels apart, from x 30 to x 253; four dust puffs stand
        // 65 apart, from x 30 to x 225.
        const float x = 30 + static_cast<float>(i) * (260.0f / static_cast<float>(puffs));
        const float y = smoke ? 30.0f + static_cast<float>(i % 2) * 10 : 60;
        r.circle({x, y}, smoke ? 16 : 11).fill(Color{200, 190, 180, 150}).soft(4);
    }
    return r;
}

Recipe nothing() {
    // A canvas without shapes, so that the calm state has a defined key and yet shows nothing.
    return Recipe(4, 4);
}

}  // namespace

void definePlayerSidePictures() {
    engine::Painter::defineOnce(kAimArrow, aimArrow());
    engine::Painter::defineOnce(kLaserShotNone, laserShot(false));
    engine::Painter::defineOnce(kLaserShotOne, laserShot(true));
    engine::Painter::defineOnce(kTrail, glow({255, 250, 220}, 230, 48));
    engine::Painter::defineOnce(kBreakGlow, glow({255, 170, 60}, 170, 80));
    engine::Painter::defineOnce(kBreakGlowBright, glow({255, 210, 90}, 230, 84));
    engine::Painter::defineOnce(kAura, aura(120));
    engine::Painter::defineOnce(kAuraBright, aura(190));
    engine::Painter::defineOnce(kHouseCalm, nothing());
    engine::Painter::defineOnce(kHouseHit, houseHit(false));
    engine::Painter::defineOnce(kHouseHitSmoke, houseHit(true));
}

}  // namespace player_side_pictures
