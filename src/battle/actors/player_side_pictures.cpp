#include "battle/actors/player_side_pictures.hpp"

#include <cmath>
#include <utility>
#include <vector>

#include "data/grade_frame.hpp"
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

void define(const std::string& key, Recipe recipe) {
    if (!engine::Painter::isDefined(key)) engine::Painter::define(key, std::move(recipe));
}

// A dotted line of fading dots ending in a chevron, pointing up from the picture's foot.
Recipe aimArrow() {
    Recipe r(40, 160);
    for (int i = 0; i < 6; ++i) {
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
    r.circle({c, c}, c - 1).fill(Paint::radial(inner.withAlpha(alpha), inner.withAlpha(0)));
    return r;
}

// A soft bubble around the shield with a rim of light.
Recipe aura(std::uint8_t strength) {
    Recipe r(200, 90);
    r.ellipse({100, 45}, {96, 41})
        .fill(Paint::radial(Color{120, 220, 255, 0}, Color{120, 220, 255, strength}))
        .outline(Color{210, 245, 255, strength}, 3);
    r.highlight({40, 10, 120, 16}, 8, strength);
    return r;
}

// A gold coin, face on or turned edgewise for its spin.
Recipe coin(bool turned) {
    Recipe r(48, 48);
    const Vec2 radii = turned ? Vec2{9, 21} : Vec2{21, 21};
    r.ellipse({24, 25}, radii).fill(kBlack.withAlpha(60)).soft(2);
    r.ellipse({24, 23}, radii)
        .fill(Paint::radial({255, 236, 130}, {222, 160, 30}))
        .outline({150, 96, 20}, 2.5f);
    if (!turned) {
        r.ellipse({24, 23}, {13, 13}).fill(kClear).outline({176, 118, 24}, 2);
        r.highlight({12, 7, 24, 9}, 5, 120);
    }
    return r;
}

// A red heart, plain or swollen for its beat.
Recipe heart(float grow) {
    Recipe r(56, 56);
    std::vector<Vec2> outline;
    for (int i = 0; i < 48; ++i) {
        const float t = static_cast<float>(i) / 48 * 2 * 3.1415927f;
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y =
            13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        outline.push_back({28 + x * grow * 1.45f, 27 - y * grow * 1.45f});
    }
    r.polygon(outline)
        .fill(Paint::vertical({255, 110, 120}, {200, 30, 50}))
        .outline({120, 16, 30}, 2.5f);
    r.highlight({14, 12, 14, 10}, 5, 140);
    return r;
}

// A gift box in the grade's colours inside the grade frame.
Recipe itemBox(int grade) {
    const std::string g = std::to_string(grade);
    const GradeColors& colours = gradeColors(g);
    Recipe r(96, 96);
    paintGradeFrame(r, g);
    r.roundedBox({28, 36, 40, 30}, 5)
        .fill(Paint::vertical(colours.light, colours.base))
        .outline(colours.dark, 2.5f);
    r.roundedBox({24, 28, 48, 12}, 4)
        .fill(Paint::vertical(shade(colours.light, 0.2f), colours.light))
        .outline(colours.dark, 2.5f);
    r.box({44, 28, 8, 38}).fill({255, 232, 120});
    r.circle({42, 24}, 6).fill({255, 232, 120}).outline({190, 150, 40}, 2);
    r.circle({54, 24}, 6).fill({255, 232, 120}).outline({190, 150, 40}, 2);
    paintGradeFrameGloss(r);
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
        const float x = 30 + static_cast<float>(i) * (260.0f / static_cast<float>(puffs));
        const float y = smoke ? 30.0f + static_cast<float>(i % 2) * 10 : 60;
        r.circle({x, y}, smoke ? 16 : 11).fill(Color{200, 190, 180, 150}).soft(4);
    }
    return r;
}

Recipe nothing() {
    return Recipe(4, 4);
}

}  // namespace

std::string itemDrop(int grade) {
    return "field/itemDrop" + std::to_string(grade);
}

void definePlayerSidePictures() {
    define(kAimArrow, aimArrow());
    define(kLaserShotNone, laserShot(false));
    define(kLaserShotOne, laserShot(true));
    define(kTrail, glow({255, 250, 220}, 160, 48));
    define(kBreakGlow, glow({255, 170, 60}, 170, 80));
    define(kBreakGlowBright, glow({255, 210, 90}, 230, 84));
    define(kAura, aura(120));
    define(kAuraBright, aura(190));
    define(kCoinDrop, coin(false));
    define(kCoinDropTurned, coin(true));
    define(kLifeDrop, heart(1));
    define(kLifeDropBeat, heart(1.12f));
    define(kHouseCalm, nothing());
    define(kHouseHit, houseHit(false));
    define(kHouseHitSmoke, houseHit(true));
    for (int grade = 1; grade <= 5; ++grade) define(itemDrop(grade), itemBox(grade));
}

}  // namespace player_side_pictures
