#include "battle/result_pictures.hpp"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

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

void define(const char* key, Recipe recipe) {
    if (!engine::Painter::isDefined(key)) engine::Painter::define(key, std::move(recipe));
}

std::vector<Vec2> starPoints(float size) {
    std::vector<Vec2> points;
    const float c = size / 2;
    for (int i = 0; i < 10; ++i) {
        const float radius = (i % 2 == 0 ? 0.46f : 0.2f) * size;
        const float angle = (-90.0f + 36.0f * static_cast<float>(i)) * engine::kDegToRad;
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
    define(kStarUnlit, star({200, 190, 175}, {160, 150, 138}, {110, 100, 90}));
    define(kShardLine, shardLine());
    define(kShard, shard());
    define(kLevelArrow, levelArrow());
}

}  // namespace result_pictures
