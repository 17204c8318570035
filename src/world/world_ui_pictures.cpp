/*
 * Draws the world map's interface pictures as vector recipes and registers them with the painter
 * by name. Each builder returns a finished recipe whose shapes are painted in the order they are
 * added, so shadows go in first and details later; coordinates run down from the top left corner.
 * Banners and gates take an emblem callback, which lets one emblem function serve both shapes.
 * defineWorldUiPictures pairs the builders with their names, and defineWorldPictures is the entry
 * point that registers the menu pictures and then the world's groups, unless those are already
 * there.
 */
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/painter.hpp"
#include "menu/menu_art.hpp"
#include "world/world_pictures.hpp"

namespace world_pictures {

using engine::brightness;
using engine::Color;
using engine::Paint;
using engine::Recipe;
using engine::Vec2;
using menu_art::starPoints;

namespace {

// Shared by many pictures below: kInk outlines the icons, while the two golds make trims, stars
// and gradients. Changing one recolours all its uses.
constexpr Color kInk{52, 36, 70};
constexpr Color kGold{248, 200, 72};
constexpr Color kGoldDark{170, 110, 30};

// A stage circle, glowing orange when open and grey when not. Both variants use the same centre
// and radii, 48 outside and 38 inside, so swapping one picture for the other moves nothing and
// leaves a ring 10 wide.
Recipe circle(bool open) {
    Recipe r(110, 110);
    r.circle({55, 60}, 48).fill(engine::kBlack.withAlpha(80)).soft(5);
    if (open) {
        r.circle({55, 55}, 48)
            .fill(Paint::vertical(Color{255, 240, 170}, kGoldDark))
            .outline(Color{120, 70, 20}, 4);
        r.circle({55, 55}, 38)
            .fill(Paint::radial(Color{255, 170, 80}, Color{226, 90, 50}, {0.4f, 0.3f}))
            .outline(Color{150, 50, 30}, 3);
    } else {
        r.circle({55, 55}, 48)
            .fill(Paint::vertical(Color{200, 200, 210}, Color{120, 120, 136}))
            .outline(Color{80, 80, 96}, 4);
        r.circle({55, 55}, 38)
            .fill(Paint::radial(Color{170, 170, 184}, Color{110, 110, 126}, {0.4f, 0.3f}))
            .outline(Color{90, 90, 104}, 3);
    }
    // The gloss is shared by both variants but weaker on the closed one, which keeps it looking
    // dull.
    r.ellipse({44, 34}, {20, 9}).fill(engine::kWhite.withAlpha(open ? 130 : 70));
    return r;
}

// Three stars in an arc, gold from the left up to the given count and dark after it. With 2,
// indexes 0 and 1 are gold and index 2 is dark; 0 leaves all dark, and anything above 3 looks like
// 3.
Recipe stars(int filled) {
    Recipe r(132, 52);
    Vec2 places[] = {{26, 30}, {66, 22}, {106, 30}};
    for (int i = 0; i < 3; ++i) {
        Vec2 c = places[i];
        // The middle star is larger, 20 against 17, and its place is 8 higher, which forms the
        // arc. The inner radius follows at 0.45 of the size, so the stars keep one shape.
        float size = i == 1 ? 20.0f : 17.0f;
        r.polygon(starPoints({c.x, c.y + 3}, size, size * 0.45f))
            .fill(engine::kBlack.withAlpha(80))
            .soft(3);
        if (i < filled) {
            r.polygon(starPoints(c, size, size * 0.45f))
                .fill(Paint::radial({255, 248, 160}, {246, 170, 40}, {0.45f, 0.35f}))
                .outline(Color{140, 80, 20}, 2.5f);
        } else {
            r.polygon(starPoints(c, size, size * 0.45f))
                .fill(Color{70, 64, 90, 200})
                .outline(Color{40, 36, 56, 220}, 2.5f);
        }
    }
    return r;
}

// The colour the cloud cover is made of where no puff stands out.
constexpr Color kCloudBase{228, 230, 250};

Recipe cloudEdge() {
    // Puffs along the lower edge of the cloud cover; painted at half size.
    Recipe r(360, 140);
    Color shadowed{200, 198, 230};
    // The solid strip matches the plain colour of the cloud tile, so this edge can continue the
    // cover without a visible join.
    r.box({0, 0, 360, 70}).fill(kCloudBase);
    for (int i = 0; i < 9; ++i) {
        // Remainders give a scattered look that is the same on every run. Puff 1 lands at x 55, y
        // 87 with radius 47, and puff 2 at x 86, y 84 with radius 46. The first and last puffs,
        // centred at -4 and 356, run over the sides so that the corners are covered too.
        float x = static_cast<float>(i) * 45 + (i % 2 ? 10.0f : -4.0f);
        float y = 70 + static_cast<float>((i * 17) % 20);
        float radius = 34 + static_cast<float>((i * 13) % 14);
        r.circle({x, y + 7}, radius).fill(shadowed);
        // The gradient starts at the base colour, and each puff's top lies between rows 30 and 48,
        // inside the solid strip of 70, so the tops melt into it and only the lower bulges stand
        // out.
        r.circle({x, y}, radius).fill(Paint::vertical(kCloudBase, Color{250, 248, 255}));
    }
    for (int i = 0; i < 6; ++i) {
        // Highlights step by 64 while the puffs step by 45, so they do not settle on the same part
        // of every puff.
        float x = static_cast<float>(i) * 64 + 30;
        r.circle({x, 78}, 22).fill(Color{255, 255, 255, 170}).soft(10);
    }
    return r;
}

Recipe cloudTile() {
    // One stretch of the cloud cover, painted at half size and stacked: its top and bottom rows
    // are the plain base colour, so the stack shows no seams.
    Recipe r(360, 450);
    r.box({0, 0, 360, 450}).fill(kCloudBase);
    struct Puff {
        float x, y, radius;
    };
    // Every puff keeps clear of the top and bottom rows.
    const Puff puffs[] = {{60, 110, 70},  {190, 100, 60}, {320, 120, 70}, {110, 250, 64},
                          {260, 260, 60}, {30, 330, 56},  {190, 350, 50}, {330, 340, 52}};
    for (const Puff& p : puffs) {
        // Each puff gets its own shadow, 6 right and 12 down, just before its body, so a later
        // puff also shades the ones before it. Unsoftened, bodies and shadows span rows 46 to 412
        // of 450; a moved or larger puff needs room for the soft edge as well. Puffs do cross the
        // left and right sides, so the tile is meant for stacking, not for repeating sideways.
        r.circle({p.x + 6, p.y + 12}, p.radius).fill(Color{196, 198, 232, 160}).soft(10);
        r.circle({p.x, p.y}, p.radius * 0.9f)
            .fill(Paint::vertical(Color{255, 255, 255, 230}, Color{236, 238, 252, 230}))
            .soft(6);
    }
    return r;
}

// Eases out to clear: a straight ramp ends in a crease the eye reads as a hard line and keeps
// the map dark far down; bands along (1 - t)^2 fade most near the top and meet clear gently.
Recipe topShade() {
    constexpr float kHeight = 128;
    constexpr int kBands = 8;
    constexpr float kTopAlpha = 190;
    Recipe r(16, static_cast<int>(kHeight));
    // Opacity at the upper border of a band: band 0 gives 190, band 4 gives 190 * 0.25 = 47.5,
    // rounded to 48, and band 8 gives 0. With kTopAlpha at 255 or less the result fits the byte.
    auto alphaAt = [](int band) {
        float rest = 1 - static_cast<float>(band) / kBands;
        return static_cast<std::uint8_t>(std::lround(kTopAlpha * rest * rest));
    };
    for (int band = 0; band < kBands; ++band) {
        float top = kHeight * static_cast<float>(band) / kBands;
        // Each band is 16 rows high and ends at the opacity the next one starts with, so no step
        // shows between them. The last band asks for index 8, one past the loop, which is the
        // clear end.
        r.box({0, top, 16, kHeight / kBands})
            .fill(Paint::vertical(Color{36, 22, 64, alphaAt(band)},
                                  Color{36, 22, 64, alphaAt(band + 1)}));
    }
    return r;
}

// The body begins at row 10, leaving the soft shadow visible above it, and runs to the bottom
// edge.
Recipe navBar() {
    Recipe r(240, 120);
    r.roundedBox({0, 0, 240, 120}, 0).fill(engine::kBlack.withAlpha(80)).soft(6);
    r.roundedBox({0, 10, 240, 110}, 0).fill(Paint::vertical({116, 76, 170}, {70, 44, 110}));
    r.box({0, 10, 240, 8}).fill(kGold);
    r.box({0, 18, 240, 3}).fill(kGoldDark);
    // The gold trim ends at row 21, inside the 40 pixel border, so it keeps its thickness when the
    // bar is stretched.
    r.slice({40, 40, 40, 40});
    return r;
}

// A glossy button derived from one colour: lighter at the top, darker at the bottom and darkest in
// the outline. A new button colour therefore needs only a new base.
Recipe roundButton(Color base) {
    Recipe r(112, 112);
    r.circle({56, 61}, 50).fill(engine::kBlack.withAlpha(90)).soft(5);
    r.circle({56, 56}, 50)
        .fill(Paint::vertical(brightness(base, 1.3f), brightness(base, 0.8f)))
        .outline(brightness(base, 0.45f), 4);
    r.ellipse({56, 32}, {34, 14}).fill(engine::kWhite.withAlpha(90));
    return r;
}

Recipe starPlate() {
    Recipe r(200, 72);
    r.roundedBox({2, 6, 196, 64}, 30).fill(engine::kBlack.withAlpha(80)).soft(4);
    r.roundedBox({2, 2, 196, 64}, 30)
        .fill(Paint::vertical({90, 60, 140}, {50, 32, 86}))
        .outline(kGold, 3);
    // The corner curve starts at 2 and has radius 30, so it ends at 32 and fits in the border of
    // 34. That leaves 132 columns and only 4 rows in the middle to stretch.
    r.slice({34, 34, 34, 34});
    return r;
}

// A flat grassy oval; its shadow is centred 10 lower and is slightly wider, so it shows along the
// lower rim.
Recipe monsterStage() {
    Recipe r(520, 110);
    r.ellipse({260, 66}, {250, 40}).fill(engine::kBlack.withAlpha(60)).soft(8);
    r.ellipse({260, 56}, {244, 40})
        .fill(Paint::vertical({150, 214, 108}, {90, 160, 80}))
        .outline(Color{60, 110, 60}, 4);
    r.ellipse({200, 44}, {120, 14}).fill(engine::kWhite.withAlpha(50));
    return r;
}

Recipe energy() {
    Recipe r(64, 64);
    r.circle({32, 34}, 28).fill(engine::kBlack.withAlpha(70)).soft(3);
    r.circle({32, 32}, 28)
        .fill(Paint::vertical({120, 220, 255}, {40, 130, 220}))
        .outline(Color{20, 70, 140}, 3);
    r.polygon({{36, 10}, {18, 36}, {30, 36}, {26, 54}, {46, 26}, {34, 26}})
        .fill(Color{255, 240, 120})
        .outline(Color{170, 110, 30}, 2);
    return r;
}

// A speech bubble with its tail at the lower left. Body, tail and patch have to stay in this order
// to read as a single outline.
Recipe bubble() {
    Recipe r(200, 140);
    r.roundedBox({4, 8, 192, 110}, 30).fill(engine::kBlack.withAlpha(80)).soft(5);
    r.roundedBox({4, 4, 192, 110}, 30).fill(Color{255, 252, 240}).outline(Color{90, 60, 120}, 4);
    // Added after the body, so its fill hides the body's bottom outline where the two meet.
    r.polygon({{40, 110}, {70, 110}, {36, 136}})
        .fill(Color{255, 252, 240})
        .outline(Color{90, 60, 120}, 4);
    // Covers the tail's own top outline at row 110, which would otherwise draw a line across the
    // inside of the bubble.
    r.box({42, 104, 26, 8}).fill(Color{255, 252, 240});
    // The tail, rows 110 to 136, lies within the bottom border, so stretching the bubble taller
    // does not lengthen it.
    r.slice({44, 40, 44, 40});
    return r;
}

// A gold frame with a pale inset for an item. It has no slice border, so it scales as a whole and
// keeps its shape when shown square.
Recipe boxYellow() {
    Recipe r(128, 128);
    r.roundedBox({4, 6, 120, 120}, 22).fill(engine::kBlack.withAlpha(70)).soft(4);
    r.roundedBox({4, 4, 120, 120}, 22)
        .fill(Paint::vertical({255, 230, 110}, {220, 160, 40}))
        .outline(Color{140, 90, 20}, 5);
    r.roundedBox({16, 16, 96, 96}, 14)
        .fill(Paint::radial(Color{255, 255, 230}, Color{240, 190, 70}));
    return r;
}

// Icons are drawn on a 96 x 96 picture.
Recipe iconStatus() {
    Recipe r(96, 96);
    Color steel{190, 200, 220};
    r.polygon({{48, 10}, {80, 26}, {80, 56}, {48, 86}, {16, 56}, {16, 26}})
        .fill(Paint::vertical(brightness(steel, 1.2f), brightness(steel, 0.75f)))
        .outline(kInk, 4);
    r.box({24, 44, 48, 10}).fill(kInk);
    r.polygon({{48, 4}, {56, 16}, {40, 16}}).fill(Color{230, 70, 80});
    r.ellipse({36, 26}, {10, 5}).fill(engine::kWhite.withAlpha(140));
    return r;
}

Recipe iconShop() {
    Recipe r(96, 96);
    Color bag{226, 150, 70};
    r.roundedBox({18, 34, 60, 52}, 14)
        .fill(Paint::vertical(brightness(bag, 1.2f), brightness(bag, 0.8f)))
        .outline(kInk, 4);
    r.ellipse({48, 34}, {22, 8}).fill(brightness(bag, 0.7f)).outline(kInk, 3);
    // The handle is half an ellipse made of 8 short strokes. Angles run from pi to twice pi, where
    // the sine is negative and so points up: it starts at (34, 30), peaks at (48, 14) and ends at
    // (62, 30).
    for (int i = 0; i < 8; ++i) {
        float a0 = 3.14159265f * (1 + static_cast<float>(i) / 8);
        float a1 = 3.14159265f * (1 + static_cast<float>(i + 1) / 8);
        menu_art::stroke(r, {48 + 14 * std::cos(a0), 30 + 16 * std::sin(a0)},
                         {48 + 14 * std::cos(a1), 30 + 16 * std::sin(a1)}, 4, kInk);
    }
    r.circle({48, 60}, 13)
        .fill(Paint::vertical(Color{255, 240, 140}, kGoldDark))
        .outline(Color{120, 70, 20}, 3);
    r.text("$", {48, 60}, 18, true).fill(Color{140, 80, 20});
    return r;
}

Recipe iconMap() {
    Recipe r(96, 96);
    Color paper{246, 230, 190};
    r.polygon({{10, 22}, {36, 12}, {60, 22}, {86, 12}, {86, 74}, {60, 84}, {36, 74}, {10, 84}})
        .fill(paper)
        .outline(kInk, 4);
    // Shading only the middle of the three panels makes the sheet look folded. Its corners repeat
    // those of the outline above, so move both together.
    r.polygon({{36, 12}, {60, 22}, {60, 84}, {36, 74}}).fill(brightness(paper, 0.88f));
    menu_art::stroke(r, {22, 66}, {40, 52}, 3, Color{200, 80, 70});
    menu_art::stroke(r, {46, 48}, {58, 40}, 3, Color{200, 80, 70});
    menu_art::stroke(r, {62, 30}, {74, 42}, 5, Color{210, 50, 60});
    menu_art::stroke(r, {74, 30}, {62, 42}, 5, Color{210, 50, 60});
    return r;
}

Recipe iconQuest() {
    Recipe r(96, 96);
    Color paper{250, 240, 210};
    r.roundedBox({20, 14, 56, 70}, 8).fill(paper).outline(kInk, 4);
    r.roundedBox({14, 8, 68, 14}, 7).fill(Color{200, 150, 90}).outline(kInk, 3);
    r.roundedBox({14, 76, 68, 14}, 7).fill(Color{200, 150, 90}).outline(kInk, 3);
    // Three checklist lines at y 34, 48 and 62. Each tick is a short stroke down and a longer one
    // up, and the last ends at 67, above the lower roll at 76.
    for (int i = 0; i < 3; ++i) {
        float y = 34 + static_cast<float>(i) * 14;
        menu_art::stroke(r, {30, y}, {36, y + 5}, 4, Color{70, 170, 80});
        menu_art::stroke(r, {36, y + 5}, {44, y - 5}, 4, Color{70, 170, 80});
        menu_art::stroke(r, {50, y}, {66, y}, 3, Color{150, 130, 110});
    }
    return r;
}

Recipe iconInfo() {
    Recipe r(96, 96);
    Color cover{80, 140, 220};
    r.roundedBox({14, 14, 68, 70}, 8)
        .fill(Paint::vertical(brightness(cover, 1.2f), brightness(cover, 0.8f)))
        .outline(kInk, 4);
    r.box({20, 20, 10, 58}).fill(brightness(cover, 0.6f));
    r.polygon(starPoints({54, 46}, 16, 7)).fill(kGold).outline(kGoldDark, 2);
    return r;
}

Recipe iconSettings() {
    Recipe r(96, 96);
    Color steel{220, 224, 236};
    std::vector<Vec2> gear;
    // Points go round in pairs, two at radius 38 and then two at 30, so 32 points make 8 teeth.
    // The count has to stay a multiple of 4, or the last tooth would not match the first. The
    // final point is not repeated, since the polygon closes itself.
    for (int i = 0; i < 32; ++i) {
        float a = static_cast<float>(i) / 32 * 6.2831853f;
        float radius = (i / 2) % 2 ? 30.0f : 38.0f;
        gear.push_back({48 + radius * std::cos(a), 48 + radius * std::sin(a)});
    }
    r.polygon(gear).fill(Paint::vertical(steel, brightness(steel, 0.7f))).outline(kInk, 4);
    r.circle({48, 48}, 12).fill(Color{110, 76, 170}).outline(kInk, 4);
    return r;
}

Recipe iconExit() {
    Recipe r(96, 96);
    Color wall{250, 236, 210};
    r.polygon({{48, 10}, {86, 44}, {10, 44}}).fill(Color{220, 80, 80}).outline(kInk, 4);
    // The wall starts at row 42, 2 above the lower edge of the roof, so no gap opens between them.
    // The door ends at row 84, level with the wall.
    r.box({20, 42, 56, 42}).fill(wall).outline(kInk, 4);
    r.roundedBox({40, 56, 18, 28}, 4).fill(Color{150, 100, 60}).outline(kInk, 3);
    return r;
}

Recipe iconChest() {
    Recipe r(96, 96);
    Color wood{190, 120, 60};
    r.roundedBox({14, 40, 68, 44}, 6)
        .fill(Paint::vertical(brightness(wood, 1.1f), brightness(wood, 0.8f)))
        .outline(kInk, 4);
    // The lid overlaps the body, and the gold band at rows 44 to 52 then covers the lid's lower
    // edge at 48. The lock goes on last, across the band.
    r.roundedBox({14, 20, 68, 28}, 14)
        .fill(Paint::vertical(brightness(wood, 1.3f), wood))
        .outline(kInk, 4);
    r.box({14, 44, 68, 8}).fill(kGold);
    r.roundedBox({40, 40, 16, 20}, 4).fill(kGold).outline(kGoldDark, 3);
    r.polygon(starPoints({76, 18}, 12, 5)).fill(Color{255, 246, 160}).outline(kGoldDark, 2);
    return r;
}

Recipe iconPumpkin() {
    Recipe r(96, 96);
    Color orange{246, 140, 40};
    r.ellipse({48, 56}, {38, 30})
        .fill(Paint::vertical(brightness(orange, 1.2f), brightness(orange, 0.8f)))
        .outline(kInk, 4);
    // A narrower ellipse of the same height suggests the ribs without drawing each one.
    r.ellipse({48, 56}, {14, 30})
        .fill(brightness(orange, 0.9f))
        .outline(brightness(orange, 0.6f), 3);
    r.box({44, 16, 8, 14}).fill(Color{90, 130, 60});
    // The eyes mirror each other about the centre line at x 48: 28 pairs with 68, 38 with 58 and
    // 42 with 54.
    r.polygon({{28, 50}, {38, 40}, {42, 52}}).fill(Color{90, 40, 20});
    r.polygon({{68, 50}, {58, 40}, {54, 52}}).fill(Color{90, 40, 20});
    r.polygon({{30, 64}, {66, 64}, {60, 74}, {36, 74}}).fill(Color{90, 40, 20});
    return r;
}

Recipe iconBall() {
    Recipe r(64, 64);
    menu_art::ball(r, {32, 32}, 24, {140, 190, 255});
    return r;
}

// Drawn on 64 x 64, smaller than the other icons, as are the ball and the soul. The star reward
// popup uses it as the first picture of an item's type badge.
Recipe iconShield() {
    Recipe r(64, 64);
    Color steel{180, 190, 210};
    r.polygon({{32, 6}, {56, 14}, {52, 40}, {32, 58}, {12, 40}, {8, 14}})
        .fill(Paint::vertical(brightness(steel, 1.2f), brightness(steel, 0.75f)))
        .outline(kInk, 3);
    // Brightens only the right half, from the centre line at x 32, which gives the shield its
    // ridge.
    r.polygon({{32, 12}, {50, 18}, {47, 38}, {32, 52}}).fill(engine::kWhite.withAlpha(50));
    return r;
}

Recipe iconSoul() {
    Recipe r(64, 64);
    Color glow{170, 120, 255};
    // The glow fades to zero opacity at its rim, so it has no visible edge against the background.
    r.circle({32, 34}, 26).fill(Paint::radial(glow.withAlpha(160), glow.withAlpha(0)));
    r.polygon({{32, 8}, {46, 30}, {40, 52}, {24, 52}, {18, 30}})
        .fill(Paint::vertical({230, 210, 255}, glow))
        .outline(kInk, 3);
    return r;
}

// A day banner: a pennant in the dungeon's colour with its emblem.
Recipe banner(Color base, const std::function<void(Recipe&)>& emblem) {
    Recipe r(150, 190);
    r.polygon({{18, 14}, {132, 14}, {132, 170}, {75, 146}, {18, 170}})
        .fill(engine::kBlack.withAlpha(80))
        .soft(5);
    r.polygon({{14, 8}, {136, 8}, {136, 164}, {75, 140}, {14, 164}})
        .fill(Paint::vertical(brightness(base, 1.25f), brightness(base, 0.75f)))
        .outline(brightness(base, 0.4f), 4);
    r.roundedBox({6, 2, 138, 18}, 8)
        .fill(Paint::vertical(kGold, kGoldDark))
        .outline(Color{110, 70, 20}, 3);
    r.circle({75, 78}, 44).fill(brightness(base, 0.55f).withAlpha(180)).outline(kGold, 3);
    // The emblem is painted last, on top of the medallion centred at (75, 78). The callback must
    // not be empty, since calling an empty std::function throws.
    emblem(r);
    return r;
}

// Like the other emblems, this uses fixed coordinates around (75, 78), the centre shared by banner
// and gate. Corner points stay within 41 of it, inside the banner's radius of 44 and the gate's
// glow of 42; keep to that when changing one.
void flameEmblem(Recipe& r) {
    r.polygon({{75, 40}, {96, 72}, {94, 96}, {75, 112}, {56, 96}, {54, 72}, {66, 80}})
        .fill(Paint::vertical({255, 240, 120}, {250, 90, 40}))
        .outline(Color{150, 40, 20}, 3);
}

void boltEmblem(Recipe& r) {
    r.polygon({{82, 38}, {56, 82}, {74, 82}, {66, 118}, {96, 70}, {78, 70}})
        .fill(Color{255, 240, 120})
        .outline(Color{150, 100, 20}, 3);
}

void leafEmblem(Recipe& r) {
    r.ellipse({75, 78}, {22, 34})
        .fill(Paint::vertical({170, 230, 110}, {70, 150, 60}))
        .outline(Color{40, 90, 40}, 3);
    menu_art::stroke(r, {75, 50}, {75, 110}, 3, Color{40, 90, 40});
}

void waveEmblem(Recipe& r) {
    r.polygon({{42, 96}, {52, 66}, {72, 56}, {94, 62}, {106, 80}, {92, 78}, {82, 86}, {96, 96}})
        .fill(Paint::vertical({180, 230, 255}, {50, 130, 220}))
        .outline(Color{20, 70, 140}, 3);
}

void gearEmblem(Recipe& r) {
    std::vector<Vec2> gear;
    // The same pairing as in the settings icon: 24 points in groups of 4 make 6 teeth, between
    // radii 32 and 24.
    for (int i = 0; i < 24; ++i) {
        float a = static_cast<float>(i) / 24 * 6.2831853f;
        float radius = (i / 2) % 2 ? 24.0f : 32.0f;
        gear.push_back({75 + radius * std::cos(a), 78 + radius * std::sin(a)});
    }
    r.polygon(gear)
        .fill(Paint::vertical({230, 234, 240}, {140, 146, 160}))
        .outline(Color{60, 64, 80}, 3);
    r.circle({75, 78}, 10).fill(Color{60, 64, 80});
}

void crownEmblem(Recipe& r) {
    r.polygon({{44, 100}, {40, 58}, {60, 76}, {75, 48}, {90, 76}, {110, 58}, {106, 100}})
        .fill(Paint::vertical({255, 240, 140}, kGoldDark))
        .outline(Color{110, 70, 20}, 3);
    r.circle({75, 88}, 6).fill(Color{230, 60, 80});
}

// A dungeon's gate as its popup shows it: a stone arch glowing in the dungeon's colour, with
// the banner's emblem floating in the doorway.
Recipe gate(Color base, const std::function<void(Recipe&)>& emblem) {
    // Same size as the banner, so an emblem needs no shifting between the two.
    Recipe r(150, 190);
    const Color stoneInk{60, 52, 50};
    r.roundedBox({2, 2, 146, 186}, 18)
        .fill(Paint::vertical(brightness(base, 0.55f), brightness(base, 0.22f)))
        .outline(brightness(base, 0.3f), 4);
    r.circle({75, 78}, 64).fill(brightness(base, 1.3f).withAlpha(90)).soft(10);
    r.roundedBox({20, 30, 110, 136}, 52)
        .fill(Paint::vertical(Color{178, 168, 158}, Color{108, 98, 94}))
        .outline(stoneInk, 4);
    r.roundedBox({34, 44, 82, 122}, 40)
        .fill(Paint::vertical(brightness(base, 0.4f), Color{20, 14, 24}))
        .outline(stoneInk, 3);
    // The step is added after arch and doorway, both of which end at row 166, so it covers their
    // bottom edges and the gate appears to stand on it.
    r.roundedBox({10, 160, 130, 22}, 6).fill(Color{124, 114, 108}).outline(stoneInk, 3);
    // A second glow in front of the dark doorway sets the emblem off; the earlier one lies behind
    // the stone and shows only around it.
    r.circle({75, 78}, 42).fill(brightness(base, 1.2f).withAlpha(130)).soft(8);
    emblem(r);
    return r;
}

// A film frame with a play mark: the free entry paid by a video.
Recipe iconVideo() {
    Recipe r(100, 100);
    r.roundedBox({8, 22, 84, 60}, 14).fill(engine::kBlack.withAlpha(70)).soft(3);
    r.roundedBox({8, 18, 84, 60}, 14)
        .fill(Paint::vertical(Color{255, 255, 255}, Color{220, 226, 236}))
        .outline(kInk, 4);
    r.polygon({{40, 32}, {66, 48}, {40, 64}})
        .fill(Color{230, 60, 70})
        .outline(Color{130, 20, 30}, 3);
    return r;
}

}  // namespace

// Builds the name a banner is registered and looked up under; "blaze" gives "world/banner/blaze".
// The argument is not checked, so an unknown dungeon yields a name that no definition below
// matches.
std::string bannerPicture(const std::string& dungeon) {
    return "world/banner/" + dungeon;
}

// The same scheme for gates. There is no gate for "weekend", which has only a banner.
std::string dungeonPicture(const std::string& dungeon) {
    return "world/dungeon/" + dungeon;
}

// Builds every recipe of this group and registers it. Both round buttons come from one builder and
// differ only in colour.
void defineWorldUiPictures() {
    using engine::Painter;
    Painter::define(kCircleEnable, circle(true));
    Painter::define(kCircleDisable, circle(false));
    Painter::define(kStars0, stars(0));
    Painter::define(kStars1, stars(1));
    Painter::define(kStars2, stars(2));
    Painter::define(kStars3, stars(3));
    Painter::define(kCloudEdge, cloudEdge());
    Painter::define(kCloudTile, cloudTile());
    Painter::define(kTopShade, topShade());
    Painter::define(kNavBar, navBar());
    Painter::define(kNavButton, roundButton({130, 96, 200}));
    Painter::define(kRoundButton, roundButton({246, 170, 70}));
    Painter::define(kStarPlate, starPlate());
    Painter::define(kMonsterStage, monsterStage());
    Painter::define(kEnergy, energy());
    Painter::define(kBubble, bubble());
    Painter::define(kBoxYellow, boxYellow());
    Painter::define(kIconStatus, iconStatus());
    Painter::define(kIconShop, iconShop());
    Painter::define(kIconMap, iconMap());
    Painter::define(kIconQuest, iconQuest());
    Painter::define(kIconInfo, iconInfo());
    Painter::define(kIconSettings, iconSettings());
    Painter::define(kIconExit, iconExit());
    Painter::define(kIconChest, iconChest());
    Painter::define(kIconPumpkin, iconPumpkin());
    Painter::define(kIconBall, iconBall());
    Painter::define(kIconShield, iconShield());
    Painter::define(kIconSoul, iconSoul());
    // A dungeon's banner and gate are given the same colour and emblem in two separate lists, so a
    // change to one has to be repeated in the other.
    Painter::define(bannerPicture("blaze"), banner({220, 80, 50}, flameEmblem));
    Painter::define(bannerPicture("bolt"), banner({240, 190, 50}, boltEmblem));
    Painter::define(bannerPicture("gaia"), banner({100, 170, 80}, leafEmblem));
    Painter::define(bannerPicture("levi"), banner({60, 130, 220}, waveEmblem));
    Painter::define(bannerPicture("metal"), banner({130, 136, 160}, gearEmblem));
    Painter::define(bannerPicture("weekend"), banner({160, 90, 210}, crownEmblem));
    Painter::define(dungeonPicture("blaze"), gate({220, 80, 50}, flameEmblem));
    Painter::define(dungeonPicture("bolt"), gate({240, 190, 50}, boltEmblem));
    Painter::define(dungeonPicture("gaia"), gate({100, 170, 80}, leafEmblem));
    Painter::define(dungeonPicture("levi"), gate({60, 130, 220}, waveEmblem));
    Painter::define(dungeonPicture("metal"), gate({130, 136, 160}, gearEmblem));
    Painter::define(kIconVideo, iconVideo());
}

// Registers all pictures the world map draws with, and can be called again at little cost. The
// menu pictures come before the check, so they are requested on each call.
void defineWorldPictures() {
    menu_art::defineMenuPictures();
    // One picture, kCap, stands for the whole set: once it is defined, all six groups are skipped.
    // A new group belongs below this line, and kCap should not be defined separately elsewhere, or
    // the rest would never be registered.
    if (engine::Painter::isDefined(kCap)) return;
    defineBandPictures();
    defineMonsterPictures();
    defineWorldUiPictures();
    defineRewardPictures();
    defineEventPictures();
    defineSettingsPictures();
}

}  // namespace world_pictures
