/*
 * Describes the locations' monsters as layered shapes on 160 x 160 recipes and registers them with
 * the Painter. In these recipes y grows downward and later shapes cover earlier ones, so the order
 * of the statements decides what lies in front. The eyes and shadow helpers append to the recipe
 * they are given, so the place of their calls matters too. defineMonsterPictures must run before
 * the pictures can be drawn by key.
 */
#include "engine/render/painter.hpp"
#include "menu/menu_art.hpp"
#include "world/world_pictures.hpp"

namespace world_pictures {

using engine::brightness;
using engine::Color;
using engine::Paint;
using engine::Recipe;
using engine::Vec2;

namespace {

constexpr Color kInk{44, 30, 52};

// Offsets scale with the size and are not mirrored, so both eyes look the same way, right and
// down. For size 10 the white has radii 10 and 12, the pupil has radius 5 at (+1.5, +2) and the
// glint radius 1.8 at (-1, -1).
void eyes(Recipe& r, Vec2 left, Vec2 right, float size) {
    for (Vec2 e : {left, right}) {
        r.ellipse(e, {size, size * 1.2f}).fill(engine::kWhite).outline(kInk, 2.5f);
        r.circle({e.x + size * 0.15f, e.y + size * 0.2f}, size * 0.5f).fill(kInk);
        r.circle({e.x - size * 0.1f, e.y - size * 0.1f}, size * 0.18f).fill(engine::kWhite);
    }
}

// Centred on x = 80 whatever the figure's own position; w is half the width, so 60 spans 20 to
// 140. Call it before the body, or it would lie over it.
void shadow(Recipe& r, float y, float w) {
    r.ellipse({80, y}, {w, 9}).fill(engine::kBlack.withAlpha(70)).soft(4);
}

Recipe slime() {
    Recipe r(160, 160);
    Color c{120, 210, 100};
    shadow(r, 146, 60);
    // The points mirror each other about x = 80 (18 and 142, 26 and 134, 50 and 110), so moving
    // one means moving its partner. The outline is a dark shade of the body colour, and follows a
    // change of it.
    r.polygon({{18, 144}, {26, 90}, {50, 52}, {80, 40}, {110, 52}, {134, 90}, {142, 144}})
        .fill(Paint::vertical(brightness(c, 1.2f), brightness(c, 0.8f)))
        .outline(brightness(c, 0.45f), 4);
    r.ellipse({58, 66}, {16, 9}).fill(engine::kWhite.withAlpha(140));
    eyes(r, {60, 100}, {100, 100}, 11);
    r.ellipse({80, 126}, {12, 6}).fill(brightness(c, 0.4f));
    return r;
}

Recipe mushroom() {
    Recipe r(160, 160);
    shadow(r, 148, 50);
    r.roundedBox({46, 76, 68, 70}, 26).fill(Color{255, 240, 220}).outline(kInk, 4);
    eyes(r, {66, 104}, {94, 104}, 8);
    r.ellipse({80, 128}, {8, 5}).fill(Color{200, 90, 90});
    // The cap comes after the face on purpose of overlap: it reaches down to y = 106, while the
    // eyes begin near 94, so their tops disappear under it.
    r.ellipse({80, 64}, {70, 42})
        .fill(Paint::vertical({250, 90, 80}, {190, 40, 50}))
        .outline(kInk, 4);
    r.circle({50, 52}, 10).fill(engine::kWhite);
    r.circle({84, 38}, 12).fill(engine::kWhite);
    r.circle({112, 60}, 9).fill(engine::kWhite);
    r.circle({74, 78}, 7).fill(engine::kWhite);
    return r;
}

Recipe fish() {
    Recipe r(160, 160);
    Color c{90, 170, 240};
    shadow(r, 148, 50);
    // The tail starts at x = 120 and the body reaches 132, so drawing the tail first hides its
    // root behind the body.
    r.polygon({{120, 80}, {152, 50}, {150, 110}}).fill(brightness(c, 0.85f)).outline(kInk, 4);
    r.ellipse({76, 80}, {56, 40})
        .fill(Paint::vertical(brightness(c, 1.25f), brightness(c, 0.75f)))
        .outline(kInk, 4);
    r.polygon({{60, 44}, {90, 26}, {100, 46}}).fill(brightness(c, 0.8f)).outline(kInk, 3);
    r.ellipse({80, 96}, {30, 12}).fill(engine::kWhite.withAlpha(90));
    eyes(r, {50, 74}, {78, 72}, 9);
    r.ellipse({36, 94}, {7, 4}).fill(kInk);
    return r;
}

Recipe worm() {
    Recipe r(160, 160);
    Color c{230, 170, 110};
    shadow(r, 148, 60);
    for (int i = 0; i < 4; ++i) {
        // Segments run from the tail towards the head, rising and shrinking: (128, 128) with
        // radius 22, then (106, 118), (84, 108) and (62, 98) with radius 19. Each covers part of
        // the one before.
        float x = 128 - static_cast<float>(i) * 22;
        float y = 128 - static_cast<float>(i) * 10;
        r.circle({x, y}, 22 - static_cast<float>(i))
            .fill(Paint::vertical(brightness(c, 1.15f), brightness(c, 0.8f)))
            .outline(kInk, 3);
    }
    // The head overlaps the last segment and hides the joint. Eyes, mouth and the two spikes must
    // follow it to stay visible.
    r.circle({52, 70}, 34)
        .fill(Paint::vertical(brightness(c, 1.2f), brightness(c, 0.85f)))
        .outline(kInk, 4);
    eyes(r, {40, 62}, {66, 62}, 9);
    r.ellipse({54, 88}, {14, 7}).fill(Color{150, 60, 60});
    r.polygon({{30, 40}, {36, 20}, {44, 38}}).fill(brightness(c, 0.7f)).outline(kInk, 2);
    r.polygon({{60, 38}, {70, 18}, {74, 38}}).fill(brightness(c, 0.7f)).outline(kInk, 2);
    return r;
}

Recipe seal() {
    Recipe r(160, 160);
    Color c{200, 214, 230};
    shadow(r, 148, 58);
    r.ellipse({84, 108}, {58, 36})
        .fill(Paint::vertical(brightness(c, 1.15f), brightness(c, 0.8f)))
        .outline(kInk, 4);
    // The body's top is at y = 72 and the head reaches down to 106, so the head has to come second
    // to sit in front.
    r.circle({64, 70}, 36)
        .fill(Paint::vertical(brightness(c, 1.2f), brightness(c, 0.85f)))
        .outline(kInk, 4);
    r.ellipse({30, 132}, {18, 9}).fill(brightness(c, 0.8f)).outline(kInk, 3);
    r.ellipse({138, 132}, {20, 9}).fill(brightness(c, 0.8f)).outline(kInk, 3);
    eyes(r, {50, 64}, {78, 64}, 8);
    r.circle({64, 84}, 7).fill(kInk);
    // The alpha of 140 lets the head's shading show through the cheeks.
    r.ellipse({52, 88}, {8, 4}).fill(Color{255, 170, 180, 140});
    r.ellipse({78, 88}, {8, 4}).fill(Color{255, 170, 180, 140});
    return r;
}

Recipe ghost() {
    Recipe r(160, 160);
    Color c{240, 240, 255};
    // Drawn by hand instead of through shadow(), to be narrower and fainter than that helper
    // allows: alpha 50 against 70.
    r.ellipse({80, 150}, {40, 7}).fill(engine::kBlack.withAlpha(50)).soft(5);
    // The glow fades to alpha 0 at its rim, so no edge of the circle shows around the ghost.
    r.circle({80, 80}, 70).fill(Paint::radial(Color{200, 220, 255, 90}, Color{200, 220, 255, 0}));
    // After the two lower corners, the hem alternates between y = 118 and 134, which makes the
    // ragged edge. The fill ends at alpha 220, so the lower part is slightly translucent.
    r.polygon({{30, 130},
               {30, 70},
               {50, 36},
               {80, 26},
               {110, 36},
               {130, 70},
               {130, 130},
               {114, 118},
               {98, 134},
               {80, 118},
               {62, 134},
               {46, 118}})
        .fill(Paint::vertical(c, Color{200, 206, 240, 220}))
        .outline(Color{120, 120, 170}, 4);
    r.ellipse({62, 70}, {9, 13}).fill(kInk);
    r.ellipse({98, 70}, {9, 13}).fill(kInk);
    r.ellipse({80, 98}, {10, 12}).fill(kInk);
    r.ellipse({56, 88}, {8, 4}).fill(Color{255, 160, 190, 130});
    r.ellipse({104, 88}, {8, 4}).fill(Color{255, 160, 190, 130});
    return r;
}

Recipe mole() {
    Recipe r(160, 160);
    Color c{140, 100, 80};
    shadow(r, 148, 56);
    // The mound goes before the body, which reaches down to y = 138 and so stands in front of it.
    r.ellipse({80, 130}, {62, 20}).fill(Color{120, 90, 70}).outline(kInk, 3);
    r.ellipse({80, 88}, {46, 50})
        .fill(Paint::vertical(brightness(c, 1.2f), brightness(c, 0.8f)))
        .outline(kInk, 4);
    r.ellipse({80, 104}, {26, 24}).fill(Color{230, 200, 170});
    eyes(r, {64, 76}, {96, 76}, 6);
    r.ellipse({80, 94}, {10, 7}).fill(Color{250, 130, 150}).outline(kInk, 2);
    // The paws mirror each other about x = 80, spanning 30 to 56 and 104 to 130, and come last to
    // lie over the body and mound.
    r.roundedBox({30, 110, 26, 16}, 8).fill(Color{250, 200, 180}).outline(kInk, 3);
    r.roundedBox({104, 110, 26, 16}, 8).fill(Color{250, 200, 180}).outline(kInk, 3);
    return r;
}

}  // namespace

// Joins prefix and name without checking that such a picture is defined: "mole" gives
// "world/monster/mole".
std::string monsterPicture(const std::string& monster) {
    return "world/monster/" + monster;
}

void defineMonsterPictures() {
    // These names must match the monster names in worldLocations(); a location with a new monster
    // needs a recipe and a definition here.
    engine::Painter::define(monsterPicture("slime"), slime());
    engine::Painter::define(monsterPicture("mushroom"), mushroom());
    engine::Painter::define(monsterPicture("fish"), fish());
    engine::Painter::define(monsterPicture("worm"), worm());
    engine::Painter::define(monsterPicture("seal"), seal());
    engine::Painter::define(monsterPicture("ghost"), ghost());
    engine::Painter::define(monsterPicture("mole"), mole());
}

}  // namespace world_pictures
