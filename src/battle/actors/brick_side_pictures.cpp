/*
 * Paints the pictures of the brick side and registers them with the painter under string keys.
 * Functions in the unnamed namespace each return a finished recipe, the key functions after them
 * build the names, and defineBrickSidePictures joins the two. Chests and rare monsters come from
 * constant tables, so a new row there gives new pictures without new painting code. Sprites refer
 * to a picture by its key alone, so the names in the tables must agree with the names that callers
 * pass to the key functions.
 */
#include "battle/actors/brick_side_pictures.hpp"

#include <vector>

#include "battle/actors/field_paint.hpp"
#include "battle/actors/piece_paint.hpp"
#include "data/grade_frame.hpp"
#include "engine/render/painter.hpp"

namespace brick_pictures {

namespace {

using engine::Color;
using engine::kWhite;
using engine::Paint;
using engine::Recipe;
using engine::Vec2;

Recipe coin() {
    Recipe r(30, 30);
    const Color gold{246, 196, 60};
    r.circle({15, 15}, 14)
        .fill(Paint::radial(shade(gold, 0.5f), gold, {0.35f, 0.3f}))
        .outline(shade(gold, -0.45f), 2);
    r.circle({15, 15}, 9).fill(engine::kClear).outline(shade(gold, -0.25f), 1.5f);
    r.text("G", {15, 15.5f}, 11, true).fill(shade(gold, -0.5f));
    return r;
}

// Two circles and a triangle make one silhouette. The parts have no outline, because rims on
// overlapping shapes would show as seams inside the heart. The circles reach from x 2 to x 34 and
// the triangle's top edge from 3 to 33, so its corners stay within their width.
Recipe heart() {
    Recipe r(36, 34);
    const Color red{232, 70, 90};
    r.circle({11, 12}, 9).fill(red);
    r.circle({25, 12}, 9).fill(red);
    r.polygon({{3, 15}, {33, 15}, {18, 31}}).fill(red);
    r.circle({10, 9}, 3).fill(kWhite.withAlpha(170));
    return r;
}

// An orange tongue with a smaller yellow one painted over it. Both are partly transparent, so
// whatever burns still shows through.
Recipe flame() {
    Recipe r(50, 50);
    r.polygon({{25, 2}, {36, 18}, {42, 32}, {36, 46}, {14, 46}, {8, 32}, {15, 20}})
        .fill(Paint::vertical({255, 120, 40, 210}, {240, 60, 30, 230}))
        .soft(3);
    r.polygon({{25, 16}, {32, 28}, {33, 40}, {25, 45}, {17, 40}, {18, 28}})
        .fill(Paint::vertical({255, 236, 120, 230}, {255, 170, 60, 230}))
        .soft(2);
    return r;
}

// A treasure bundle in its grade's frame: what a chest gave.
Recipe itemOfGrade(int grade) {
    Recipe r(50, 50);
    // The frame and the colours are both looked up by the grade as text, so the bundle matches its
    // frame.
    paintGradeFrame(r, std::to_string(grade));
    const GradeColors& colors = gradeColors(std::to_string(grade));
    r.roundedBox({13, 12, 24, 20}, 4)
        .fill(Paint::vertical(colors.light, colors.base))
        .outline(colors.dark, 1.5f);
    r.polygon({{25, 6}, {28, 12}, {22, 12}}).fill(colors.light).outline(colors.dark, 1);
    r.circle({25, 22}, 4).fill(kWhite.withAlpha(220));
    return r;
}

// The kind becomes part of the picture's key, so it must be spelled as in kChestKinds.
struct ChestLook {
    const char* kind;
    Color band;
    Color gem;
};

constexpr ChestLook kChestLooks[] = {
    {"Normal", {150, 116, 80}, {200, 200, 200}},
    {"Silver", {200, 206, 216}, {120, 190, 250}},
    {"Gold", {246, 200, 70}, {230, 70, 90}},
};

// The location here is the capitalised name from kChestLocations, not its lower-case key. A
// different spelling would define a picture under a key that chestAt does not return.
struct ChestWood {
    const char* location;
    Color wood;
};

// clang-format off
constexpr ChestWood kChestWoods[] = {
    {"Grassland", {150, 100, 60}},
    {"Forest",    {118, 84, 56}},
    {"River",     {120, 104, 90}},
    {"Desert",    {186, 132, 80}},
    {"Snow",      {128, 110, 120}},
    {"Graveyard", {96, 84, 96}},
    {"Cave",      {110, 88, 80}},
};
// clang-format on

Recipe chestOf(const ChestLook& look, const ChestWood& wood) {
    // The canvas is the size of a brick, since a chest stands in a brick's place.
    Recipe r(kBrickW, kBrickH);
    paintBlock(r, wood.wood, 6);
    r.roundedBox({2, 2, kBrickW - 4.0f, 14}, 6)
        .fill(Paint::vertical(shade(wood.wood, 0.25f), wood.wood))
        .outline(shade(wood.wood, -0.5f), 1.5f);
    // Each strap is 6 wide and lies 10 in from its side: the left one covers x 10 to 16, the right
    // one kBrickW - 16 to kBrickW - 10. They stay symmetrical if the brick's width changes.
    for (float x : {10.0f, kBrickW - 16.0f}) {
        r.box({x, 2, 6, kBrickH - 6.0f}).fill(Paint::vertical(shade(look.band, 0.3f), look.band));
    }
    r.box({2, 15, kBrickW - 4.0f, 4}).fill(shade(look.band, -0.2f));
    // The clasp is 12 wide and starts 6 left of the middle. Its height runs from 12 to 26, which
    // puts the gem's centre at 19.
    r.roundedBox({kBrickW / 2.0f - 6, 12, 12, 14}, 3)
        .fill(Paint::vertical(shade(look.band, 0.4f), look.band))
        .outline(shade(look.band, -0.5f), 1.5f);
    r.circle({kBrickW / 2.0f, 19}, 3).fill(look.gem);
    return r;
}

// Both variants get a face. The flag picks the 60 by 60 monster canvas with larger features, and
// without it the pumpkin is painted at brick size. The body scales with the canvas, but the faces
// use fixed coordinates, around x 30 for the monster and x 33 for the brick, so a change of canvas
// size means moving them too.
Recipe pumpkin(bool withFace) {
    Recipe r(withFace ? 60 : kBrickW, withFace ? 60 : kBrickH);
    const float w = static_cast<float>(r.width());
    const float h = static_cast<float>(r.height());
    const Color orange{238, 128, 40};
    const Vec2 centre{w / 2, h / 2 + 3};
    r.box({w / 2 - 3, 1, 6, 9}).fill(Color{90, 130, 60});
    // The middle lobe comes last so that it overlaps the two side lobes and reads as the front of
    // the pumpkin.
    for (float dx : {-0.28f, 0.28f, 0.0f}) {
        r.ellipse({centre.x + dx * w, centre.y}, {w * 0.26f, h * 0.42f})
            .fill(Paint::radial(shade(orange, 0.3f), shade(orange, -0.15f), {0.4f, 0.35f}))
            .outline(shade(orange, -0.5f), 1.5f);
    }
    const Color glow{255, 220, 90};
    if (withFace) {
        r.polygon({{18, 26}, {25, 26}, {21.5f, 19}}).fill(glow);
        r.polygon({{35, 26}, {42, 26}, {38.5f, 19}}).fill(glow);
        r.polygon({{16, 36}, {44, 36}, {40, 44}, {34, 41}, {30, 45}, {26, 41}, {20, 44}})
            .fill(glow);
    } else {
        r.polygon({{22, 20}, {28, 20}, {25, 15}}).fill(glow);
        r.polygon({{38, 20}, {44, 20}, {41, 15}}).fill(glow);
        r.polygon({{22, 27}, {44, 27}, {40, 32}, {33, 30}, {26, 32}}).fill(glow);
    }
    return r;
}

// The 60 by 16 canvas has the same proportions as the 0.6 by 0.16 sprite that shows it, so the
// shadow is not stretched.
Recipe shadow() {
    Recipe r(60, 16);
    paintShadow(r, {30, 8}, 26);
    return r;
}

// What marks a rare monster's kind on its big round figure.
enum class Mark {
    Blob,
    Wings,
    Cap,
    Coil,
    Fins,
    Claws,
    Tail,
    Tusks,
    Ears,
    Wisp,
    Bones,
    Snout,
    Leaves
};

// The name ends the picture's key and must equal the template's name in the rare monster table of
// the templates, which asks for the picture by it.
struct RareLook {
    const char* name;
    Mark mark;
    Color body;
    Color accent;
};

constexpr RareLook kRareLooks[] = {
    {"slimeBig", Mark::Blob, {96, 200, 110}, {180, 240, 170}},
    {"batBig", Mark::Wings, {120, 84, 150}, {200, 150, 220}},
    {"mushroomBig", Mark::Cap, {236, 220, 190}, {210, 60, 60}},
    {"snakeBig", Mark::Coil, {100, 160, 90}, {236, 214, 150}},
    {"fishBig", Mark::Fins, {90, 150, 220}, {250, 190, 110}},
    {"crabBig", Mark::Claws, {220, 90, 70}, {250, 190, 170}},
    {"wormBig", Mark::Coil, {214, 150, 130}, {244, 210, 190}},
    {"scorpioBig", Mark::Tail, {170, 110, 60}, {240, 190, 90}},
    {"walrus", Mark::Tusks, {150, 110, 90}, {246, 240, 226}},
    {"polarBig", Mark::Ears, {236, 240, 248}, {170, 190, 214}},
    {"ghostBig", Mark::Wisp, {214, 224, 244}, {150, 160, 220}},
    {"skullBig", Mark::Bones, {232, 226, 210}, {120, 110, 110}},
    {"moleBig", Mark::Snout, {110, 90, 84}, {240, 160, 170}},
    {"mandrakeBig", Mark::Leaves, {200, 160, 110}, {100, 180, 80}},
    {"metalSlimeBig", Mark::Blob, {176, 186, 200}, {240, 244, 250}},
    {"metalSlime", Mark::Blob, {186, 194, 206}, {244, 246, 252}},
};

// Adds the parts that tell one kind from another, in coordinates of the 64 by 64 canvas of rareOf.
// Paired parts mirror about x 32, as the claws at 7 and 57 do. There is no default case, so a new
// Mark without a case of its own would leave the figure plain.
void mark(Recipe& r, const RareLook& m) {
    const Color dark = shade(m.body, -0.45f);
    switch (m.mark) {
        case Mark::Blob:
            r.ellipse({24, 26}, {6, 4}).fill(kWhite.withAlpha(150));
            break;
        case Mark::Wings:
            r.polygon({{14, 34}, {1, 20}, {4, 40}, {12, 44}}).fill(m.accent).outline(dark, 1.5f);
            r.polygon({{50, 34}, {63, 20}, {60, 40}, {52, 44}}).fill(m.accent).outline(dark, 1.5f);
            break;
        case Mark::Cap:
            r.ellipse({32, 22}, {28, 16})
                .fill(Paint::vertical(shade(m.accent, 0.2f), m.accent))
                .outline(shade(m.accent, -0.5f), 2);
            for (Vec2 dot : {Vec2{20, 18}, Vec2{34, 13}, Vec2{44, 21}}) {
                r.circle(dot, 4).fill(kWhite.withAlpha(230));
            }
            break;
        case Mark::Coil:
            r.ellipse({32, 54}, {26, 8}).fill(m.body).outline(dark, 1.5f);
            r.box({22, 50, 20, 3}).fill(m.accent);
            break;
        case Mark::Fins:
            r.polygon({{32, 8}, {44, 2}, {40, 16}}).fill(m.accent).outline(dark, 1.5f);
            r.polygon({{8, 40}, {1, 30}, {1, 50}}).fill(m.accent).outline(dark, 1.5f);
            break;
        case Mark::Claws:
            r.circle({7, 30}, 7).fill(m.body).outline(dark, 1.5f);
            r.circle({57, 30}, 7).fill(m.body).outline(dark, 1.5f);
            break;
        case Mark::Tail:
            r.polygon({{46, 40}, {60, 22}, {56, 8}, {62, 4}, {58, 16}, {54, 30}})
                .fill(m.accent)
                .outline(dark, 1.5f);
            break;
        case Mark::Tusks:
            r.polygon({{25, 44}, {29, 44}, {26, 58}}).fill(m.accent).outline(dark, 1);
            r.polygon({{35, 44}, {39, 44}, {38, 58}}).fill(m.accent).outline(dark, 1);
            break;
        case Mark::Ears:
            r.circle({14, 14}, 7).fill(m.body).outline(m.accent, 2);
            r.circle({50, 14}, 7).fill(m.body).outline(m.accent, 2);
            r.ellipse({32, 42}, {6, 4}).fill(kInk);
            break;
        case Mark::Wisp:
            r.polygon({{10, 44}, {18, 60}, {26, 48}, {32, 62}, {38, 48}, {46, 60}, {54, 44}})
                .fill(m.body)
                .outline(m.accent, 1.5f);
            break;
        case Mark::Bones:
            r.box({20, 46, 24, 6}).fill(m.accent);
            // Three bars in the body colour over the darker box leave gaps between them, such as x
            // 27 to 30, which read as teeth.
            for (float x : {24.0f, 30.0f, 36.0f}) r.box({x, 46, 3, 6}).fill(m.body);
            break;
        case Mark::Snout:
            r.ellipse({32, 42}, {9, 6}).fill(m.accent).outline(dark, 1.5f);
            break;
        case Mark::Leaves:
            r.polygon({{32, 10}, {20, 0}, {26, 12}}).fill(m.accent).outline(dark, 1);
            r.polygon({{32, 10}, {44, 0}, {38, 12}}).fill(m.accent).outline(dark, 1);
            r.polygon({{32, 10}, {30, 0}, {34, 0}}).fill(m.accent);
            break;
    }
}

// A big round figure with its kind's mark and a small crown: rare, and worth a quick kill.
Recipe rareOf(const RareLook& m) {
    Recipe r(64, 64);
    paintShadow(r, {32, 60}, 24);
    r.ellipse({32, 36}, {24, 22})
        .fill(Paint::radial(shade(m.body, 0.3f), shade(m.body, -0.1f), {0.4f, 0.3f}))
        .outline(shade(m.body, -0.5f), 2);
    r.ellipse({32, 44}, {13, 9}).fill(m.accent.withAlpha(170)).soft(3);
    // The mark goes over the body but under the eyes and the crown. The cap, for one, covers y 6
    // to 38 and would hide the eyes at y 32 if it were painted after them.
    mark(r, m);
    paintEye(r, {24, 32}, 5);
    paintEye(r, {40, 32}, 5);
    const Color gold{246, 200, 70};
    // The crown's base at y 14 meets the top of the body, whose centre is at 36 with a vertical
    // radius of 22.
    r.polygon({{24, 14}, {26, 6}, {29, 11}, {32, 4}, {35, 11}, {38, 6}, {40, 14}})
        .fill(Paint::vertical(shade(gold, 0.4f), gold))
        .outline(shade(gold, -0.5f), 1.5f);
    return r;
}

// A rising column of light; stronger beams have a wider, whiter core, which flickers between
// two widths.
Recipe beamOf(int strength, int frame) {
    Recipe r(70, 220);
    // A strength other than 2 or 3 takes the red of the weakest beam.
    const Color colour = strength == 3   ? Color{255, 90, 200}
                         : strength == 2 ? Color{120, 200, 255}
                                         : Color{255, 110, 90};
    r.roundedBox({4, 0, 62, 220}, 28).fill(colour.withAlpha(110)).soft(8);
    // This is half the core's width. Strength 3 gives 6 + 18 = 24 in frame 0 and 22 in frame 1,
    // strength 1 gives 12 and 10. The widest core is thus 48 across and stays inside the 62 wide
    // glow.
    const float core = 6.0f + static_cast<float>(strength) * 6 - static_cast<float>(frame) * 2;
    r.roundedBox({35 - core, 0, core * 2, 220}, core)
        .fill(Paint::horizontal(colour.withAlpha(230), shade(colour, 0.7f)))
        .soft(3);
    // The white line takes a third of the core's width and is centred on x 35. For a core of 24 it
    // starts at 27 and is 16 wide, so it ends at 43.
    r.box({35 - core / 3, 0, core / 1.5f, 220}).fill(kWhite.withAlpha(230)).soft(2);
    return r;
}

}  // namespace

// A key is built for whatever grade is passed, but only grades 1 to 5 have a picture defined.
std::string itemPickup(int grade) {
    return "brickFx/item" + std::to_string(grade);
}

// The two names are joined without a separator, so "Gold" and "Snow" give "chest/GoldSnow".
std::string chest(const std::string& kind, const std::string& location) {
    return "chest/" + kind + location;
}

// Translates a brick id and a location key into the names the pictures carry: "chestSilver" in
// "river" becomes chest("Silver", "River"), which is "chest/SilverRiver".
std::string chestAt(const std::string& chestID, const std::string& location) {
    for (const ChestLocation& place : kChestLocations) {
        if (location != place.key) continue;
        const char* kind = chestID == "chestGold"     ? "Gold"
                           : chestID == "chestSilver" ? "Silver"
                                                      : "Normal";
        return chest(kind, place.name);
    }
    return "";
}

std::string rareMonster(const std::string& name) {
    return "rareMonster/" + name;
}

// Frame 0 has no suffix and any other frame gets "b": strength 2 gives "laser/beam2" and
// "laser/beam2b".
std::string beam(int strength, int frame) {
    return "laser/beam" + std::to_string(strength) + (frame == 0 ? "" : "b");
}

// The recipes are built as arguments before defineOnce is entered, so a repeated call still costs
// the painting work even though the first definitions stay.
void defineBrickSidePictures() {
    engine::Painter::defineOnce(kCoin, coin());
    engine::Painter::defineOnce(kHeart, heart());
    engine::Painter::defineOnce(kFlame, flame());
    for (int grade = 1; grade <= 5; ++grade)
        engine::Painter::defineOnce(itemPickup(grade), itemOfGrade(grade));
    // Three kinds in seven locations make 21 chest pictures, one for each pair that chestAt can
    // return.
    for (const ChestLook& look : kChestLooks) {
        for (const ChestWood& wood : kChestWoods) {
            engine::Painter::defineOnce(chest(look.kind, wood.location), chestOf(look, wood));
        }
    }
    engine::Painter::defineOnce(kPumpkinBrick, pumpkin(false));
    engine::Painter::defineOnce(kPumpkinMonster, pumpkin(true));
    engine::Painter::defineOnce(kPumpkinShadow, shadow());
    // The seed uses the same orange as the pumpkin's body.
    engine::Painter::defineOnce(kPumpkinSeed, paintOrb(24, {238, 128, 40}));
    for (const RareLook& look : kRareLooks)
        engine::Painter::defineOnce(rareMonster(look.name), rareOf(look));
    for (int strength = 1; strength <= 3; ++strength) {
        for (int frame = 0; frame < 2; ++frame) {
            engine::Painter::defineOnce(beam(strength, frame), beamOf(strength, frame));
        }
    }
}

}  // namespace brick_pictures
