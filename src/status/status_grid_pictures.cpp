#include "status/status_grid_pictures.hpp"

#include "data/grade_frame.hpp"
#include "engine/render/painter.hpp"
#include "menu/menu_art.hpp"

namespace status_grid_pictures {

using engine::Color;
using engine::Paint;
using engine::Recipe;
using engine::Vec2;
using menu_art::kShadow;

namespace {

// A cell's card in its grade's colours: a glossy tile with a soft light behind the item and a
// sparkle in the lower corner.
Recipe background(const std::string& grade) {
    const GradeColors& g = gradeColors(grade);
    Recipe r(124, 124);
    r.roundedBox({3, 6, 118, 116}, 20).fill(kShadow).soft(4);
    r.roundedBox({3, 3, 118, 116}, 20)
        .fill(Paint::vertical(engine::shade(g.light, 0.1f), engine::shade(g.dark, -0.1f)))
        .outline(engine::shade(g.dark, -0.5f), 3);
    r.roundedBox({10, 10, 104, 102}, 15)
        .fill(Paint::radial(engine::shade(g.light, 0.6f), g.base, {0.5f, 0.4f}))
        .outline(engine::shade(g.dark, -0.15f).withAlpha(180), 2);
    r.highlight({12, 12, 100, 36}, 14, 70);
    r.polygon(menu_art::starPoints({22, 98}, 8, 3)).fill(Color{255, 255, 255, 170});
    return r;
}

// The round badge of an item type in the cell's corner.
Recipe badgeBase(Color top, Color bottom) {
    Recipe r(56, 56);
    r.circle({28, 30}, 25).fill(kShadow).soft(3);
    r.circle({28, 28}, 25).fill(Paint::vertical(top, bottom)).outline(engine::kWhite, 3);
    return r;
}

Recipe shieldBadge() {
    Recipe r = badgeBase({120, 180, 250}, {40, 90, 190});
    r.polygon({{28, 12}, {41, 17}, {40, 30}, {28, 44}, {16, 30}, {15, 17}})
        .fill(Paint::vertical({250, 250, 255}, {190, 205, 230}))
        .outline(Color{30, 50, 110}, 2);
    r.polygon({{28, 16}, {37, 20}, {36, 29}, {28, 39}}).fill(Color{140, 160, 200, 150});
    return r;
}

Recipe ballBadge() {
    Recipe r = badgeBase({255, 190, 90}, {210, 100, 30});
    menu_art::ball(r, {28, 28}, 13, {250, 240, 220});
    return r;
}

Recipe soulBadge() {
    Recipe r = badgeBase({200, 140, 250}, {110, 50, 180});
    // A wisp: a round body with a flame's tip.
    r.polygon({{28, 10}, {36, 24}, {38, 32}, {28, 42}, {18, 32}, {21, 22}})
        .fill(Paint::vertical({250, 240, 255}, {200, 170, 250}))
        .outline(Color{80, 30, 130}, 2);
    r.circle({24, 31}, 2.5f).fill(Color{80, 30, 130});
    r.circle({32, 31}, 2.5f).fill(Color{80, 30, 130});
    return r;
}

// The small box that opens the item information, with a round "i" at its left; the "INFO"
// label sits on it as a text.
Recipe infoBox() {
    Recipe r(112, 44);
    r.roundedBox({2, 4, 108, 38}, 18).fill(kShadow).soft(3);
    r.roundedBox({2, 2, 108, 38}, 18)
        .fill(Paint::vertical({110, 220, 255}, {30, 130, 210}))
        .outline(engine::kWhite, 3);
    r.highlight({6, 5, 100, 14}, 8, 80);
    r.circle({21, 21}, 11).fill(engine::kWhite);
    r.text("i", {21, 22}, 18, true).fill(Color{30, 110, 190});
    return r;
}

// Laid over a cell while the finger holds it.
Recipe pressed() {
    Recipe r(124, 124);
    r.roundedBox({3, 3, 118, 116}, 20).fill(Color{255, 250, 220, 70});
    r.roundedBox({3, 3, 118, 116}, 20).fill(Color{255, 240, 150, 230}).soft(4).hollow(7);
    return r;
}

// The enhancement panel's covers: a numbered badge over a lit cell for the base ("1") and the two
// chosen copies ("2", "3"), and a dark veil over a cell that cannot take part.
Recipe numberCover(const char* number, Color badge) {
    Recipe r(124, 124);
    r.roundedBox({3, 3, 118, 116}, 20).fill(badge.withAlpha(70));
    r.roundedBox({3, 3, 118, 116}, 20).fill(badge).soft(2).hollow(6);
    r.circle({62, 64}, 30).fill(kShadow).soft(4);
    r.circle({62, 60}, 30)
        .fill(Paint::vertical(engine::shade(badge, 0.35f), engine::shade(badge, -0.25f)))
        .outline(engine::kWhite, 4);
    r.text(number, {62, 62}, 40, true).fill(engine::kWhite);
    return r;
}

Recipe veil() {
    Recipe r(124, 124);
    r.roundedBox({3, 3, 118, 116}, 20).fill(Color{16, 10, 34, 170});
    return r;
}

// The remove sign on a chosen copy's box.
Recipe closeSign() {
    Recipe r(56, 56);
    r.circle({28, 30}, 24).fill(kShadow).soft(3);
    r.circle({28, 28}, 24)
        .fill(Paint::vertical({255, 120, 110}, {200, 40, 50}))
        .outline(engine::kWhite, 3);
    menu_art::stroke(r, {19, 19}, {37, 37}, 6, engine::kWhite);
    menu_art::stroke(r, {37, 19}, {19, 37}, 6, engine::kWhite);
    return r;
}

}  // namespace

std::string backgroundPicture(const std::string& grade) {
    return "status/cell/" + grade;
}

void defineGridPictures() {
    using engine::Painter;
    for (const char* grade : {"1", "2", "3", "4", "5"}) {
        Painter::define(backgroundPicture(grade), background(grade));
    }
    Painter::define(kTypeShield, shieldBadge());
    Painter::define(kTypeBall, ballBadge());
    Painter::define(kTypeSoul, soulBadge());
    Painter::define(kInfoBox, infoBox());
    Painter::define(kPressed, pressed());
    Painter::define(kCoverBase, numberCover("1", {250, 180, 40}));
    Painter::define(kCoverCopy2, numberCover("2", {60, 190, 90}));
    Painter::define(kCoverCopy3, numberCover("3", {60, 190, 90}));
    Painter::define(kCoverOut, veil());
    Painter::define(kCloseSign, closeSign());
}

}  // namespace status_grid_pictures
