/*
 * Paints the scenery around the field and says where it stands in each location. One table maps a
 * kind such as "tree" to a function that draws it as a Recipe in a palette's colours; another
 * lists, by terrain suffix, the placed decorations that name those kinds.
 * defineEnvironmentPictures() joins the two, painting each kind a location uses and registering it
 * under decorationPictureKey(). Palette suffixes, table suffixes and kind names have to agree, or
 * it throws. Shapes are given in canvas units with y growing downward, and later shapes lie over
 * earlier ones.
 */
#include "battle/actors/environment_pictures.hpp"

#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include "battle/actors/field_paint.hpp"
#include "battle/actors/location_palette.hpp"
#include "engine/render/painter.hpp"

namespace {

using engine::Color;
using engine::Paint;
using engine::Recipe;
using engine::Vec2;

constexpr Color kWhite = engine::kWhite;

// The stem and leaf come first so that the petals cover the stem's top, and the centre comes last
// to cover the inner ends of the petals.
Recipe flower(const LocationPalette& p) {
    Recipe r(48, 64);
    r.roundedBox({22, 26, 4, 38}, 2).fill(shade(p.groundLip, -0.25f));
    r.ellipse({14, 48}, {9, 4}).fill(shade(p.groundLip, -0.1f));
    for (int i = 0; i < 5; ++i) {
        // Five petals 72 degrees apart, counted from straight up: sine on x and minus cosine on y
        // put petal 0 at (24, 11), directly above the centre at (24, 20). A petal's radius of 8 is
        // more than half the gap of about 10.6 between neighbours, so they overlap into a closed
        // ring.
        const float a = static_cast<float>(i) * 72 * engine::kDegToRad;
        r.circle({24 + std::sin(a) * 9, 20 - std::cos(a) * 9}, 8)
            .fill(Paint::radial(shade(p.accent, 0.3f), p.accent))
            .outline(shade(p.accent, -0.3f), 1);
    }
    r.circle({24, 20}, 6).fill(p.accentSecond).outline(shade(p.accentSecond, -0.35f), 1);
    return r;
}

// Three blades whose feet overlap, at x 4 to 22, 18 to 40 and 36 to 56. All end on y 40, the
// canvas's lower edge, and fade to the same dark colour, so the tuft has no gap below it when it
// stands on the ground.
Recipe tuft(const LocationPalette& p) {
    Recipe r(60, 40);
    const Color dark = shade(p.groundLip, -0.25f);
    r.polygon({{4, 40}, {14, 6}, {22, 40}}).fill(Paint::vertical(p.groundLip, dark));
    r.polygon({{18, 40}, {30, 0}, {40, 40}}).fill(Paint::vertical(shade(p.groundLip, 0.15f), dark));
    r.polygon({{36, 40}, {48, 10}, {56, 40}}).fill(Paint::vertical(p.groundLip, dark));
    return r;
}

Recipe rock(const LocationPalette& p) {
    Recipe r(70, 50);
    // The shadow is painted before the stone, which hides its upper part. Its centre at 44 plus
    // the radius of 6 ends exactly on the canvas height of 50.
    r.ellipse({35, 44}, {32, 6}).fill(p.shadow.withAlpha(90)).soft(3);
    r.roundedBox({6, 8, 58, 38}, 16)
        .fill(Paint::vertical(shade(p.pebble, 0.15f), shade(p.pebble, -0.3f)))
        .outline(shade(p.pebble, -0.5f), 2);
    r.highlight({14, 12, 30, 12}, 6, 90);
    return r;
}

Recipe bush(const LocationPalette& p) {
    Recipe r(110, 70);
    const Color leaf = p.wallLight;
    // Five overlapping circles make the foliage. Each has its own outline and is painted over the
    // one before, so the order of this list decides which clumps look nearest; the two small dots
    // must stay after the loop to be seen.
    for (Vec2 c : {Vec2{28, 44}, Vec2{82, 44}, Vec2{55, 30}, Vec2{45, 48}, Vec2{68, 48}}) {
        r.circle(c, 24)
            .fill(Paint::radial(shade(leaf, 0.25f), shade(leaf, -0.1f), {0.4f, 0.3f}))
            .outline(shade(leaf, -0.4f), 2);
    }
    r.circle({40, 34}, 3).fill(p.accent);
    r.circle({72, 40}, 3).fill(p.accentSecond);
    return r;
}

// Only the leaves and shadow follow the location; the trunk is the same brown everywhere. The
// trunk starts at y 90 and the lowest leaf circle reaches down to 120, so the crown has to be
// painted after it to hide the join.
Recipe tree(const LocationPalette& p) {
    Recipe r(120, 170);
    r.ellipse({60, 164}, {40, 6}).fill(p.shadow.withAlpha(90)).soft(3);
    r.roundedBox({50, 90, 20, 76}, 6)
        .fill(Paint::horizontal(Color{150, 104, 66}, Color{106, 70, 44}))
        .outline(Color{76, 50, 34}, 2);
    const Color leaf = p.wallLight;
    for (Vec2 c : {Vec2{36, 80}, Vec2{84, 80}, Vec2{60, 44}, Vec2{60, 86}}) {
        r.circle(c, 34)
            .fill(Paint::radial(shade(leaf, 0.3f), shade(leaf, -0.05f), {0.4f, 0.3f}))
            .outline(shade(leaf, -0.4f), 2);
    }
    return r;
}

Recipe pine(const LocationPalette& p) {
    Recipe r(90, 150);
    r.roundedBox({38, 110, 14, 40}, 4).fill(Color{120, 86, 60});
    const Color needle = p.accent;
    // Three tiers from the top down, each wider than the last: they start at y 6, 40 and 74, are
    // 50 high, and have half widths of 22, 32 and 42. Each overlaps the tier above by 16, and the
    // widest spans x 3 to 87 on a canvas of 90, so a fourth tier would need a larger canvas.
    for (int i = 0; i < 3; ++i) {
        const float top = 6 + static_cast<float>(i) * 34;
        const float half = 22 + static_cast<float>(i) * 10;
        r.polygon({{45, top}, {45 + half, top + 50}, {45 - half, top + 50}})
            .fill(Paint::vertical(shade(needle, 0.15f), shade(needle, -0.2f)))
            .outline(shade(needle, -0.4f), 2);
        // Snow on the left of the tier's lower edge. Place and width are fractions of the half
        // width, so it grows with the tier.
        r.ellipse({45 - half * 0.4f, top + 46}, {half * 0.45f, 4}).fill(kWhite.withAlpha(220));
    }
    return r;
}

// White in every location. The unused palette parameter stays so that the function fits the
// Painting type.
Recipe cloud(const LocationPalette&) {
    Recipe r(160, 80);
    for (Vec2 c : {Vec2{42, 50}, Vec2{80, 36}, Vec2{118, 50}, Vec2{80, 56}}) {
        r.circle(c, 28).fill(Paint::vertical(kWhite.withAlpha(235), Color{226, 236, 246, 235}));
    }
    return r;
}

Recipe crystal(const LocationPalette& p) {
    Recipe r(60, 90);
    r.polygon({{30, 2}, {46, 40}, {38, 88}, {22, 88}, {14, 40}})
        .fill(Paint::horizontal(shade(p.accent, 0.35f), shade(p.accent, -0.2f)))
        .outline(shade(p.accent, -0.45f), 2);
    r.polygon({{12, 40}, {20, 58}, {16, 88}, {4, 88}, {2, 62}})
        .fill(Paint::horizontal(shade(p.accentSecond, 0.3f), shade(p.accentSecond, -0.2f)))
        .outline(shade(p.accentSecond, -0.45f), 2);
    // A faint white facet over the taller shard only; at alpha 80 the shard's own shading still
    // shows through.
    r.polygon({{30, 8}, {36, 40}, {30, 80}, {26, 40}}).fill(kWhite.withAlpha(80));
    return r;
}

Recipe tomb(const LocationPalette& p) {
    Recipe r(60, 80);
    const Color stone = p.wallLight;
    // The stone runs to y 86 on a canvas 80 high, so its rounded foot is cut off. The ground strip
    // painted last covers y 72 to 80, where the rounding would still be visible.
    r.roundedBox({8, 6, 44, 80}, 20)
        .fill(Paint::vertical(shade(stone, 0.2f), shade(stone, -0.25f)))
        .outline(shade(stone, -0.5f), 2);
    r.roundedBox({27, 18, 6, 30}, 2).fill(shade(stone, -0.4f));
    r.roundedBox({19, 26, 22, 6}, 2).fill(shade(stone, -0.4f));
    r.box({2, 72, 56, 8}).fill(shade(p.groundLip, -0.1f));
    return r;
}

Recipe flame(const LocationPalette& p) {
    Recipe r(50, 80);
    r.polygon({{25, 2}, {42, 40}, {44, 58}, {36, 74}, {14, 74}, {6, 58}, {8, 40}})
        .fill(Paint::vertical(p.accentSecond, p.accent))
        .soft(3);
    // The bright core repeats the outer shape at a smaller size and ends in accentSecond, the
    // colour the outer flame begins with. It has to come second, or the outer flame would cover
    // it.
    r.polygon({{25, 30}, {34, 52}, {30, 70}, {20, 70}, {16, 52}})
        .fill(Paint::vertical(kWhite.withAlpha(230), p.accentSecond))
        .soft(2);
    return r;
}

Recipe bolt(const LocationPalette& p) {
    Recipe r(60, 110);
    r.polygon({{34, 2}, {8, 60}, {28, 60}, {18, 108}, {54, 40}, {32, 40}, {46, 2}})
        .fill(Paint::vertical(shade(p.accent, 0.4f), p.accent))
        .outline(shade(p.accent, -0.4f), 2);
    return r;
}

Recipe bubble(const LocationPalette& p) {
    Recipe r(50, 50);
    // Low alphas keep the bubble see-through, fainter in the middle (20) than at the rim (90), so
    // the wall behind it stays visible.
    r.circle({25, 25}, 22)
        .fill(Paint::radial(p.accentSecond.withAlpha(20), p.accentSecond.withAlpha(90)))
        .outline(p.accentSecond.withAlpha(220), 2);
    r.circle({17, 16}, 5).fill(kWhite.withAlpha(200));
    return r;
}

Recipe flake(const LocationPalette&) {
    Recipe r(50, 50);
    std::vector<Vec2> star;
    // Twelve points 30 degrees apart, with even ones at radius 23 and odd ones at 8, give a star
    // with six tips. Point 0 is the top tip at (25, 2); the count has to stay even for the last
    // point to join the first without two tips or two notches meeting.
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 30 * engine::kDegToRad;
        const float radius = i % 2 ? 8.0f : 23.0f;
        star.push_back({25 + std::sin(a) * radius, 25 - std::cos(a) * radius});
    }
    r.polygon(star).fill(kWhite.withAlpha(230)).outline(Color{170, 200, 230, 230}, 1.5f);
    return r;
}

Recipe gear(const LocationPalette& p) {
    Recipe r(70, 70);
    std::vector<Vec2> teeth;
    for (int i = 0; i < 32; ++i) {
        const float a = static_cast<float>(i) * 11.25f * engine::kDegToRad;
        // Halving i first makes the points come in pairs: 0 and 1 lie at radius 33, 2 and 3 at 26,
        // 4 and 5 at 33 again. Four points make one tooth and its gap, so 32 points give 8 teeth
        // with flat tops.
        const float radius = (i / 2) % 2 ? 26.0f : 33.0f;
        teeth.push_back({35 + std::sin(a) * radius, 35 - std::cos(a) * radius});
    }
    r.polygon(teeth)
        .fill(Paint::vertical(shade(p.wallLight, 0.2f), shade(p.wallLight, -0.3f)))
        .outline(p.wallDark, 2);
    // The hub is a disc in the floor's colour and not an opening, so whatever lies behind the gear
    // does not show through it.
    r.circle({35, 35}, 10).fill(p.floorBottom).outline(p.wallDark, 2);
    return r;
}

Recipe seaweed(const LocationPalette&) {
    Recipe r(50, 120);
    const Color weed{76, 160, 110};
    r.roundedBox({22, 8, 6, 112}, 3).fill(shade(weed, -0.3f));
    // Five leaves climb the stem from y 104 to 16 in steps of 22, starting on the left at x 15 and
    // changing sides each time. The green is fixed, so this kind looks the same in any location.
    for (int i = 0; i < 5; ++i) {
        const float y = 104 - static_cast<float>(i) * 22;
        const float x = i % 2 ? 35.0f : 15.0f;
        r.ellipse({x, y}, {13, 7})
            .fill(Paint::vertical(shade(weed, 0.25f), shade(weed, -0.15f)))
            .outline(shade(weed, -0.45f), 1.5f);
    }
    r.ellipse({25, 10}, {7, 9}).fill(shade(weed, 0.2f)).outline(shade(weed, -0.45f), 1.5f);
    return r;
}

Recipe cactus(const LocationPalette& p) {
    Recipe r(70, 110);
    const Color green = p.accent;
    // Adds one rounded box with the shared shading to the same recipe. The trunk is the first
    // call; each side branch is an upright box followed by a flat one that overlaps the trunk, as
    // the left one does from x 26 to 30.
    auto arm = [&](engine::Rect box) {
        r.roundedBox(box, 9)
            .fill(Paint::horizontal(shade(green, 0.2f), shade(green, -0.25f)))
            .outline(shade(green, -0.45f), 2);
    };
    arm({26, 6, 18, 104});
    arm({6, 36, 16, 34});
    arm({6, 60, 24, 14});
    arm({48, 24, 16, 34});
    arm({40, 50, 24, 14});
    r.circle({35, 8}, 5).fill(p.accentSecond);
    return r;
}

Recipe mushroom(const LocationPalette& p) {
    Recipe r(60, 60);
    r.roundedBox({22, 28, 16, 30}, 6).fill(Color{240, 228, 206}).outline(Color{170, 150, 130}, 2);
    // The cap spans y 10 to 46 and the stem begins at 28, so the cap is painted second to hide the
    // stem's upper end, and the white spots after it.
    r.ellipse({30, 28}, {27, 18})
        .fill(Paint::radial(shade(p.accent, 0.25f), p.accent, {0.4f, 0.3f}))
        .outline(shade(p.accent, -0.4f), 2);
    r.circle({20, 22}, 4).fill(kWhite);
    r.circle({36, 16}, 3).fill(kWhite);
    r.circle({40, 28}, 3).fill(kWhite);
    return r;
}

Recipe reed(const LocationPalette& p) {
    Recipe r(40, 110);
    const Color stem = shade(p.accent, -0.1f);
    r.roundedBox({10, 20, 4, 90}, 2).fill(stem);
    r.roundedBox({26, 34, 4, 76}, 2).fill(stem);
    r.roundedBox({7, 12, 10, 30}, 5).fill(Color{130, 88, 58});
    r.roundedBox({23, 28, 10, 26}, 5).fill(Color{130, 88, 58});
    r.polygon({{18, 110}, {34, 60}, {24, 110}}).fill(shade(p.accent, 0.1f));
    return r;
}

Recipe moon(const LocationPalette& p) {
    Recipe r(100, 100);
    // The glow fades from alpha 90 to nothing at radius 48, just inside the canvas of 100, so no
    // hard edge shows. The disc and its two craters go over it.
    r.circle({50, 50}, 48)
        .fill(Paint::radial(p.accentSecond.withAlpha(90), p.accentSecond.withAlpha(0)));
    r.circle({50, 50}, 28).fill(Paint::radial(shade(p.accentSecond, 0.3f), p.accentSecond));
    r.circle({42, 44}, 5).fill(shade(p.accentSecond, -0.15f));
    r.circle({58, 58}, 4).fill(shade(p.accentSecond, -0.15f));
    return r;
}

using Painting = Recipe (*)(const LocationPalette&);
// The names here are the ones a Decoration's kind may use. The table is built on the first call
// and then kept.
const std::map<std::string, Painting>& paintings() {
    static const std::map<std::string, Painting> kPaintings = {
        {"flower", flower},     {"tuft", tuft},   {"rock", rock},       {"bush", bush},
        {"tree", tree},         {"pine", pine},   {"cloud", cloud},     {"crystal", crystal},
        {"tomb", tomb},         {"flame", flame}, {"bolt", bolt},       {"bubble", bubble},
        {"flake", flake},       {"gear", gear},   {"seaweed", seaweed}, {"cactus", cactus},
        {"mushroom", mushroom}, {"reed", reed},   {"moon", moon},
    };
    return kPaintings;
}

// Places near the walls and on the ground strip, clear of the middle where the level is.
const std::map<std::string, std::vector<Decoration>>& decorations() {
    // Each entry is kind, x, y, width, height, flip, front; flip has to be written out, even as
    // false, to reach front. Sizes follow the canvas at about 100 canvas units to a world unit, so
    // the 160 by 80 cloud stands as 1.6 by 0.8, and a smaller copy should keep roughly the same
    // ratio to avoid a stretched picture.
    static const std::map<std::string, std::vector<Decoration>> kDecorations = {
        {"Grass",
         {{"cloud", -2.3f, 4.6f, 1.6f, 0.8f},
          {"cloud", 2.4f, 3.7f, 1.3f, 0.65f, true},
          {"bush", -2.75f, -1.9f, 0.9f, 0.58f},
          {"bush", 2.75f, 0.3f, 0.8f, 0.52f, true},
          {"tree", -2.75f, -4.0f, 1.2f, 1.7f, false, true},
          {"tree", 2.8f, -4.05f, 1.1f, 1.56f, true, true},
          {"flower", -1.7f, -4.95f, 0.48f, 0.64f, false, true},
          {"flower", 1.55f, -5.0f, 0.44f, 0.58f, true, true},
          {"flower", -0.95f, -5.75f, 0.4f, 0.54f, false, true},
          {"tuft", 0.95f, -5.55f, 0.6f, 0.4f, false, true},
          {"tuft", -2.2f, -5.9f, 0.6f, 0.4f, true, true},
          {"tuft", 2.3f, -5.85f, 0.5f, 0.34f, false, true},
          {"rock", 1.9f, -6.15f, 0.7f, 0.5f, false, true}}},
        {"Forest",
         {{"tree", -2.7f, 3.8f, 1.3f, 1.84f},
          {"tree", 2.75f, 2.6f, 1.2f, 1.7f, true},
          {"tree", -2.75f, -4.0f, 1.2f, 1.7f, false, true},
          {"tree", 2.8f, -4.05f, 1.1f, 1.56f, true, true},
          {"mushroom", -1.6f, -4.95f, 0.6f, 0.6f, false, true},
          {"mushroom", 1.7f, -5.1f, 0.5f, 0.5f, true, true},
          {"mushroom", 0.9f, -5.9f, 0.44f, 0.44f, false, true},
          {"tuft", -0.9f, -5.6f, 0.6f, 0.4f, false, true},
          {"bush", -2.6f, -0.6f, 0.9f, 0.58f},
          {"bush", 2.6f, -1.4f, 0.9f, 0.58f, true}}},
        {"River",
         {{"reed", -2.95f, -3.6f, 0.4f, 1.1f},
          {"reed", 2.95f, -3.2f, 0.4f, 1.1f, true},
          {"reed", -2.95f, 2.2f, 0.36f, 1.0f},
          {"rock", 2.8f, 4.3f, 0.7f, 0.5f, true},
          {"rock", -1.8f, -5.9f, 0.7f, 0.5f, false, true},
          {"rock", 2.2f, -5.7f, 0.6f, 0.44f, true, true},
          {"flower", -1.3f, -5.0f, 0.44f, 0.58f, false, true},
          {"tuft", 1.3f, -5.1f, 0.6f, 0.4f, false, true},
          {"reed", 0.7f, -5.9f, 0.36f, 0.9f, false, true}}},
        {"Desert",
         {{"cactus", -2.8f, -3.75f, 0.7f, 1.1f},
          {"cactus", 2.85f, 2.8f, 0.6f, 0.96f, true},
          {"cactus", 2.4f, -4.9f, 0.62f, 1.0f, true, true},
          {"rock", -1.9f, -5.9f, 0.7f, 0.5f, false, true},
          {"rock", 1.1f, -6.0f, 0.56f, 0.4f, true, true},
          {"rock", -2.8f, 4.4f, 0.6f, 0.44f},
          {"tuft", -1.0f, -5.2f, 0.6f, 0.4f, false, true}}},
        {"Blaze",
         {{"flame", -2.95f, -3.5f, 0.5f, 0.8f},
          {"flame", 2.95f, -2.6f, 0.44f, 0.7f, true},
          {"flame", -2.95f, 3.0f, 0.4f, 0.64f},
          {"flame", 1.6f, -5.2f, 0.5f, 0.8f, false, true},
          {"crystal", -1.8f, -5.1f, 0.5f, 0.76f, false, true},
          {"crystal", 2.9f, 4.4f, 0.44f, 0.66f, true},
          {"rock", -0.9f, -6.0f, 0.7f, 0.5f, false, true},
          {"rock", 2.5f, -6.05f, 0.6f, 0.44f, true, true}}},
        {"Snow",
         {{"pine", -2.75f, -3.8f, 0.9f, 1.5f},
          {"pine", 2.8f, -3.9f, 0.8f, 1.34f, true},
          {"flake", -2.2f, 4.4f, 0.4f, 0.4f},
          {"flake", 2.4f, 3.2f, 0.34f, 0.34f},
          {"flake", -2.9f, 1.2f, 0.3f, 0.3f},
          {"flake", 2.9f, -0.6f, 0.36f, 0.36f},
          {"pine", 1.7f, -4.95f, 0.6f, 1.0f, false, true},
          {"rock", -1.6f, -5.9f, 0.7f, 0.5f, false, true}}},
        {"Bolt",
         {{"bolt", -2.6f, 4.2f, 0.6f, 1.1f},
          {"bolt", 2.8f, 2.2f, 0.5f, 0.92f, true},
          {"bolt", -2.9f, -2.4f, 0.44f, 0.8f},
          {"crystal", 1.8f, -5.1f, 0.5f, 0.76f, true, true},
          {"crystal", -1.7f, -5.2f, 0.44f, 0.66f, false, true},
          {"rock", 0.9f, -6.0f, 0.7f, 0.5f, false, true}}},
        {"Graveyard",
         {{"moon", 2.3f, 4.5f, 1.0f, 1.0f},
          {"tomb", -2.8f, -3.9f, 0.6f, 0.8f},
          {"tomb", 2.85f, -3.2f, 0.5f, 0.66f, true},
          {"tomb", -1.7f, -5.0f, 0.6f, 0.8f, false, true},
          {"tomb", 1.8f, -5.1f, 0.5f, 0.66f, true, true},
          {"tuft", -0.8f, -5.7f, 0.6f, 0.4f, false, true},
          {"tuft", 0.9f, -6.0f, 0.5f, 0.34f, true, true}}},
        {"Cave",
         {{"crystal", -2.9f, -3.6f, 0.6f, 0.9f},
          {"crystal", 2.9f, -2.8f, 0.5f, 0.76f, true},
          {"crystal", -2.9f, 3.6f, 0.44f, 0.66f},
          {"crystal", 2.9f, 4.5f, 0.5f, 0.76f, true},
          {"crystal", 1.6f, -5.0f, 0.56f, 0.84f, false, true},
          {"rock", -1.7f, -5.8f, 0.7f, 0.5f, false, true},
          {"rock", 0.6f, -6.05f, 0.6f, 0.44f, true, true}}},
        {"Metal",
         {{"gear", -2.75f, 4.3f, 0.8f, 0.8f},
          {"gear", 2.8f, 2.4f, 0.6f, 0.6f},
          {"gear", -2.85f, -3.3f, 0.6f, 0.6f},
          {"gear", 1.7f, -5.2f, 0.7f, 0.7f, false, true},
          {"rock", -1.6f, -5.9f, 0.6f, 0.44f, false, true}}},
        {"Gaia",
         {{"tree", -2.7f, 3.7f, 1.2f, 1.7f},
          {"tree", 2.8f, -4.0f, 1.1f, 1.56f, true, true},
          {"crystal", -2.9f, -3.6f, 0.5f, 0.76f},
          {"crystal", -1.6f, -5.1f, 0.5f, 0.76f, false, true},
          {"crystal", 1.4f, -5.3f, 0.4f, 0.6f, true, true},
          {"bush", 2.6f, 1.2f, 0.9f, 0.58f, true},
          {"flower", -0.7f, -5.8f, 0.4f, 0.54f, false, true},
          {"flower", 0.8f, -6.0f, 0.36f, 0.48f, true, true}}},
        {"Levi",
         {{"seaweed", -2.95f, -3.4f, 0.5f, 1.2f},
          {"seaweed", 2.95f, -3.0f, 0.44f, 1.06f, true},
          {"seaweed", -1.6f, -5.0f, 0.44f, 1.06f, false, true},
          {"bubble", -2.6f, 4.2f, 0.4f, 0.4f},
          {"bubble", -2.9f, 3.3f, 0.24f, 0.24f},
          {"bubble", 2.7f, 2.0f, 0.34f, 0.34f},
          {"bubble", 2.9f, 0.9f, 0.2f, 0.2f},
          {"bubble", 1.5f, -4.9f, 0.26f, 0.26f, false, true},
          {"rock", 1.9f, -5.9f, 0.7f, 0.5f, false, true},
          {"rock", -0.6f, -6.05f, 0.6f, 0.44f, true, true}}},
    };
    return kDecorations;
}

}  // namespace

// The reference points into a static table and stays valid for the rest of the run. An unknown
// suffix throws instead of giving an empty list, so a new location needs an entry of its own even
// if it has nothing to show.
const std::vector<Decoration>& environmentDecorations(const std::string& suffix) {
    auto found = decorations().find(suffix);
    if (found == decorations().end()) {
        throw std::invalid_argument("no environment decorations for \"" + suffix + "\"");
    }
    return found->second;
}

std::string decorationPictureKey(const std::string& suffix, const std::string& kind) {
    return "env/" + suffix + "/" + kind;
}

void defineEnvironmentPictures() {
    // One key stands for the whole set, since a single call defines every location. This works
    // only while the Grass list holds a "tree"; without one the test would fail each time and all
    // the pictures would be painted again.
    if (engine::Painter::isDefined(decorationPictureKey("Grass", "tree"))) return;
    for (const LocationPalette& palette : locationPalettes()) {
        // Collects each kind once however often it is placed: the 13 decorations of Grass need
        // only 6 pictures. Holding std::string makes the set compare the text and not the
        // pointers.
        std::set<std::string> kinds;
        for (const Decoration& decoration : environmentDecorations(palette.suffix)) {
            kinds.insert(decoration.kind);
        }
        for (const std::string& kind : kinds) {
            auto painting = paintings().find(kind);
            if (painting == paintings().end()) {
                // A logic_error, because the two tables in this code disagree; no caller's
                // argument can cause it.
                throw std::logic_error("no painting for decoration kind '" + kind + "'");
            }
            engine::Painter::define(decorationPictureKey(palette.suffix, kind),
                                    painting->second(palette));
        }
    }
}
