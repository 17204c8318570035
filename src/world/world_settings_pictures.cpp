#include <cmath>

#include "data/grade_frame.hpp"
#include "engine/render/painter.hpp"
#include "menu/menu_art.hpp"
#include "world/world_pictures.hpp"

// The settings popup's pictures: the two toggle bodies, the music and sound marks, the two looks
// of the sign-in button, the code field, the got-reward popup's grade frames and the empty
// picture of a reward without a type.
namespace world_pictures {

using engine::Color;
using engine::Paint;
using engine::Recipe;
using engine::Vec2;
using menu_art::stroke;

namespace {

constexpr Color kInk{52, 36, 70};

Recipe toggleBody(Color base) {
    Recipe r(240, 96);
    menu_art::glossyButton(r, base, 26);
    r.slice({36, 36, 36, 36});
    return r;
}

Recipe musicMark() {
    // Two joined notes.
    Recipe r(96, 96);
    const Color white = engine::kWhite;
    r.ellipse({30, 72}, {14, 11}).fill(white).outline(kInk, 3);
    r.ellipse({70, 62}, {14, 11}).fill(white).outline(kInk, 3);
    stroke(r, {42, 70}, {42, 18}, 7, white);
    stroke(r, {82, 60}, {82, 10}, 7, white);
    r.polygon({{39, 14}, {85, 4}, {85, 22}, {39, 32}}).fill(white).outline(kInk, 3);
    return r;
}

Recipe soundMark() {
    // A loudspeaker with two waves.
    Recipe r(96, 96);
    const Color white = engine::kWhite;
    r.polygon({{10, 36}, {28, 36}, {52, 14}, {52, 82}, {28, 60}, {10, 60}})
        .fill(white)
        .outline(kInk, 3);
    // Each wave an arc of short strokes right of the cone.
    for (float radius : {18.0f, 34.0f}) {
        Vec2 last{52 + radius * std::cos(-0.9f), 48 + radius * std::sin(-0.9f)};
        for (int step = 1; step <= 6; ++step) {
            const float angle = -0.9f + 1.8f * static_cast<float>(step) / 6;
            Vec2 next{52 + radius * std::cos(angle), 48 + radius * std::sin(angle)};
            stroke(r, last, next, 7, white);
            last = next;
        }
    }
    return r;
}

// The sign-in button's round face: a game pad, with a door arrow going in or out.
Recipe signInLook(bool in) {
    Recipe r(120, 120);
    r.circle({60, 64}, 54).fill(engine::kBlack.withAlpha(80)).soft(5);
    const Color base = in ? Color{80, 190, 110} : Color{210, 96, 80};
    r.circle({60, 60}, 54)
        .fill(Paint::vertical(engine::brightness(base, 1.25f), base))
        .outline(Color{40, 40, 60}, 4);
    r.roundedBox({22, 40, 76, 40}, 18).fill(engine::kWhite).outline(kInk, 3);
    r.box({34, 56, 16, 6}).fill(kInk);
    r.box({39, 51, 6, 16}).fill(kInk);
    r.circle({72, 54}, 4).fill(Color{230, 80, 80});
    r.circle({82, 64}, 4).fill(Color{70, 140, 230});
    const float tipX = in ? 76 : 44;
    const float tailX = in ? 44 : 76;
    stroke(r, {tailX, 96}, {tipX, 96}, 7, engine::kWhite);
    const float back = in ? -10 : 10;
    r.polygon({{tipX + (in ? 8 : -8), 96}, {tipX + back, 86}, {tipX + back, 106}})
        .fill(engine::kWhite);
    r.ellipse({44, 30}, {22, 8}).fill(engine::kWhite.withAlpha(110));
    return r;
}

Recipe codeField() {
    Recipe r(160, 84);
    r.roundedBox({2, 4, 156, 78}, 20).fill(engine::kBlack.withAlpha(60)).soft(3);
    r.roundedBox({2, 2, 156, 76}, 20).fill(engine::kWhite).outline(Color{176, 132, 88}, 4);
    r.roundedBox({10, 8, 140, 16}, 8).fill(Color{230, 224, 240});
    r.slice({30, 30, 30, 30});
    return r;
}

Recipe gradeFrame(const char* grade) {
    Recipe r(200, 200);
    paintGradeFrame(r, grade);
    return r;
}

}  // namespace

void defineSettingsPictures() {
    using engine::Painter;
    Painter::define(kToggleOn, toggleBody({96, 196, 92}));
    Painter::define(kToggleOff, toggleBody({222, 78, 70}));
    Painter::define(kIconMusic, musicMark());
    Painter::define(kIconSound, soundMark());
    Painter::define(kSignIn, signInLook(true));
    Painter::define(kSignOut, signInLook(false));
    Painter::define(kCodeField, codeField());
    Painter::define(kGradeBlue, gradeFrame("2"));
    Painter::define(kGradeYellow, gradeFrame("4"));
    Painter::define(kGradePurple, gradeFrame("5"));
    Painter::define(kBlank, Recipe(4, 4));
}

}  // namespace world_pictures
