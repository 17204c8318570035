/*
 * Builds the result page's small pictures from layered shapes and registers them under the
 * header's keys. Later shapes cover earlier ones, which is why the shadows are drawn first. The
 * three type badges start from one shared disc and add their own symbol, and the five grade tiles
 * differ only in the colours looked up for their grade.
 */
#include "battle/result_pictures.hpp"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "data/grade_frame.hpp"
#include "engine/core/math.hpp"
#include "engine/render/painter.hpp"

namespace result_pictures {

namespace {

using engine::Color;
using engine::kBlack;
using engine::kWhite;
using engine::Paint;
using engine::Recipe;
using engine::Vec2;

// A tile in the grade's colours with a dark well, where the item's own icon sits.
Recipe gradeTile(const std::string& grade) {
    const GradeColors& g = gradeColors(grade);
    Recipe r(120, 120);
    // The shadow starts 3 units lower than the tile, so it shows along the tile's lower edge.
    r.roundedBox({3, 6, 114, 112}, 22).fill(kBlack.withAlpha(90)).soft(4);
    r.roundedBox({3, 3, 114, 112}, 22)
        .fill(Paint::vertical(g.light, g.dark))
        .outline(shade(g.dark, -0.45f), 3);
    // The well leaves a rim 8 units wide on every side: across, the tile runs from 3 to 117 and
    // the well from 11 to 109.
    r.roundedBox({11, 11, 98, 96}, 16)
        .fill(Paint::radial(shade(g.base, -0.35f), shade(g.dark, -0.6f), {0.5f, 0.4f}));
    r.highlight({12, 8, 96, 30}, 14, 70);
    return r;
}

Recipe typeBadge(Color colour) {
    Recipe r(48, 48);
    r.circle({24, 25}, 21).fill(kBlack.withAlpha(90)).soft(2);
    r.circle({24, 24}, 21)
        .fill(Paint::vertical(brightness(colour, 1.2f), brightness(colour, 0.75f)))
        .outline(brightness(colour, 0.4f), 2.5f);
    return r;
}

Recipe ballBadge() {
    Recipe r = typeBadge({240, 170, 60});
    r.circle({24, 24}, 10).fill(Paint::radial(kWhite, {200, 200, 210}, {0.35f, 0.3f}));
    // The fill is fully transparent, so this pass adds the outline alone and the shaded ball
    // beneath stays visible.
    r.circle({24, 24}, 10).fill(kWhite.withAlpha(0)).outline({90, 70, 60}, 2);
    return r;
}

Recipe shieldBadge() {
    Recipe r = typeBadge({80, 140, 220});
    r.polygon({{24, 11}, {35, 15}, {34, 27}, {24, 37}, {14, 27}, {13, 15}})
        .fill(Paint::vertical(kWhite, {200, 214, 236}))
        .outline({30, 50, 100}, 1.5f);
    return r;
}

Recipe soulBadge() {
    Recipe r = typeBadge({170, 90, 220});
    r.circle({24, 29}, 8).fill(Paint::vertical(kWhite, {226, 206, 255}));
    // The flame reaches down to y 28 and the ball up to 21, so the two overlap and read as one
    // shape.
    r.polygon({{16, 28}, {22, 10}, {25, 19}, {30, 12}, {32, 28}})
        .fill(Paint::vertical({255, 255, 255, 230}, {226, 206, 255}));
    return r;
}

std::vector<Vec2> starPoints(float size) {
    std::vector<Vec2> points;
    const float c = size / 2;
    // Tips and notches take turns every 36 degrees. The first point, at -90 degrees, is a tip
    // pointing straight up, since y grows downwards.
    for (int i = 0; i < 10; ++i) {
        const float radius = (i % 2 == 0 ? 0.46f : 0.2f) * size;
        const float angle = (-90.0f + 36.0f * static_cast<float>(i)) * engine::kDegToRad;
        // The extra 2 lowers the star, because its two feet reach less far below the centre than
        // its tip does above: at size 96 it spans y from about 5.8 to 85.7.
        points.push_back({c + radius * std::cos(angle), c + 2 + radius * std::sin(angle)});
    }
    return points;
}

Recipe star(Color top, Color foot, Color edge) {
    Recipe r(96, 96);
    r.polygon(starPoints(96)).fill(Paint::vertical(top, foot)).outline(edge, 3);
    return r;
}

Recipe shardLine() {
    Recipe r(120, 56);
    r.roundedBox({2, 2, 116, 52}, 26).fill(Color{60, 34, 20, 200}).outline({250, 170, 70}, 3);
    // The side margins of 28 take in the inset of 2 and the corner radius of 26, so the rounded
    // ends keep their shape when the line is stretched.
    r.slice({28, 26, 28, 26});
    return r;
}

// A pumpkin-orange crystal, the event's shard.
Recipe shard() {
    Recipe r(56, 56);
    r.polygon({{28, 4}, {46, 22}, {36, 52}, {20, 52}, {10, 22}})
        .fill(Paint::vertical({255, 200, 90}, {230, 110, 30}))
        .outline({120, 50, 10}, 2.5f);
    r.polygon({{28, 8}, {38, 22}, {28, 46}}).fill(kWhite.withAlpha(90));
    return r;
}

Recipe levelArrow() {
    Recipe r(80, 56);
    r.polygon({{6, 18}, {44, 18}, {44, 6}, {74, 28}, {44, 50}, {44, 38}, {6, 38}})
        .fill(Paint::vertical({140, 230, 120}, {60, 170, 70}))
        .outline({30, 90, 40}, 3);
    return r;
}

}  // namespace

void defineResultPictures() {
    // The string picks the colours and has to match the digit that ends the key. The recipe is an
    // argument, so it is built even when the key is already defined.
    engine::Painter::defineOnce(kGradeGreen, gradeTile("1"));
    engine::Painter::defineOnce(kGradeBlue, gradeTile("2"));
    engine::Painter::defineOnce(kGradeRed, gradeTile("3"));
    engine::Painter::defineOnce(kGradeYellow, gradeTile("4"));
    engine::Painter::defineOnce(kGradePurple, gradeTile("5"));
    engine::Painter::defineOnce(kTypeBall, ballBadge());
    engine::Painter::defineOnce(kTypeShield, shieldBadge());
    engine::Painter::defineOnce(kTypeSoul, soulBadge());
    engine::Painter::defineOnce(kStarUnlit, star({200, 190, 175}, {160, 150, 138}, {110, 100, 90}));
    engine::Painter::defineOnce(kShardLine, shardLine());
    engine::Painter::defineOnce(kShard, shard());
    engine::Painter::defineOnce(kLevelArrow, levelArrow());
}

}  // namespace result_pictures
