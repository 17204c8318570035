/*
 * Paints an icon's frame in two passes with the item drawn between them: first shadow, border,
 * panel and star tab, then a gloss over everything. The grade text is turned into an index once
 * checked, and that index gives both the colours and the number of stars. Sizes are fractions of
 * the picture's width, so the frame scales with it; height is never read, which makes a square
 * picture a precondition.
 */
#include "data/grade_frame.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "data/picture_family.hpp"
#include "data/picture_path.hpp"
#include "data/picture_pen.hpp"

using engine::Color;
using engine::Paint;

namespace {

// Ordered by grade, since the index is the grade's digit minus one.
const std::array<GradeColors, 5> kGrades{{
    {{84, 190, 72}, {176, 238, 140}, {34, 112, 40}},    // "1" Normal
    {{60, 140, 232}, {160, 208, 255}, {26, 70, 160}},   // "2" Rare
    {{226, 66, 70}, {255, 164, 152}, {140, 26, 36}},    // "3" Very Rare
    {{246, 194, 46}, {255, 238, 150}, {176, 118, 16}},  // "4" Super Rare
    {{164, 84, 222}, {218, 172, 255}, {88, 36, 150}},   // "5" Ultra Rare
}};

// Proportions of the frame, as fractions of the picture's side.
constexpr float kMargin = 0.03f;
constexpr float kCorner = 0.16f;
constexpr float kPanel = 0.085f;

int gradeIndex(const std::string& grade) {
    // The length is tested first, so an empty string never reaches grade[0] and "10" is refused.
    // "3" gives index 2.
    if (grade.size() == 1 && grade[0] >= '1' && grade[0] <= '5') return grade[0] - '1';
    throw std::invalid_argument("no frame for item grade \"" + grade + "\"");
}

}  // namespace

const GradeColors& gradeColors(const std::string& grade) {
    // The reference points into a constant table that lives as long as the program, so callers may
    // keep it.
    return kGrades[static_cast<std::size_t>(gradeIndex(grade))];
}

float gradeFramePanelInset(int size) {
    return static_cast<float>(size) * kPanel;
}

void paintGradeFrame(engine::Recipe& r, const std::string& grade) {
    const GradeColors& g = gradeColors(grade);
    const int pips = gradeIndex(grade) + 1;
    const float s = static_cast<float>(r.width());
    const float m = s * kMargin;
    const float corner = s * kCorner;
    const float panel = gradeFramePanelInset(r.width());

    // The shadow sits 0.6 of a margin lower than the border: at 100 pixels it starts at 4.8
    // instead of 3, so it shows below the frame.
    r.roundedBox({m, m * 1.6f, s - 2 * m, s - 2 * m}, corner)
        .fill(engine::kBlack.withAlpha(90))
        .soft(s * 0.03f);
    r.roundedBox({m, m, s - 2 * m, s - 2 * m}, corner)
        .fill(Paint::vertical(g.light, g.dark))
        .outline(shade(g.dark, -0.45f), s * 0.022f);
    r.roundedBox({panel, panel, s - 2 * panel, s - 2 * panel}, corner * 0.62f)
        .fill(Paint::radial(shade(g.light, 0.55f), shade(g.base, 0.1f), {0.5f, 0.38f}))
        .outline(shade(g.dark, -0.2f).withAlpha(200), s * 0.016f);

    // The grade's pips on a tab across the frame's foot.
    const float pip = s * 0.034f;
    const float gap = pip * 2.5f;
    // At 100 pixels a pip is 3.4 and the gap 8.5, so five stars need a tab 47.26 wide and one star
    // 13.26.
    const float tabWidth = gap * static_cast<float>(pips) + pip * 1.4f;
    const float tabHeight = pip * 3.0f;
    const float tabY = s - panel - tabHeight * 0.3f;
    r.roundedBox({(s - tabWidth) * 0.5f, tabY, tabWidth, tabHeight}, tabHeight * 0.5f)
        .fill(Paint::vertical(shade(g.dark, 0.1f), shade(g.dark, -0.3f)))
        .outline(shade(g.dark, -0.55f), std::max(1.0f, s * 0.012f));
    // This pen's unit is one pip, so the star positions below are counted in pips from the tab's
    // centre.
    PicturePen tab(r, {s * 0.5f, tabY + tabHeight * 0.5f}, pip);
    // Centres the row: five stars start at -5 and end at 5, two sit at -1.25 and 1.25, and one
    // sits at 0. The 2.5 here and in the loop must match the factor in gap.
    const float first = -2.5f * static_cast<float>(pips - 1) * 0.5f;
    for (int i = 0; i < pips; ++i) {
        tab.polygon(starPoints({first + 2.5f * static_cast<float>(i), 0.05f}, 5, 1.15f, 0.5f))
            .fill(Paint::vertical(engine::kWhite, shade(g.light, 0.3f)))
            .outline(shade(g.dark, -0.5f), std::max(1.0f, s * 0.006f));
    }
}

void paintGradeFrameGloss(engine::Recipe& r) {
    const float s = static_cast<float>(r.width());
    const float m = s * kMargin;
    // An inset of 2.5 margins on the left and a width short by 5 margins keep the highlight
    // centred.
    r.highlight({m * 2.5f, m * 2.0f, s - 5 * m, s * 0.3f}, s * kCorner * 0.8f, 70);
}
