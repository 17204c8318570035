/*
 * Builds a drawing recipe for each brick, monster, golem part and dash pad of this set and
 * registers it under a string key, along with orb and rock projectiles. The builders share no
 * state: each starts a fresh recipe, lays shapes in pixel coordinates from back to front and
 * returns it. The one public function runs them all and then calls the definers for the location
 * bricks, location monsters, boss parts and location attacks. Paint order decides what is covered,
 * so moving a shape within a builder can change the picture.
 */
#include "battle/actors/piece_pictures.hpp"

#include <cmath>

#include "battle/actors/boss_part_pictures.hpp"
#include "battle/actors/field_paint.hpp"
#include "battle/actors/location_attack_pictures.hpp"
#include "battle/actors/location_brick_pictures.hpp"
#include "battle/actors/location_monster_pictures.hpp"
#include "battle/actors/piece_paint.hpp"
#include "engine/render/painter.hpp"

namespace {

using engine::Color;
using engine::Paint;
using engine::Recipe;
using engine::Rect;
using engine::Vec2;

constexpr Color kWhite = engine::kWhite;

Recipe grass() {
    Recipe r(kBrickW, kBrickH);
    const Color green{108, 178, 92};
    paintBlock(r, green);
    // Seven blades stand 9 pixels apart with x from 6 to 60, so their bases span 2 to 64 and stay
    // inside the 66-pixel width. Taking i modulo 3 puts the tips at y 1, 2, 3, 1, 2, 3, 1, which
    // keeps the row uneven yet the same on every run.
    for (int i = 0; i < 7; ++i) {
        const float x = 6 + static_cast<float>(i) * 9;
        r.polygon({{x - 4, 12}, {x + 1, static_cast<float>(1 + (i % 3))}, {x + 4, 12}})
            .fill(shade(green, 0.25f));
    }
    for (Vec2 c : {Vec2{16, 24}, Vec2{40, 20}, Vec2{52, 28}, Vec2{28, 30}}) {
        r.ellipse(c, {4, 2.5f}).fill(shade(green, -0.18f));
    }
    return r;
}

Recipe grassBall() {
    Recipe r(kBrickW, kBrickH);
    const Color leaf{74, 140, 80};
    paintBlock(r, shade(leaf, -0.15f));
    // The centres lie closer together than the 24-pixel diameter, so each ball overlaps its
    // neighbours. The list order sets the depth: the last one, low in the middle, ends up in
    // front.
    for (Vec2 c : {Vec2{18, 24}, Vec2{33, 18}, Vec2{48, 24}, Vec2{33, 28}}) {
        r.circle(c, 12)
            .fill(Paint::radial(shade(leaf, 0.3f), leaf, {0.35f, 0.3f}))
            .outline(shade(leaf, -0.45f), 1.5f);
    }
    // The bright dots come after the balls, which would otherwise hide them.
    r.circle({26, 16}, 2.5f).fill(Color{250, 226, 110});
    r.circle({44, 22}, 2.5f).fill(Color{244, 130, 150});
    return r;
}

Recipe woodenBox() {
    Recipe r(kBrickW, kBrickH);
    const Color wood{196, 146, 88};
    paintBlock(r, wood, 4);
    const Color dark = shade(wood, -0.45f);
    r.box({5, 5, kBrickW - 10.0f, 3}).fill(dark);
    // The lower board covers y 31 to 34, which keeps it on the face; paintBlock ends the face at y
    // 37 and leaves the lip below.
    r.box({5, kBrickH - 11.0f, kBrickW - 10.0f, 3}).fill(dark);
    // The brace rises from y 32 at the left to y 8 at the right, so its ends meet both boards.
    r.polygon({{8, kBrickH - 10.0f}, {12, kBrickH - 10.0f}, {58, 8}, {54, 8}})
        .fill(shade(wood, -0.25f));
    for (Vec2 c : {Vec2{8, 8}, Vec2{58, 8}, Vec2{8, 30}, Vec2{58, 30}}) {
        r.circle(c, 2).fill(Color{90, 80, 80});
    }
    return r;
}

Recipe woodenBarrel() {
    Recipe r(kBrickW, kBrickH);
    const Color wood{176, 118, 70};
    // Two boxes of its own replace paintBlock here. The face runs from x 2 to 64 and down to y 38,
    // inside a dark box that ends at 65 and 41, so a 3-pixel rim shows underneath.
    r.roundedBox(kBrickBox, 18).fill(shade(wood, -0.45f));
    r.roundedBox({2, 1, kBrickW - 4.0f, kBrickH - 5.0f}, 18)
        .fill(Paint::vertical(shade(wood, 0.22f), shade(wood, -0.15f)))
        .outline(shade(wood, -0.5f), 2);
    for (float y : {9.0f, 18.0f, 27.0f})
        r.box({6, y, kBrickW - 12.0f, 1.5f}).fill(shade(wood, -0.3f));
    // The metal hoops are painted after the plank seams so that they cross over them without a
    // break.
    for (float x : {14.0f, 48.0f}) {
        r.box({x, 2, 5, kBrickH - 7.0f})
            .fill(Paint::horizontal(Color{170, 170, 180}, Color{104, 104, 116}));
    }
    r.highlight({8, 4, kBrickW - 16.0f, 10}, 5, 90);
    return r;
}

Recipe treeCut() {
    Recipe r(kBrickW, kBrickH);
    const Color bark{138, 96, 62};
    // The trunk starts at y 8, but the cut face added later spans y 2 to 20 and hides this box's
    // flat top edge.
    r.roundedBox({3, 8, kBrickW - 6.0f, kBrickH - 9.0f}, 6)
        .fill(Paint::horizontal(shade(bark, 0.1f), shade(bark, -0.3f)))
        .outline(shade(bark, -0.5f), 2);
    // These grooves run from y 18 to 38. They must precede the cut face, whose lower rim reaches
    // about y 19.7 near the middle and covers the tops of the two inner grooves.
    for (float x : {14.0f, 26.0f, 40.0f, 52.0f}) {
        r.box({x, 18, 2, kBrickH - 22.0f}).fill(shade(bark, -0.35f));
    }
    const Color ring{226, 184, 130};
    r.ellipse({33, 11}, {30, 9}).fill(ring).outline(shade(bark, -0.4f), 2);
    r.ellipse({33, 11}, {19, 5.5f}).fill(ring).outline(shade(ring, -0.25f), 1);
    r.ellipse({33, 11}, {8, 2.5f}).fill(shade(ring, -0.15f));
    return r;
}

Recipe stone() {
    Recipe r(kBrickW, kBrickH);
    const Color grey{150, 146, 158};
    paintBlock(r, grey, 10);
    const Color crack = shade(grey, -0.45f);
    // Each crack is a closed polygon that goes down one side and comes back up two or three pixels
    // away, giving a thin bent sliver.
    r.polygon({{20, 6}, {24, 16}, {19, 24}, {21, 25}, {26, 16}, {23, 6}}).fill(crack);
    r.polygon({{46, 14}, {52, 22}, {48, 32}, {50, 33}, {54, 22}, {48, 14}}).fill(crack);
    r.ellipse({36, 26}, {5, 3}).fill(shade(grey, -0.15f));
    return r;
}

Recipe stonePlant() {
    Recipe r(kBrickW, kBrickH);
    const Color grey{132, 136, 140};
    paintBlock(r, grey, 10);
    const Color moss{96, 160, 84};
    r.ellipse({14, 8}, {13, 6}).fill(moss).soft(2);
    r.ellipse({48, 6}, {16, 5}).fill(moss).soft(2);
    r.ellipse({56, 30}, {8, 6}).fill(shade(moss, -0.1f)).soft(2);
    // The sprouts have sharp edges and follow the blurred moss so that they stand out from it. The
    // first one touches y 0, the top edge of the picture, so it cannot grow taller without being
    // cut off.
    r.polygon({{28, 10}, {34, 0}, {38, 10}}).fill(shade(moss, 0.2f));
    r.polygon({{35, 10}, {44, 2}, {42, 12}}).fill(shade(moss, 0.1f));
    r.polygon({{22, 20}, {27, 28}, {23, 34}, {25, 34}, {30, 27}, {24, 20}})
        .fill(shade(grey, -0.45f));
    return r;
}

// Monsters stand on a 52-pixel square unless the level file gives them another size.
Recipe slime() {
    Recipe r(52, 52);
    const Color body{123, 160, 191};
    // The shadow spans y 44 to 52, right down to the picture's edge. It goes first so that the
    // body, which ends at y 46, covers its upper part.
    r.ellipse({26, 48}, {20, 4}).fill(Color{30, 40, 60, 90}).soft(2);
    r.polygon({{26, 4}, {40, 18}, {48, 34}, {44, 46}, {8, 46}, {4, 34}, {12, 18}})
        .fill(Paint::radial(shade(body, 0.35f), body, {0.4f, 0.35f}))
        .outline(shade(body, -0.5f), 2)
        .soft(1.5f);
    r.ellipse({17, 20}, {5, 3}).fill(kWhite.withAlpha(170));
    paintEye(r, {19, 32}, 5);
    paintEye(r, {33, 32}, 5);
    r.ellipse({26, 40}, {4, 2}).fill(shade(body, -0.5f));
    return r;
}

Recipe wolf() {
    Recipe r(52, 52);
    const Color fur{136, 128, 144};
    const Color dark = shade(fur, -0.45f);
    r.ellipse({26, 49}, {18, 3}).fill(Color{30, 30, 40, 90}).soft(2);
    // Ears are painted before the head, and the head's ellipse then hides their inner corners so
    // they seem to grow out of it.
    r.polygon({{8, 4}, {20, 16}, {10, 22}}).fill(fur).outline(dark, 2);
    r.polygon({{44, 4}, {32, 16}, {42, 22}}).fill(fur).outline(dark, 2);
    r.polygon({{11, 8}, {17, 16}, {12, 19}}).fill(Color{230, 170, 180});
    r.polygon({{41, 8}, {35, 16}, {40, 19}}).fill(Color{230, 170, 180});
    r.ellipse({26, 28}, {20, 17}).fill(Paint::vertical(shade(fur, 0.25f), fur)).outline(dark, 2);
    r.ellipse({26, 38}, {11, 9}).fill(Color{230, 226, 232}).outline(dark, 1.5f);
    r.ellipse({26, 33}, {4, 3}).fill(kInk);
    // The fangs reach y 48 while the muzzle ends at 47, so their tips poke out below it.
    r.polygon({{21, 43}, {23, 48}, {25, 43}}).fill(kWhite).outline(dark, 1);
    r.polygon({{27, 43}, {29, 48}, {31, 43}}).fill(kWhite).outline(dark, 1);
    // The two eyes need different looks to face the same point. At size 4.5 the left pupil moves
    // 1.35 to the right and the right one 0.45 to the left, so both lean toward the nose.
    paintEye(r, {18, 24}, 4.5f, {0.3f, 0.1f});
    paintEye(r, {34, 24}, 4.5f, {-0.1f, 0.1f});
    return r;
}

Recipe bat() {
    Recipe r(52, 52);
    const Color body{112, 104, 160};
    const Color dark = shade(body, -0.5f);
    // Wings and ears are mirrored about x 26, each x turning into 52 minus x, and the wing
    // gradients are swapped to keep both tips dark. A change to one side needs the same change on
    // the other.
    r.polygon({{24, 22}, {12, 10}, {2, 14}, {4, 30}, {10, 26}, {14, 34}, {22, 30}})
        .fill(Paint::horizontal(shade(body, -0.2f), body))
        .outline(dark, 2);
    r.polygon({{28, 22}, {40, 10}, {50, 14}, {48, 30}, {42, 26}, {38, 34}, {30, 30}})
        .fill(Paint::horizontal(body, shade(body, -0.2f)))
        .outline(dark, 2);
    r.polygon({{17, 14}, {20, 6}, {24, 16}}).fill(body).outline(dark, 1.5f);
    r.polygon({{35, 14}, {32, 6}, {28, 16}}).fill(body).outline(dark, 1.5f);
    // The body follows the wings and ears to cover the wing roots and the inner ear corners.
    r.circle({26, 26}, 12)
        .fill(Paint::radial(shade(body, 0.3f), body, {0.4f, 0.3f}))
        .outline(dark, 2);
    paintEye(r, {21, 24}, 4, {0.2f, 0.3f});
    paintEye(r, {31, 24}, 4, {0.2f, 0.3f});
    r.polygon({{22, 32}, {24, 37}, {26, 32}}).fill(kWhite);
    r.polygon({{27, 32}, {29, 37}, {31, 32}}).fill(kWhite);
    return r;
}

// The golem: a mossy stone body with glowing eyes and two stone fists.
Recipe golemBody() {
    Recipe r(170, 160);
    const Color rock{150, 150, 156};
    const Color dark = shade(rock, -0.5f);
    r.ellipse({85, 152}, {64, 8}).fill(Color{30, 30, 40, 100}).soft(3);
    // The legs begin at y 96 and the torso painted over them reaches y 120, so 24 pixels of leg
    // are hidden and no gap can show. Legs, torso, head and eyes are all centred on x 85.
    r.roundedBox({40, 96, 36, 56}, 12).fill(shade(rock, -0.2f)).outline(dark, 3);
    r.roundedBox({94, 96, 36, 56}, 12).fill(shade(rock, -0.2f)).outline(dark, 3);
    r.roundedBox({20, 40, 130, 80}, 28)
        .fill(Paint::vertical(shade(rock, 0.15f), shade(rock, -0.15f)))
        .outline(dark, 3);
    // The head ends at y 62, well below the torso's top at y 40; painted later, it sits in front
    // of the shoulders.
    r.roundedBox({48, 6, 74, 56}, 22)
        .fill(Paint::vertical(shade(rock, 0.25f), rock))
        .outline(dark, 3);
    const Color moss{100, 164, 86};
    r.ellipse({62, 12}, {16, 7}).fill(moss).soft(2);
    r.ellipse({40, 46}, {20, 7}).fill(moss).soft(2);
    r.ellipse({130, 50}, {14, 6}).fill(shade(moss, -0.1f)).soft(2);
    for (float x : {70.0f, 100.0f}) {
        // A wide, blurred, half-transparent ellipse under a small opaque one makes the eye appear
        // to glow.
        r.ellipse({x, 32}, {11, 8}).fill(Color{255, 220, 120, 120}).soft(5);
        r.ellipse({x, 32}, {6, 5}).fill(Color{255, 236, 160});
    }
    r.roundedBox({72, 46, 26, 5}, 2).fill(dark);
    r.polygon({{60, 70}, {70, 84}, {64, 100}, {68, 100}, {75, 84}, {64, 70}}).fill(dark);
    r.polygon({{112, 76}, {104, 90}, {110, 104}, {113, 103}, {108, 90}, {115, 76}}).fill(dark);
    r.highlight({30, 44, 110, 24}, 12, 60);
    return r;
}

Recipe golemArm() {
    Recipe r(90, 90);
    const Color rock{146, 146, 152};
    const Color dark = shade(rock, -0.5f);
    r.ellipse({45, 84}, {34, 5}).fill(Color{30, 30, 40, 90}).soft(3);
    r.roundedBox({10, 14, 70, 62}, 22)
        .fill(Paint::vertical(shade(rock, 0.2f), shade(rock, -0.2f)))
        .outline(dark, 3);
    // Each finger is 16 wide at a spacing of 18, which leaves 2 pixels between neighbours. They
    // start at y 8, above the fist's top at 14, and are painted over it.
    for (float x : {24.0f, 42.0f, 60.0f}) {
        r.roundedBox({x - 7, 8, 16, 26}, 7).fill(shade(rock, 0.1f)).outline(dark, 2);
    }
    r.ellipse({30, 56}, {10, 5}).fill(Color{100, 164, 86}).soft(2);
    r.polygon({{56, 44}, {62, 56}, {58, 66}, {61, 66}, {66, 56}, {59, 44}}).fill(dark);
    r.highlight({18, 36, 54, 14}, 8, 60);
    return r;
}

// One arrow serves both pads: the flag only chooses the three heights, and the x values stay the
// same.
Recipe dashPad(bool up) {
    Recipe r(kBrickW, kBrickH);
    const Color gold{240, 196, 72};
    r.roundedBox(kBrickBox, 20).fill(Color{120, 86, 40, 200});
    r.roundedBox({4, 3, kBrickW - 8.0f, kBrickH - 6.0f}, 18)
        .fill(Paint::vertical(shade(gold, 0.3f), shade(gold, -0.2f)))
        .outline(shade(gold, -0.5f), 2);
    // The down values are the up values subtracted from the brick height of 42: tip 6, base 24 and
    // tail 34 become 36, 18 and 8. Changing one branch alone would make the two arrows differ.
    const float tip = up ? 6.0f : kBrickH - 6.0f;
    const float base = up ? 24.0f : kBrickH - 24.0f;
    const float tail = up ? kBrickH - 8.0f : 8.0f;
    r.polygon({{33, tip}, {46, base}, {38, base}, {38, tail}, {28, tail}, {28, base}, {20, base}})
        .fill(kWhite)
        .outline(shade(gold, -0.5f), 1.5f);
    return r;
}

}  // namespace

void definePiecePictures() {
    // The first key stands for the whole set. When it is already defined, nothing below runs,
    // including the four location definers, so a repeated call builds no recipes.
    if (engine::Painter::isDefined("brick/grass")) return;
    engine::Painter::define("brick/grass", grass());
    engine::Painter::define("brick/grassBall", grassBall());
    engine::Painter::define("brick/woodenBox", woodenBox());
    engine::Painter::define("brick/woodenBarrel", woodenBarrel());
    engine::Painter::define("brick/treeCut", treeCut());
    engine::Painter::define("brick/stone", stone());
    engine::Painter::define("brick/stonePlant", stonePlant());
    engine::Painter::define("monster/slime", slime());
    engine::Painter::define("monster/wolf", wolf());
    engine::Painter::define("monster/bat", bat());
    engine::Painter::define("monster/golemBody", golemBody());
    engine::Painter::define("monster/golemArm", golemArm());
    engine::Painter::define("dash/dashUp", dashPad(true));
    engine::Painter::define("dash/dashDown", dashPad(false));
    // This is the same colour as the slime's body, written out a second time, so recolouring one
    // leaves the other unchanged.
    engine::Painter::define("attack/slimeBlob", paintOrb(24, Color{123, 160, 191}));
    engine::Painter::define("attack/wolfFang", paintOrb(24, Color{200, 190, 210}));
    engine::Painter::define("attack/batWave", paintOrb(24, Color{150, 120, 210}));
    engine::Painter::define("attack/golemRocks", paintRocks(24, Color{150, 146, 140}));
    // The two golem projectiles share a shape and colour and differ only in size, 24 against 36
    // pixels.
    engine::Painter::define("attack/golemStone", paintRocks(36, Color{150, 146, 140}));
    defineLocationBrickPictures();
    defineLocationMonsterPictures();
    defineBossPartPictures();
    defineLocationAttackPictures();
}
