/*
 * Draws the pictures of the shop's goods and list boxes as vector recipes and registers them with
 * the painter under their keys. Each recipe function returns a finished drawing, and the define
 * function at the end pairs it with a key. Shapes are painted in the order they are added, so
 * shadows and backs come first. Within a recipe y grows downward, the opposite of the positions
 * used when the views lay out their objects.
 */
#include "shop/shop_goods_pictures.hpp"

#include "data/grade_frame.hpp"
#include "engine/render/painter.hpp"
#include "menu/menu_art.hpp"

namespace shop_pictures {

using engine::Color;
using engine::Paint;
using engine::Recipe;
using menu_art::kShadow;

namespace {

constexpr Color kCoinEdge{140, 90, 20};

// A corked flask of glowing green energy with a lightning mark.
Recipe energyBottle() {
    Recipe r(96, 128);
    r.ellipse({48, 120}, {34, 7}).fill(kShadow).soft(5);
    r.roundedBox({36, 6, 24, 16}, 4).fill(Color{160, 110, 70}).outline(Color{90, 56, 30}, 2);
    r.roundedBox({38, 20, 20, 22}, 4).fill(Color{210, 240, 255, 200}).outline(menu_art::kInk, 2);
    r.circle({48, 80}, 38).fill(Color{210, 240, 255, 200}).outline(menu_art::kInk, 3);
    r.circle({48, 84}, 32).fill(Paint::vertical({170, 255, 120}, {40, 170, 60}));
    r.polygon({{54, 56}, {36, 88}, {48, 88}, {42, 110}, {62, 76}, {50, 76}})
        .fill(Color{255, 250, 150})
        .outline(Color{120, 110, 20}, 1.5f);
    r.ellipse({34, 66}, {8, 14}).fill(Color{255, 255, 255, 120}).soft(3);
    return r;
}

// The flattened ellipse shows the coin tilted: a radius of 13 gives a half height of about 7.
void coin(Recipe& r, engine::Vec2 c, float radius) {
    r.ellipse(c, {radius, radius * 0.55f})
        .fill(Paint::vertical({255, 230, 120}, {210, 150, 40}))
        .outline(kCoinEdge, 1.5f);
}

// A pile of coins growing with its size; the largest has a bag behind it.
Recipe goldPile(int size) {
    Recipe r(128, 112);
    r.ellipse({64, 100}, {54, 9}).fill(kShadow).soft(6);
    // The bag is painted before the coins so that the pile covers its foot.
    if (size >= 3) {
        r.ellipse({78, 56}, {34, 38})
            .fill(Paint::vertical({200, 150, 90}, {130, 86, 44}))
            .outline(Color{80, 50, 24}, 2);
        r.roundedBox({62, 14, 32, 12}, 5).fill(Color{150, 100, 56}).outline(Color{80, 50, 24}, 2);
        r.text("G", {78, 62}, 28, true).fill(Color{255, 220, 110});
    }
    const int rows = size + 1;
    for (int row = 0; row < rows; ++row) {
        const int count = rows - row + 1;
        // Rows climb by 13 while a coin is about 14 high, so each row slightly overlaps the one
        // below it.
        const float y = 92.0f - static_cast<float>(row) * 13.0f;
        const float width = static_cast<float>(count) * 20.0f;
        for (int i = 0; i < count; ++i) {
            // Centres the row on x = 64. Three coins land at 44, 64 and 84 and the two above them
            // at 54 and 74, over the gaps.
            coin(r, {64 - width / 2 + 10 + static_cast<float>(i) * 20.0f, y}, 13);
        }
    }
    return r;
}

// A handful of gems, the fairy's gift.
Recipe gemGift() {
    Recipe r(128, 112);
    r.ellipse({64, 100}, {52, 9}).fill(kShadow).soft(6);
    r.circle({64, 58}, 54).fill(Paint::radial({180, 240, 255, 120}, {180, 240, 255, 0}));
    // The large blue gem is last so that it lies in front of the other two.
    const struct {
        float x, y, s;
        Color top, bottom;
    } gems[] = {
        {40, 74, 20, {255, 140, 170}, {200, 40, 90}},
        {88, 74, 20, {170, 255, 170}, {40, 160, 70}},
        {64, 58, 28, {150, 230, 255}, {40, 120, 220}},
    };
    for (const auto& g : gems) {
        // A kite around the gem's centre, with its shoulders 0.3 of the size above it. For size 28
        // at (64, 58) the tip is at y = 30, the shoulders at about 50 and the foot at 86.
        r.polygon({{g.x, g.y - g.s},
                   {g.x + g.s * 0.8f, g.y - g.s * 0.3f},
                   {g.x, g.y + g.s},
                   {g.x - g.s * 0.8f, g.y - g.s * 0.3f}})
            .fill(Paint::vertical(g.top, g.bottom))
            .outline(Color{30, 40, 90}, 2);
        r.polygon({{g.x, g.y - g.s * 0.8f},
                   {g.x + g.s * 0.4f, g.y - g.s * 0.3f},
                   {g.x, g.y},
                   {g.x - g.s * 0.4f, g.y - g.s * 0.3f}})
            .fill(Color{255, 255, 255, 100});
    }
    return r;
}

// A price tag: a dark pill that a gem icon and the price sit on.
Recipe priceTag() {
    Recipe r(96, 40);
    r.roundedBox({0, 0, 96, 40}, 20).fill(Color{30, 20, 50, 220}).outline(Color{140, 220, 255}, 2);
    // The side margins equal the corner radius, so the round ends keep their shape when the tag is
    // drawn wider.
    return r.slice({20, 18, 20, 18});
}

// A rounded box in a grade's colours, the background of one set's panel.
Recipe gradeBox(const std::string& grade) {
    const GradeColors& colors = gradeColors(grade);
    Recipe r(96, 96);
    r.roundedBox({2, 4, 92, 90}, 18).fill(kShadow).soft(4);
    Color top = colors.light;
    Color bottom = colors.base;
    r.roundedBox({2, 2, 92, 88}, 18).fill(Paint::vertical(top, bottom)).outline(colors.dark, 3);
    // The pale inner box leaves an 8 wide rim in the grade's colour.
    r.roundedBox({10, 10, 76, 72}, 12).fill(Color{255, 250, 240, 215});
    // The margins must enclose both corners: the outer one ends at 2 + 18 = 20 and the inner one
    // at 10 + 12 = 22, so 28 keeps them from being stretched.
    return r.slice({28, 28, 28, 28});
}

// The fairy's speech box: parchment with an ink edge.
Recipe speechBox() {
    Recipe r(96, 96);
    r.roundedBox({2, 4, 92, 90}, 22).fill(kShadow).soft(4);
    r.roundedBox({2, 2, 92, 88}, 22)
        .fill(Paint::vertical({255, 248, 226}, {240, 222, 186}))
        .outline(menu_art::kInk, 3);
    return r.slice({30, 30, 30, 30});
}

// The dark back of a full-screen list.
Recipe listBack() {
    Recipe r(96, 96);
    r.roundedBox({0, 0, 96, 96}, 24)
        .fill(Paint::vertical({64, 40, 60, 245}, {30, 18, 32, 245}))
        .outline(menu_art::kGold, 3);
    return r.slice({32, 32, 32, 32});
}

}  // namespace

// Only builds the key. A size outside 1 to 3 gives a key that is not defined below.
std::string goldPilePicture(int size) {
    return "shop/gold_pile/" + std::to_string(size);
}

std::string gradeBoxPicture(const std::string& grade) {
    return "shop/box/" + grade;
}

void defineShopGoodsPictures() {
    using engine::Painter;
    Painter::define(kEnergyBottle, energyBottle());
    Painter::define(kGemGift, gemGift());
    Painter::define(kPriceTag, priceTag());
    Painter::define(kSpeechBox, speechBox());
    Painter::define(kListBack, listBack());
    for (int size = 1; size <= 3; ++size) Painter::define(goldPilePicture(size), goldPile(size));
    // The grade serves both as the end of the key and as the lookup for the colours, so the two
    // cannot drift apart.
    for (const char* grade : {"1", "2", "3", "4", "5"}) {
        Painter::define(gradeBoxPicture(grade), gradeBox(grade));
    }
}

}  // namespace shop_pictures
