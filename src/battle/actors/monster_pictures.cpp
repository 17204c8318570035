/*
 * Draws the monsters' pictures in code and registers them with the painter under fixed names. The
 * recipe functions only describe shapes; defineMonsterPictures runs them and hands over the
 * results, and MonsterEffectTemplates calls it before building its sprites. The table of HP bar
 * steps serves both sides: it says which bars to draw and which one hpBarPicture picks.
 */
#include "battle/actors/monster_pictures.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "battle/actors/field_paint.hpp"
#include "battle/actors/piece_paint.hpp"
#include "engine/render/painter.hpp"

namespace monster_pictures {

namespace {

using engine::Color;
using engine::Paint;
using engine::Recipe;
using engine::Vec2;

constexpr int kBarW = 56;
constexpr int kBarH = 8;

// Full bars are green, half bars amber, the last tenth red.
Color barColour(int percent) {
    if (percent > 50) return Color{98, 200, 96};
    if (percent > 20) return Color{236, 184, 64};
    return Color{226, 72, 64};
}

Recipe hpBar(int percent) {
    Recipe r(kBarW, kBarH);
    r.roundedBox({0, 0, kBarW, kBarH}, 3).fill(Color{40, 30, 44, 220});
    const float inner = kBarW - 2.0f;
    // The fill runs inside a one-unit rim: at 50 percent it is 54 * 0.5 = 27 wide. The lower limit
    // of 2 keeps the box drawable for tiny shares; the smallest step, 10, still gives 5.4.
    const float filled = std::max(2.0f, inner * static_cast<float>(percent) / 100.0f);
    const Color c = barColour(percent);
    r.roundedBox({1, 1, filled, kBarH - 2.0f}, 2)
        .fill(Paint::vertical(shade(c, 0.3f), shade(c, -0.2f)));
    r.box({2, 1.5f, std::max(1.0f, filled - 2), 1.5f}).fill(engine::kWhite.withAlpha(110));
    return r;
}

Recipe kill() {
    Recipe r(80, 40);
    std::vector<Vec2> star;
    // Sixteen corners 22.5 degrees apart, alternately at full and at 0.62 radius, make an
    // eight-pointed star. It is stretched two to one to fit the picture: corner 0 lies at (78,
    // 20), corner 1 near (61.8, 24.5).
    for (int i = 0; i < 16; ++i) {
        const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 8;
        const float radius = i % 2 == 0 ? 1.0f : 0.62f;
        star.push_back({40 + std::cos(a) * 38 * radius, 20 + std::sin(a) * 19 * radius});
    }
    r.polygon(star)
        .fill(Paint::radial(Color{255, 236, 120}, Color{240, 96, 48}))
        .outline(Color{120, 30, 30}, 2);
    r.text("KILL", {40, 21}, 17, true).fill(Color{110, 20, 30});
    return r;
}

Recipe burn() {
    Recipe r(40, 48);
    r.ellipse({20, 40}, {14, 6}).fill(Color{255, 120, 40, 90}).soft(3);
    r.polygon({{6, 40}, {10, 22}, {16, 30}, {20, 6}, {26, 26}, {31, 18}, {34, 40}})
        .fill(Paint::vertical(Color{255, 210, 90, 190}, Color{240, 80, 40, 190}))
        .soft(1.5f);
    r.polygon({{13, 40}, {17, 28}, {20, 33}, {23, 22}, {27, 40}})
        .fill(Color{255, 244, 170, 200})
        .soft(1);
    return r;
}

// The grade colours of the item frames: grey, green, blue, violet, gold.
Color gradeColour(int grade) {
    static constexpr Color kGrades[] = {
        {200, 200, 205}, {110, 200, 110}, {90, 150, 235}, {180, 110, 230}, {250, 200, 70}};
    // A grade outside 1 to 5 takes the nearest end, so 0 is drawn grey and 7 gold, and the index
    // stays within the table.
    return kGrades[std::clamp(grade, 1, 5) - 1];
}

Recipe soul(int grade) {
    Recipe r(56, 56);
    const Color c = gradeColour(grade);
    r.circle({28, 28}, 26).fill(Paint::radial(c.withAlpha(150), c.withAlpha(0))).soft(4);
    r.polygon({{28, 8}, {40, 28}, {32, 46}, {24, 46}, {16, 28}})
        .fill(Paint::radial(shade(c, 0.7f), c, {0.45f, 0.3f}))
        .outline(shade(c, -0.45f), 1.5f);
    paintEye(r, {24, 30}, 3);
    paintEye(r, {32, 30}, 3);
    for (int i = 0; i < grade; ++i) {
        // Centres the row of dots on x = 28, 8 apart: grade 3 gives 20, 28, 36. Dividing as float
        // matters for even grades: grade 2 gives 24 and 32, where whole numbers would shift the
        // row to 28 and 36.
        const float x = 28 + (static_cast<float>(i) - static_cast<float>(grade - 1) / 2) * 8;
        r.circle({x, 52}, 2.5f).fill(engine::kWhite);
    }
    return r;
}

}  // namespace

std::string soulPickup(int grade) {
    return "monster/soulGet" + std::to_string(grade);
}

// The HP bar at each fill level, fullest first, and the share of HP left above which it shows.
struct HpBarStep {
    const char* picture;
    int fill;
    float shownAbove;
};
// Must stay in falling order of shownAbove, since hpBarPicture takes the first step that fits.
constexpr HpBarStep kHpBars[] = {
    {kHpBar100, 100, 80}, {kHpBar80, 80, 70}, {kHpBar70, 70, 60},
    {kHpBar60, 60, 50},   {kHpBar50, 50, 40}, {kHpBar40, 40, 30},
    {kHpBar30, 30, 20},   {kHpBar20, 20, 10}, {kHpBar10, 10, 0},
};

const char* hpBarPicture(float percentLeft) {
    // The last bar also takes what no step above does, a share of 0 or below included.
    for (std::size_t i = 0; i + 1 < std::size(kHpBars); ++i) {
        // The limit itself belongs to the next bar: 80.5 shows the 100 bar, exactly 80 the 80 bar.
        if (percentLeft > kHpBars[i].shownAbove) return kHpBars[i].picture;
    }
    return kHpBars[std::size(kHpBars) - 1].picture;
}

void defineMonsterPictures() {
    // The first bar stands for the whole set, so it must not be defined anywhere else beforehand.
    if (engine::Painter::isDefined(kHpBar100)) return;
    for (const HpBarStep& bar : kHpBars) engine::Painter::define(bar.picture, hpBar(bar.fill));
    engine::Painter::define(kKill, kill());
    engine::Painter::define(kBurn, burn());
    for (int grade = 1; grade <= 5; ++grade)
        engine::Painter::define(soulPickup(grade), soul(grade));
}

}  // namespace monster_pictures
