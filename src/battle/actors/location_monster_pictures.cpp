/*
 * Draws each location monster as a small vector recipe and registers it with the painter under a
 * "monster/" key. A table pairs every id with a body shape and two colours, and a switch hands
 * each row to the function that draws that shape, so several monsters can share one drawing in
 * different colours. A second table lists larger variants, which are redrawn from their kind's row
 * with a darker body and a crown added last. Shapes are laid back to front, so the order of calls
 * within a drawing function decides what hides what. Keys that are already defined are left alone.
 */
#include "battle/actors/location_monster_pictures.hpp"

#include <string>
#include <utility>
#include <vector>

#include "battle/actors/field_paint.hpp"
#include "battle/actors/piece_paint.hpp"
#include "engine/render/painter.hpp"

namespace {

using engine::Color;
using engine::kWhite;
using engine::Paint;
using engine::Recipe;
using engine::Vec2;

// Monsters stand on a 52-pixel square.
constexpr int kSide = 52;

// Each value needs its own case in monsterOf. That switch has no default, so a value without a
// case would give an empty recipe, which would still be registered as the monster's picture.
enum class Family {
    Slime,
    Snake,
    Mushroom,
    Bird,
    Fish,
    Frog,
    Crab,
    Spider,
    Worm,
    Scorpio,
    Seal,
    Penguin,
    Polar,
    Ghost,
    Owl,
    Skull,
    Mole,
    Hedgehog,
    Mandrake,
    Bat,
    Elemental,
};

// One row of the table. The id is appended to "monster/" to form the painter key, and the family
// picks the drawing function. The body colour also yields outlines and shadings through shade().
// The accent's part depends on the family: a belly on the frog, the stalk on the mushroom, the
// outline on the ghost and skull.
struct MonsterLook {
    const char* id;
    Family family;
    Color body;
    Color accent;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Ids must be unique: the big kin are found by id, and a repeated id would be skipped
// once its key is defined.
const std::vector<MonsterLook>& monsterLooks() {
    static const std::vector<MonsterLook> kLooks = {
        {"snake", Family::Snake, {108, 170, 119}, {236, 214, 150}},
        {"mushroom", Family::Mushroom, {200, 72, 70}, {240, 228, 206}},
        {"bird", Family::Bird, {190, 151, 92}, {240, 200, 90}},
        {"fish", Family::Fish, {190, 151, 92}, {240, 190, 110}},
        {"frog", Family::Frog, {108, 170, 119}, {226, 236, 180}},
        {"crab", Family::Crab, {200, 86, 80}, {246, 190, 170}},
        {"spider", Family::Spider, {111, 103, 117}, {200, 80, 90}},
        {"worm", Family::Worm, {188, 110, 106}, {236, 170, 150}},
        {"scorpio", Family::Scorpio, {99, 99, 150}, {170, 170, 220}},
        {"seal", Family::Seal, {125, 161, 190}, {226, 236, 244}},
        {"penguin", Family::Penguin, {70, 72, 86}, {250, 250, 250}},
        {"polar", Family::Polar, {236, 242, 248}, {180, 196, 214}},
        {"ghost", Family::Ghost, {214, 222, 206}, {150, 160, 180}},
        {"owl", Family::Owl, {136, 102, 102}, {220, 190, 140}},
        {"skull", Family::Skull, {226, 222, 206}, {120, 110, 100}},
        {"mole", Family::Mole, {148, 96, 86}, {236, 170, 170}},
        {"hedgehog", Family::Hedgehog, {111, 103, 117}, {226, 200, 170}},
        {"mandrake", Family::Mandrake, {214, 196, 170}, {110, 180, 90}},
        {"slimeMetal", Family::Slime, {170, 176, 188}, {250, 252, 255}},
        {"slimeRed", Family::Slime, {214, 90, 80}, {255, 190, 120}},
        {"batRed", Family::Bat, {170, 70, 72}, {255, 170, 110}},
        {"elementalRed", Family::Elemental, {236, 96, 56}, {255, 220, 120}},
        {"slimeYellow", Family::Slime, {226, 206, 96}, {255, 250, 190}},
        {"snakeYellow", Family::Snake, {214, 196, 90}, {120, 110, 150}},
        {"elementalYellow", Family::Elemental, {240, 214, 80}, {255, 255, 210}},
        {"slimeGreen", Family::Slime, {108, 186, 110}, {210, 250, 170}},
        {"mushroomGreen", Family::Mushroom, {96, 170, 96}, {236, 240, 200}},
        {"elementalGreen", Family::Elemental, {90, 196, 110}, {220, 255, 170}},
        {"slimeBlue", Family::Slime, {90, 140, 220}, {190, 230, 255}},
        {"fishBlue", Family::Fish, {80, 130, 210}, {170, 220, 250}},
        {"elementalBlue", Family::Elemental, {80, 160, 230}, {210, 245, 255}},
    };
    return kLooks;
}

// Outline colour derived from the fill, so a recoloured monster gets a matching edge without a
// third colour in its row.
Color dark(Color c) {
    return shade(c, -0.5f);
}

// Shared by torsos, heads and limbs of most families, so the separate shapes of one creature read
// as a single material.
Paint bodyPaint(Color c) {
    return Paint::radial(shade(c, 0.35f), c, {0.4f, 0.35f});
}

// Places the eyes symmetrically about x = 26, the middle of the square; gap is the distance
// between their centres. The slime's gap of 14 gives eyes at x = 19 and x = 33. Both get the same
// look offset, so they gaze the same way. Heads that are off centre call paintEye directly.
void twoEyes(Recipe& r, float y, float gap, float size, Vec2 look = {0.2f, 0.2f}) {
    paintEye(r, {26 - gap / 2, y}, size, look);
    paintEye(r, {26 + gap / 2, y}, size, look);
}

void slime(Recipe& r, const MonsterLook& m) {
    paintShadow(r, {26, 48}, 20);
    r.polygon({{26, 4}, {40, 18}, {48, 34}, {44, 46}, {8, 46}, {4, 34}, {12, 18}})
        .fill(bodyPaint(m.body))
        .outline(dark(m.body), 2)
        .soft(1.5f);
    r.ellipse({17, 20}, {5, 3}).fill(m.accent.withAlpha(190));
    twoEyes(r, 32, 14, 5);
    r.ellipse({26, 40}, {4, 2}).fill(dark(m.body));
}

// Stacked from the ground up: lower coil, upper coil, neck, head. The neck spans y 10 to 34, so
// its top lies under the head and its bottom overlaps the upper coil, leaving no gap. The head is
// centred on x = 28, hence eyes at 24 and 34 rather than twoEyes, which assumes 26.
void snake(Recipe& r, const MonsterLook& m) {
    paintShadow(r, {26, 48}, 20);
    r.ellipse({26, 40}, {21, 8}).fill(bodyPaint(m.body)).outline(dark(m.body), 2);
    r.ellipse({24, 32}, {15, 6}).fill(bodyPaint(m.body)).outline(dark(m.body), 2);
    r.roundedBox({18, 10, 14, 24}, 7).fill(bodyPaint(m.body)).outline(dark(m.body), 2);
    r.ellipse({28, 12}, {13, 9}).fill(bodyPaint(m.body)).outline(dark(m.body), 2);
    r.ellipse({26, 28}, {4, 8}).fill(m.accent);
    paintEye(r, {24, 10}, 4);
    paintEye(r, {34, 10}, 4);
    r.polygon({{38, 16}, {46, 18}, {44, 20}, {46, 22}, {38, 19}}).fill(Color{220, 70, 80});
}

// The stalk takes the accent colour and is drawn before the cap. It starts at y = 22 while the cap
// reaches down to y = 33, so the cap hides the stalk's top edge. The eyes sit below that, on the
// stalk.
void mushroom(Recipe& r, const MonsterLook& m) {
    paintShadow(r, {26, 48}, 16);
    r.roundedBox({15, 22, 22, 24}, 9)
        .fill(Paint::vertical(m.accent, shade(m.accent, -0.15f)))
        .outline(dark(m.accent), 2);
    r.ellipse({26, 18}, {23, 15}).fill(bodyPaint(m.body)).outline(dark(m.body), 2);
    for (Vec2 c : {Vec2{16, 14}, Vec2{30, 8}, Vec2{38, 18}})
        r.circle(c, 3.5f).fill(kWhite.withAlpha(220));
    twoEyes(r, 34, 10, 3.5f);
}

void bird(Recipe& r, const MonsterLook& m) {
    paintShadow(r, {26, 49}, 14);
    r.polygon({{8, 20}, {2, 34}, {16, 30}}).fill(shade(m.body, -0.2f)).outline(dark(m.body), 1.5f);
    r.polygon({{44, 20}, {50, 34}, {36, 30}})
        .fill(shade(m.body, -0.2f))
        .outline(dark(m.body), 1.5f);
    // Drawn after the wings to cover their inner corners. The circle spans y 10 to 44, which is
    // why the crest's base is at 10 and the feet start at 44; changing the radius means moving
    // both.
    r.circle({26, 27}, 17).fill(bodyPaint(m.body)).outline(dark(m.body), 2);
    r.ellipse({26, 35}, {10, 8}).fill(shade(m.body, 0.4f));
    r.polygon({{22, 28}, {30, 28}, {26, 35}}).fill(m.accent).outline(dark(m.accent), 1);
    twoEyes(r, 22, 12, 4);
    r.polygon({{24, 10}, {26, 3}, {29, 10}}).fill(m.accent);
    r.box({20, 44, 3, 5}).fill(m.accent);
    r.box({29, 44, 3, 5}).fill(m.accent);
}

// A side view facing left: the tail is at the right, there is one eye, and its look offset is
// negative in x. The tail goes first so that the body, which reaches x = 44, covers its tip at x =
// 40.
void fish(Recipe& r, const MonsterLook& m) {
    paintShadow(r, {26, 48}, 16);
    r.polygon({{40, 26}, {51, 14}, {51, 38}}).fill(shade(m.body, -0.15f)).outline(dark(m.body), 2);
    r.ellipse({24, 26}, {20, 15}).fill(bodyPaint(m.body)).outline(dark(m.body), 2);
    r.polygon({{20, 12}, {30, 4}, {32, 13}}).fill(m.accent).outline(dark(m.body), 1.5f);
    for (float x : {26.0f, 32.0f}) r.ellipse({x, 28}, {3, 6}).fill(shade(m.body, -0.15f));
    paintEye(r, {14, 22}, 5, {-0.2f, 0.1f});
    r.ellipse({7, 31}, {3, 2}).fill(dark(m.body));
}

void frog(Recipe& r, const MonsterLook& m) {
    paintShadow(r, {26, 48}, 20);
    r.ellipse({10, 42}, {8, 5}).fill(m.body).outline(dark(m.body), 1.5f);
    r.ellipse({42, 42}, {8, 5}).fill(m.body).outline(dark(m.body), 1.5f);
    r.ellipse({26, 32}, {20, 14}).fill(bodyPaint(m.body)).outline(dark(m.body), 2);
    r.ellipse({26, 38}, {12, 7}).fill(m.accent);
    // The eye bulges come after the body because they overlap its top: they reach down to y = 24,
    // while the body begins at y = 18.
    r.circle({16, 16}, 8).fill(m.body).outline(dark(m.body), 2);
    r.circle({36, 16}, 8).fill(m.body).outline(dark(m.body), 2);
    paintEye(r, {16, 16}, 5);
    paintEye(r, {36, 16}, 5);
    r.roundedBox({16, 28, 20, 2.5f}, 1).fill(dark(m.body));
}

void crab(Recipe& r, const MonsterLook& m) {
    paintShadow(r, {26, 48}, 22);
    // s mirrors the parts: every x is 26 plus s times an offset, so one pass draws the left side
    // and the other the right. Legs and claws come before the shell, which hides the inner ends of
    // the legs.
    for (float s : {-1.0f, 1.0f}) {
        for (float k : {0.0f, 6.0f}) {
            // k lowers the second leg, but its root moves by only 0.3 of that. The outer corner
            // goes from y = 40 to 46 while the root goes from 36 to 37.8, so the two legs fan out
            // instead of running parallel.
            r.polygon({{26 + s * 14, 36 + k * 0.3f}, {26 + s * 24, 40 + k}, {26 + s * 22, 43 + k}})
                .fill(dark(m.body));
        }
        r.circle({26 + s * 19, 14}, 8).fill(bodyPaint(m.body)).outline(dark(m.body), 2);
        r.polygon({{26 + s * 19, 10}, {26 + s * 25, 4}, {26 + s * 21, 14}})
            .fill(shade(m.body, 0.3f));
    }
    r.ellipse({26, 32}, {18, 12}).fill(bodyPaint(m.body)).outline(dark(m.body), 2);
    r.box({20, 14, 2, 10}).fill(dark(m.body));
    r.box({30, 14, 2, 10}).fill(dark(m.body));
    paintEye(r, {21, 14}, 4);
    paintEye(r, {31, 14}, 4);
    r.ellipse({26, 36}, {6, 2}).fill(m.accent);
}

void spider(Recipe& r, const MonsterLook& m) {
    paintShadow(r, {26, 48}, 22);
    for (float s : {-1.0f, 1.0f}) {
        for (int i = 0; i < 4; ++i) {
            const float y = 22 + static_cast<float>(i) * 5;
            // A bent leg as one outline: out over the raised knee to the foot, then back along the
            // underside. With y at 22, 27, 32 and 37, the knees rise 8 above the root and the feet
            // drop 10 below it, so the lowest foot ends at y = 47, close to the shadow's centre
            // line.
            r.polygon({{26 + s * 10, y},
                       {26 + s * 22, y - 8},
                       {26 + s * 25, y + 10},
                       {26 + s * 23, y + 10},
                       {26 + s * 21, y - 4},
                       {26 + s * 10, y + 3}})
                .fill(dark(m.body));
        }
    }
    r.ellipse({26, 34}, {14, 12}).fill(bodyPaint(m.body)).outline(dark(m.body), 2);
    r.circle({26, 20}, 10).fill(bodyPaint(m.body)).outline(dark(m.body), 2);
    r.polygon({{22, 34}, {26, 28}, {30, 34}, {26, 40}}).fill(m.accent);
    twoEyes(r, 19, 9, 3.5f);
}

void worm(Recipe& r, const MonsterLook& m) {
    paintShadow(r, {26, 48}, 18);
    // Builds the body from the ground up, each segment overlapping the one below. Centres are 9
    // apart with a vertical radius of 6, so neighbours share 3 pixels. x alternates between 23 and
    // 29 for the wriggle, and the width radius shrinks from 13 to 10 towards the head.
    for (int i = 0; i < 4; ++i) {
        const float y = 44 - static_cast<float>(i) * 9;
        const float x = 26 + (i % 2 == 0 ? -3.0f : 3.0f);
        r.ellipse({x, y}, {13 - static_cast<float>(i), 6})
            .fill(bodyPaint(m.body))
            .outline(dark(m.body), 1.5f);
    }
    r.circle({26, 12}, 10).fill(bodyPaint(m.body)).outline(dark(m.body), 2);
    r.ellipse({26, 16}, {5, 3}).fill(dark(m.body));
    twoEyes(r, 9, 9, 3.5f);
    r.ellipse({26, 34}, {6, 2}).fill(m.accent);
}

void scorpio(Recipe& r, const MonsterLook& m) {
    paintShadow(r, {26, 48}, 22);
    // The tail's root points lie inside the body ellipse drawn later, which hides the joint. From
    // there it climbs the right side and curls back left to (34, 10), the point where the
    // accent-coloured sting is attached.
    r.polygon({{34, 38}, {44, 30}, {46, 14}, {40, 6}, {34, 10}, {40, 16}, {38, 28}, {30, 34}})
        .fill(bodyPaint(m.body))
        .outline(dark(m.body), 2);
    r.polygon({{34, 10}, {30, 4}, {38, 6}}).fill(m.accent).outline(dark(m.body), 1);
    for (float s : {-1.0f, 1.0f}) {
        r.circle({26 + s * 18, 28}, 6).fill(bodyPaint(m.body)).outline(dark(m.body), 1.5f);
        for (float y : {38.0f, 43.0f}) {
            r.polygon({{26 + s * 8, y}, {26 + s * 20, y + 3}, {26 + s * 8, y + 2}})
                .fill(dark(m.body));
        }
    }
    r.ellipse({24, 38}, {15, 9}).fill(bodyPaint(m.body)).outline(dark(m.body), 2);
    twoEyes(r, 35, 9, 3.5f);
}

void seal(Recipe& r, const MonsterLook& m) {
    paintShadow(r, {26, 48}, 20);
    r.ellipse({26, 34}, {20, 13}).fill(bodyPaint(m.body)).outline(dark(m.body), 2);
    r.circle({26, 20}, 13).fill(bodyPaint(m.body)).outline(dark(m.body), 2);
    r.ellipse({26, 26}, {8, 5}).fill(m.accent);
    r.circle({26, 23}, 2.5f).fill(kInk);
    for (float s : {-1.0f, 1.0f}) {
        r.polygon({{26 + s * 18, 36}, {26 + s * 25, 44}, {26 + s * 14, 44}})
            .fill(shade(m.body, -0.2f))
            .outline(dark(m.body), 1.5f);
        // A box is placed by its left edge, so half of its width of 6 is subtracted to centre the
        // whisker on 26 + s * 8. The left one runs from x = 15 to 21 and the right one from 31 to
        // 37.
        r.box({26 + s * 8 - 3, 26, 6, 0.8f}).fill(kInk);
    }
    twoEyes(r, 16, 12, 3.5f);
}

void penguin(Recipe& r, const MonsterLook& m) {
    paintShadow(r, {26, 48}, 16);
    r.ellipse({26, 28}, {16, 20}).fill(bodyPaint(m.body)).outline(dark(m.body), 2);
    r.ellipse({26, 33}, {11, 14}).fill(m.accent);
    r.polygon({{10, 24}, {4, 38}, {12, 34}}).fill(m.body);
    r.polygon({{42, 24}, {48, 38}, {40, 34}}).fill(m.body);
    // Beak and feet use fixed orange tones rather than the look's colours, so recolouring a
    // penguin leaves them unchanged.
    r.polygon({{22, 22}, {30, 22}, {26, 28}})
        .fill(Color{250, 180, 60})
        .outline(Color{170, 110, 30}, 1);
    twoEyes(r, 16, 10, 3.5f);
    r.ellipse({20, 47}, {5, 2}).fill(Color{250, 180, 60});
    r.ellipse({32, 47}, {5, 2}).fill(Color{250, 180, 60});
}

// Outlines use the accent instead of dark(): the body is nearly white, and the accent gives a
// softer blue-grey edge. The ears are drawn first so the head covers their lower inner parts.
void polar(Recipe& r, const MonsterLook& m) {
    paintShadow(r, {26, 48}, 20);
    r.circle({12, 12}, 6).fill(m.body).outline(m.accent, 2);
    r.circle({40, 12}, 6).fill(m.body).outline(m.accent, 2);
    r.ellipse({26, 28}, {21, 19}).fill(Paint::radial(kWhite, m.body)).outline(m.accent, 2);
    r.ellipse({26, 34}, {10, 7}).fill(shade(m.body, -0.05f)).outline(m.accent, 1.5f);
    r.ellipse({26, 31}, {4, 3}).fill(kInk);
    twoEyes(r, 22, 14, 4);
    r.polygon({{20, 40}, {22, 45}, {24, 40}}).fill(kWhite).outline(m.accent, 1);
    r.polygon({{28, 40}, {30, 45}, {32, 40}}).fill(kWhite).outline(m.accent, 1);
}

// Has no ground shadow; a faint blurred halo takes its place. The outline runs clockwise from the
// top, and its hem alternates between y = 46 and y = 40 to look ragged. The fill is partly
// transparent, so the background shows through slightly.
void ghost(Recipe& r, const MonsterLook& m) {
    r.ellipse({26, 30}, {22, 20}).fill(m.body.withAlpha(60)).soft(6);
    r.polygon({{26, 4},
               {40, 10},
               {44, 26},
               {46, 46},
               {38, 40},
               {32, 46},
               {26, 40},
               {20, 46},
               {14, 40},
               {6, 46},
               {8, 26},
               {12, 10}})
        .fill(Paint::vertical(kWhite.withAlpha(235), m.body.withAlpha(215)))
        .outline(m.accent, 2);
    r.ellipse({19, 22}, {4, 6}).fill(kInk);
    r.ellipse({33, 22}, {4, 6}).fill(kInk);
    r.ellipse({26, 33}, {5, 4}).fill(kInk);
    r.circle({18, 20}, 1.5f).fill(kWhite);
    r.circle({32, 20}, 1.5f).fill(kWhite);
}

void owl(Recipe& r, const MonsterLook& m) {
    paintShadow(r, {26, 48}, 16);
    r.polygon({{8, 6}, {18, 14}, {10, 18}}).fill(m.body).outline(dark(m.body), 1.5f);
    r.polygon({{44, 6}, {34, 14}, {42, 18}}).fill(m.body).outline(dark(m.body), 1.5f);
    r.ellipse({26, 28}, {19, 20}).fill(bodyPaint(m.body)).outline(dark(m.body), 2);
    r.ellipse({26, 36}, {11, 10}).fill(m.accent);
    for (float y : {32.0f, 37.0f, 42.0f})
        r.polygon({{22, y}, {26, y + 3}, {30, y}}).fill(shade(m.accent, -0.3f));
    // Pale discs go under the eyes and over the body. The beak is drawn after them because it
    // overlaps the space where they meet.
    r.circle({18, 21}, 8).fill(m.accent);
    r.circle({34, 21}, 8).fill(m.accent);
    paintEye(r, {18, 21}, 6, {0, 0.1f});
    paintEye(r, {34, 21}, 6, {0, 0.1f});
    r.polygon({{23, 26}, {29, 26}, {26, 32}}).fill(Color{240, 176, 60});
}

void skull(Recipe& r, const MonsterLook& m) {
    paintShadow(r, {26, 48}, 16);
    r.circle({26, 22}, 18).fill(Paint::radial(kWhite, m.body)).outline(m.accent, 2);
    r.roundedBox({15, 32, 22, 13}, 4).fill(m.body).outline(m.accent, 2);
    // Lines between the teeth, each shifted left by half its width to centre on x. They run from y
    // = 36 to 45, exactly the lower edge of the jaw, so a change to the jaw's height must be
    // matched here.
    for (float x : {20.0f, 26.0f, 32.0f}) r.box({x - 0.75f, 36, 1.5f, 9}).fill(m.accent);
    r.ellipse({18, 22}, {5.5f, 6}).fill(kInk);
    r.ellipse({34, 22}, {5.5f, 6}).fill(kInk);
    r.circle({18, 23}, 2).fill(Color{250, 90, 90});
    r.circle({34, 23}, 2).fill(Color{250, 90, 90});
    r.polygon({{24, 32}, {26, 28}, {28, 32}}).fill(kInk);
}

void mole(Recipe& r, const MonsterLook& m) {
    paintShadow(r, {26, 48}, 20);
    // The mound of earth is painted first and in fixed browns. The body then rises in front of it,
    // and the paws come last so that they rest on the mound.
    r.polygon({{2, 46}, {10, 36}, {42, 36}, {50, 46}})
        .fill(Color{110, 90, 80})
        .outline(Color{70, 56, 50}, 1.5f);
    r.ellipse({26, 28}, {17, 18}).fill(bodyPaint(m.body)).outline(dark(m.body), 2);
    r.circle({26, 30}, 5).fill(m.accent).outline(dark(m.accent), 1.5f);
    r.ellipse({19, 22}, {3, 1.8f}).fill(kInk);
    r.ellipse({33, 22}, {3, 1.8f}).fill(kInk);
    for (float s : {-1.0f, 1.0f}) {
        r.ellipse({26 + s * 16, 38}, {6, 4}).fill(m.accent).outline(dark(m.accent), 1.5f);
    }
}

void hedgehog(Recipe& r, const MonsterLook& m) {
    paintShadow(r, {26, 48}, 20);
    // Spines stand 5 apart but are 8 wide at the base, so they overlap without gaps. Tips
    // alternate between y = 6 and y = 11. The bases run from x = 2 to 50, inside the square, and
    // the body drawn next covers most of them.
    for (int i = 0; i < 9; ++i) {
        const float x = 6 + static_cast<float>(i) * 5;
        r.polygon({{x - 4, 30}, {x, static_cast<float>(6 + (i % 2) * 5)}, {x + 4, 30}})
            .fill(dark(m.body));
    }
    r.ellipse({26, 32}, {20, 14}).fill(bodyPaint(m.body)).outline(dark(m.body), 2);
    r.ellipse({26, 38}, {13, 8}).fill(m.accent);
    r.circle({26, 36}, 2.5f).fill(kInk);
    twoEyes(r, 30, 14, 3.5f);
}

void mandrake(Recipe& r, const MonsterLook& m) {
    paintShadow(r, {26, 48}, 14);
    // The three leaves share the point (26, 16) and differ only in where their tops lie: x 11 to
    // 21, 21 to 31 and 31 to 41. The root is drawn afterwards and starts at y = 14, covering the
    // point where they join.
    for (float a : {-10.0f, 0.0f, 10.0f}) {
        r.polygon({{26, 16}, {26 + a - 5, 2}, {26 + a + 5, 2}})
            .fill(m.accent)
            .outline(dark(m.accent), 1.5f);
    }
    r.polygon({{26, 14}, {40, 24}, {38, 40}, {30, 48}, {22, 48}, {14, 40}, {12, 24}})
        .fill(bodyPaint(m.body))
        .outline(dark(m.body), 2);
    r.ellipse({20, 26}, {2.5f, 3}).fill(kInk);
    r.ellipse({32, 26}, {2.5f, 3}).fill(kInk);
    r.ellipse({26, 35}, {5, 6}).fill(kInk);
    r.ellipse({26, 36}, {3, 4}).fill(Color{200, 80, 90});
}

void bat(Recipe& r, const MonsterLook& m) {
    const Color d = dark(m.body);
    r.polygon({{24, 22}, {12, 10}, {2, 14}, {4, 30}, {10, 26}, {14, 34}, {22, 30}})
        .fill(Paint::horizontal(shade(m.body, -0.2f), m.body))
        .outline(d, 2);
    // Mirror of the left wing, each x becoming 52 - x. The gradient's colours are swapped as well,
    // so the darker shade stays at the outer tip on both sides. Edit the two wings together.
    r.polygon({{28, 22}, {40, 10}, {50, 14}, {48, 30}, {42, 26}, {38, 34}, {30, 30}})
        .fill(Paint::horizontal(m.body, shade(m.body, -0.2f)))
        .outline(d, 2);
    r.polygon({{17, 14}, {20, 6}, {24, 16}}).fill(m.body).outline(d, 1.5f);
    r.polygon({{35, 14}, {32, 6}, {28, 16}}).fill(m.body).outline(d, 1.5f);
    r.circle({26, 26}, 12).fill(bodyPaint(m.body)).outline(d, 2);
    paintEye(r, {21, 24}, 4, {0.2f, 0.3f});
    paintEye(r, {31, 24}, 4, {0.2f, 0.3f});
    r.polygon({{22, 32}, {24, 37}, {26, 32}}).fill(m.accent);
    r.polygon({{27, 32}, {29, 37}, {31, 32}}).fill(m.accent);
}

void elemental(Recipe& r, const MonsterLook& m) {
    // A glow in the body colour stands in for a ground shadow. The figure over it fades from the
    // accent at the top to the body colour at the bottom.
    r.circle({26, 28}, 24).fill(m.body.withAlpha(70)).soft(8);
    r.polygon({{26, 2},
               {32, 14},
               {40, 8},
               {42, 24},
               {46, 34},
               {38, 46},
               {14, 46},
               {6, 34},
               {10, 24},
               {12, 8},
               {20, 14}})
        .fill(Paint::vertical(m.accent, m.body))
        .outline(dark(m.body), 2);
    r.ellipse({26, 34}, {12, 9}).fill(m.accent.withAlpha(200)).soft(3);
    twoEyes(r, 30, 12, 4);
}

// The big kin of the dungeons' monsters: each named after the kind it grew from.
struct BigKin {
    const char* id;
    // Must equal the id of a row in monsterLooks() exactly. If nothing matches, no picture is
    // defined for this big kin and nothing reports it.
    const char* kind;
};

// "Big" stands in the middle of some ids and at the end of others, so the kind is written out for
// each. The order of the rows does not matter, since every one is looked up separately.
constexpr BigKin kBigKin[] = {
    {"slimeBigRed", "slimeRed"},
    {"batBigRed", "batRed"},
    {"elementalBigRed", "elementalRed"},
    {"slimeYellowBig", "slimeYellow"},
    {"snakeYellowBig", "snakeYellow"},
    {"elementalYellowBig", "elementalYellow"},
    {"slimeBigGreen", "slimeGreen"},
    {"mushroomBigGreen", "mushroomGreen"},
    {"elementalGreenBig", "elementalGreen"},
    {"slimeBigBlue", "slimeBlue"},
    {"fishBigBlue", "fishBlue"},
    {"elementalBlueBig", "elementalBlue"},
};

// A small golden crown on top of a big kin, so it reads apart from its kind at a glance.
void crown(Recipe& r) {
    // Fixed colours, independent of the monster's look, keep the crown the same on every big kin.
    // Its position is fixed too: x 16 to 36 and y 0 to 10, using the very top of the square
    // whatever the family.
    const Color gold{246, 200, 70};
    r.polygon({{16, 10}, {18, 1}, {22, 6}, {26, 0}, {30, 6}, {34, 1}, {36, 10}})
        .fill(Paint::vertical(shade(gold, 0.4f), gold))
        .outline(shade(gold, -0.5f), 1.5f);
    r.circle({26, 6}, 1.8f).fill(Color{220, 60, 80});
}

// Builds a fresh recipe on each call and returns it by value, so the caller can add shapes on top,
// as is done with the crown, without affecting any other monster.
Recipe monsterOf(const MonsterLook& m) {
    // The drawing functions use absolute coordinates with 26 as the middle. Changing kSide alone
    // would resize the square but neither scale nor recentre the figures.
    Recipe r(kSide, kSide);
    switch (m.family) {
        case Family::Slime:
            slime(r, m);
            break;
        case Family::Snake:
            snake(r, m);
            break;
        case Family::Mushroom:
            mushroom(r, m);
            break;
        case Family::Bird:
            bird(r, m);
            break;
        case Family::Fish:
            fish(r, m);
            break;
        case Family::Frog:
            frog(r, m);
            break;
        case Family::Crab:
            crab(r, m);
            break;
        case Family::Spider:
            spider(r, m);
            break;
        case Family::Worm:
            worm(r, m);
            break;
        case Family::Scorpio:
            scorpio(r, m);
            break;
        case Family::Seal:
            seal(r, m);
            break;
        case Family::Penguin:
            penguin(r, m);
            break;
        case Family::Polar:
            polar(r, m);
            break;
        case Family::Ghost:
            ghost(r, m);
            break;
        case Family::Owl:
            owl(r, m);
            break;
        case Family::Skull:
            skull(r, m);
            break;
        case Family::Mole:
            mole(r, m);
            break;
        case Family::Hedgehog:
            hedgehog(r, m);
            break;
        case Family::Mandrake:
            mandrake(r, m);
            break;
        case Family::Bat:
            bat(r, m);
            break;
        case Family::Elemental:
            elemental(r, m);
            break;
    }
    return r;
}

}  // namespace

// Both passes test a key before defining it, so a picture registered earlier under the same key
// wins. For such keys the recipe is not built at all.
void defineLocationMonsterPictures() {
    for (const MonsterLook& look : monsterLooks()) {
        const std::string key = std::string("monster/") + look.id;
        if (!engine::Painter::isDefined(key)) engine::Painter::define(key, monsterOf(look));
    }
    // Big kin are redrawn from the looks table, not copied from the painter. They therefore keep
    // this file's drawing even if their kind's own key was already defined elsewhere.
    for (const BigKin& big : kBigKin) {
        const std::string key = std::string("monster/") + big.id;
        if (engine::Painter::isDefined(key)) continue;
        // Taken by value on purpose: the body colour is changed below, and the table is shared and
        // constant.
        for (MonsterLook look : monsterLooks()) {
            // Both ids are C strings, so one side is wrapped in std::string to compare the text; a
            // plain == would compare addresses.
            if (std::string(look.id) != big.kind) continue;
            // Only the body changes. Outlines and shadings derived from it follow along, while the
            // accent stays that of the ordinary kind.
            look.body = shade(look.body, -0.15f);
            Recipe recipe = monsterOf(look);
            // Added after the whole monster so that it lies over the head, ears or leaves. The
            // recipe is not used again afterwards and can be moved into the painter.
            crown(recipe);
            engine::Painter::define(key, std::move(recipe));
        }
    }
}
