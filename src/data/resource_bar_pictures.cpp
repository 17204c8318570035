/*
 * Describes the resource bar's six pictures as recipes and registers them under the keys that the
 * bar's images name. define() passes the recipe functions by pointer to defineOnce(), which runs
 * one only while its key is still undefined. Within a recipe the shapes are added from back to
 * front, so shadows and glows come before the body, and highlights and details after it; moving a
 * call changes what covers what.
 */
#include "data/resource_bar_pictures.hpp"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/painter.hpp"
#include "engine/render/recipe.hpp"

namespace {

using engine::Color;
using engine::Paint;
using engine::Recipe;
using engine::Vec2;

constexpr Color kShadow{0, 0, 0, 90};
constexpr Color kGoldTrim{240, 196, 90};
constexpr int kIconSize = 64;

std::vector<Vec2> shifted(std::vector<Vec2> points, Vec2 by) {
    for (Vec2& p : points) p = p + by;
    return points;
}

// A five-pointed star around a centre, the first point straight up (y down).
std::vector<Vec2> star(Vec2 centre, float outer, float inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float radius = i % 2 == 0 ? outer : inner;
        // Steps of 36 degrees alternate between the two radii: i = 0 lies at -90 degrees on the
        // outer one, i = 1 at -54 on the inner one.
        const float angle = (-90.0f + 36.0f * static_cast<float>(i)) * engine::kDegToRad;
        points.push_back(
            {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return points;
}

// The full width of the screen, trimmed in gold along the bottom; its top corners lie above the
// picture so the strip meets the top edge squarely.
Recipe strip() {
    Recipe r(128, 120);
    r.roundedBox({2, -40, 124, 154}, 28).fill(kShadow).soft(6);
    // The body runs from y = -40 to 110, so its 26-pixel top corners end at -14, outside the
    // picture, and the 10 rows left at the bottom make room for the shadow.
    r.roundedBox({0, -40, 128, 150}, 26)
        .fill(Paint::vertical({72, 86, 152}, {38, 44, 92}))
        .outline(kGoldTrim, 3);
    r.roundedBox({0, 100, 128, 3}, 1).fill(Color{255, 236, 170, 90});
    r.highlight({8, 4, 112, 34}, 12, 46);
    // The bar is as high as this picture, 120, so slicing has to stretch only the width, from 128
    // to 720, without distorting the corners.
    r.slice({32, 40, 32, 40});
    return r;
}

// An inset capsule that the value texts sit on.
Recipe pill() {
    Recipe r(96, 64);
    r.roundedBox({0, 0, 96, 64}, 32)
        .fill(Paint::vertical({14, 18, 40, 235}, {30, 36, 70, 235}))
        .outline({112, 126, 204}, 2);
    r.roundedBox({6, 3, 84, 12}, 6).fill(Color{0, 0, 0, 70}).soft(3);
    // Shown at its own height of 64, the pill stretches in width alone, from 96 to 180 or 200, and
    // its round ends keep their shape.
    r.slice({32, 30, 32, 30});
    return r;
}

Recipe coin() {
    Recipe r(kIconSize, kIconSize);
    r.circle({33, 35}, 27).fill(kShadow).soft(3);
    r.circle({32, 32}, 27)
        .fill(Paint::radial({255, 230, 130}, {204, 138, 34}, {0.35f, 0.3f}))
        .outline({126, 78, 18}, 3);
    // The bright spot sits at the lower right here but at the upper left on the outer disc, which
    // makes this inner disc look sunk into the coin.
    r.circle({32, 32}, 18)
        .fill(Paint::radial({255, 216, 96}, {220, 156, 44}, {0.6f, 0.65f}))
        .outline({178, 116, 30}, 2);
    // The centre is one pixel low because the lower points reach less far than the top one: the
    // star spans 22 to about 41.9, so its middle is near 32.
    r.polygon(star({32, 33}, 11, 4.6f)).fill(Color{255, 246, 196}).outline({178, 116, 30}, 1.5f);
    r.highlight({15, 8, 34, 13}, 6, 140);
    return r;
}

// A cut stone: a bright crown over darker lower facets, inside one dark outline.
Recipe gem() {
    const std::vector<Vec2> outline{{20, 9}, {44, 9}, {58, 25}, {32, 57}, {6, 25}};
    Recipe r(kIconSize, kIconSize);
    r.polygon(shifted(outline, {1.5f, 2.5f})).fill(kShadow).soft(3);
    r.polygon(outline)
        .fill(Paint::vertical({120, 226, 255}, {26, 112, 214}))
        .outline({18, 60, 138}, 3);
    // The crown ends at y = 24 and the lower facets start at 26.5; the strip of base colour
    // between them reads as the edge of the cut.
    r.polygon({{21.5f, 12}, {42.5f, 12}, {53.5f, 24}, {10.5f, 24}})
        .fill(Paint::vertical({220, 252, 255}, {124, 216, 252}));
    r.polygon({{26, 12}, {38, 12}, {42, 24}, {22, 24}}).fill(Color{255, 255, 255, 110});
    r.polygon({{20, 26.5f}, {44, 26.5f}, {32, 52}}).fill(Color{176, 234, 255, 140});
    r.polygon({{10, 26.5f}, {18.5f, 26.5f}, {30, 51}}).fill(Color{16, 80, 180, 110});
    r.polygon(star({20, 16}, 5, 1.4f)).fill(engine::kWhite);
    return r;
}

Recipe energyBolt() {
    const std::vector<Vec2> bolt{{38, 4},  {13, 36}, {29, 36}, {23, 60},
                                 {51, 25}, {35, 25}, {45, 4}};
    Recipe r(kIconSize, kIconSize);
    // The glow fades from alpha 120 to 0 at its rim, so the circle shows no edge.
    r.circle({32, 32}, 30).fill(Paint::radial({255, 236, 120, 120}, {255, 200, 60, 0}));
    r.polygon(shifted(bolt, {2, 2.5f})).fill(kShadow).soft(2);
    r.polygon(bolt)
        .fill(Paint::vertical({255, 252, 184}, {255, 182, 36}))
        .outline({170, 92, 12}, 3);
    r.polygon({{37, 9}, {20, 31}, {26, 31}, {40, 11}}).fill(Color{255, 255, 255, 120});
    return r;
}

Recipe plusButton() {
    Recipe r(kIconSize, kIconSize);
    r.circle({32, 35}, 28).fill(kShadow).soft(3);
    r.circle({32, 32}, 28)
        .fill(Paint::vertical({136, 226, 104}, {46, 146, 58}))
        .outline({28, 88, 38}, 3);
    r.highlight({12, 7, 40, 17}, 8, 130);
    // The twelve corners run clockwise on screen: arms 12 wide, reaching from 16 to 48 both ways,
    // centred on the button at (32, 32).
    r.polygon({{26, 16},
               {38, 16},
               {38, 26},
               {48, 26},
               {48, 38},
               {38, 38},
               {38, 48},
               {26, 48},
               {26, 38},
               {16, 38},
               {16, 26},
               {26, 26}})
        .fill(engine::kWhite)
        .outline({28, 88, 38}, 2);
    return r;
}

void defineOnce(const char* key, Recipe (*recipe)()) {
    // A changed recipe has no effect while its key stays defined, since the first definition is
    // kept.
    if (!engine::Painter::isDefined(key)) engine::Painter::define(key, recipe());
}

}  // namespace

void ResourceBarPictures::define() {
    defineOnce(kStrip, strip);
    defineOnce(kPill, pill);
    defineOnce(kCoin, coin);
    defineOnce(kGem, gem);
    defineOnce(kEnergy, energyBolt);
    defineOnce(kPlus, plusButton);
}
