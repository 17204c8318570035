/*
 * Draws the pet panel's pictures as vector recipes and defines them with the painter under fixed
 * keys. Each drawing function starts an empty recipe, lays shapes on it from back to front and
 * returns it; definePetPortraits() pairs the results with their keys. Since later shapes cover
 * earlier ones, the order of the calls inside a function is part of the picture. The numbered and
 * graded keys come from soulBox() and gradeBox(), so code that shows a picture should ask these
 * for the key instead of spelling it out.
 */
#include "shop/pet_portraits.hpp"

#include <cmath>
#include <vector>

#include "data/grade_frame.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/recipe.hpp"
#include "menu/menu_art.hpp"

namespace pet_portraits {

using engine::Color;
using engine::Paint;
using engine::Recipe;
using engine::Vec2;

namespace {

// The pets and auras are drawn around x = 96, the middle of this size, with the coordinates
// written out as numbers. A change here would leave the shapes where they are and put them off
// centre.
constexpr int kSize = 192;
constexpr Color kShadow{0, 0, 0, 80};
constexpr Color kWhite{255, 255, 255};

// Outlines take half the brightness of the fill, so a recoloured pet gets matching edges without a
// second colour to maintain.
Color darker(Color c) {
    return brightness(c, 0.5f);
}

// The gradient goes from a brighter tone at an off-centre point to the plain colour. Sharing it
// among the pets' rounded parts keeps the light on the same side throughout.
Paint body(Color c) {
    return Paint::radial(brightness(c, 1.3f), c, {0.38f, 0.3f});
}

// Sizes and offsets scale with `size`. At size 10 the white is 10 by 11.5, the iris has radius 6
// and is moved by (1.5, 1), and the glint has radius 2.5 and is moved by (-1, -3). The shifts are
// not mirrored, so a pair of eyes looks the same way.
void eye(Recipe& r, Vec2 c, float size, Color iris = Color{40, 30, 50}) {
    r.ellipse(c, {size, size * 1.15f}).fill(kWhite).outline(Color{40, 30, 50}, 2);
    r.circle({c.x + size * 0.15f, c.y + size * 0.1f}, size * 0.6f).fill(iris);
    r.circle({c.x - size * 0.1f, c.y - size * 0.3f}, size * 0.25f).fill(kWhite);
}

// Called first in each pet, so that the body stands on top of it. Heavier pets pass a larger half
// width and some a slightly lower y.
void shadow(Recipe& r, float y = 176, float w = 60) {
    r.ellipse({96, y}, {w, 10}).fill(kShadow).soft(6);
}

// A round slime bird of the sky blue of its figure, with white wings spread wide and a drip.
Recipe falcon() {
    const Color blue{110, 170, 230}, wing{240, 240, 250};
    Recipe r(kSize, kSize);
    shadow(r);
    // The wing is listed once, for the left side, and mirrored about x = 96. A point at x 30 stays
    // at 30 for side -1 and lands on 96 + 66 = 162 for side 1.
    for (float side : {-1.0f, 1.0f}) {
        std::vector<Vec2> w;
        for (Vec2 p : std::vector<Vec2>{{30, 86}, {86, 60}, {80, 120}, {56, 112}, {40, 104}}) {
            w.push_back({96 + side * (96 - p.x), p.y});
        }
        r.polygon(w).fill(Paint::vertical(wing, Color{180, 200, 230})).outline(darker(blue), 3);
        // Each feather is moved further in and down by f. On the right side, f = 12 gives the
        // corners (148, 80), (123.6, 104) and (142, 91.2).
        for (float f : {0.0f, 12.0f, 24.0f}) {
            r.polygon({{96 + side * (64 - f), 74 + f * 0.5f},
                       {96 + side * (30 - f * 0.2f), 92 + f},
                       {96 + side * (58 - f), 84 + f * 0.6f}})
                .fill(Color{200, 215, 240});
        }
    }
    // The body follows the wings so that it covers their roots; the drip, the shine and the face
    // then lie on the body.
    r.ellipse({96, 110}, {46, 50}).fill(body(blue)).outline(darker(blue), 3);
    r.ellipse({96, 156}, {8, 14}).fill(blue).outline(darker(blue), 2);
    r.ellipse({84, 84}, {14, 8}).fill(Color{255, 255, 255, 120});
    eye(r, {80, 100}, 9);
    eye(r, {112, 100}, 9);
    r.polygon({{88, 116}, {104, 116}, {96, 132}})
        .fill(Color{250, 190, 60})
        .outline(Color{170, 110, 30}, 2);
    r.polygon({{84, 62}, {96, 44}, {100, 64}}).fill(wing).outline(darker(blue), 2);
    return r;
}

// A bone-white hound with a skull's face: dark eye holes with a glow, pointed dark ears, fangs.
Recipe hound() {
    const Color bone{226, 222, 206}, ear{70, 60, 80};
    Recipe r(kSize, kSize);
    shadow(r);
    r.ellipse({96, 140}, {54, 32}).fill(body(bone)).outline(darker(bone), 3);
    for (float x : {60.0f, 82.0f, 110.0f, 132.0f}) {
        r.roundedBox({x - 8, 150, 16, 26}, 6).fill(bone).outline(darker(bone), 2);
    }
    r.polygon({{146, 128}, {176, 104}, {168, 130}}).fill(bone).outline(darker(bone), 2);
    // The ears come before the skull, which hides the inner part of their bases. The offsets are
    // measured from the middle, so the right ear's tip is at x 144 and the left one's at 48.
    for (float side : {-1.0f, 1.0f}) {
        r.polygon({{96 + side * 22, 60}, {96 + side * 48, 20}, {96 + side * 50, 74}})
            .fill(ear)
            .outline(darker(ear), 2);
    }
    r.ellipse({96, 86}, {44, 40}).fill(body(bone)).outline(darker(bone), 3);
    // The jaw overlaps the lower part of the skull and ends at y 130. The fangs drawn further down
    // start at 126 and reach 138, so they hang 8 below it.
    r.roundedBox({70, 104, 52, 26}, 10).fill(bone).outline(darker(bone), 3);
    for (float side : {-1.0f, 1.0f}) {
        // The socket goes first and the small glow on top of it; in the other order the dark
        // ellipse would hide the glow.
        r.ellipse({96 + side * 18, 82}, {12, 13}).fill(ear);
        r.circle({96 + side * 18, 84}, 4).fill(Color{140, 230, 255});
    }
    r.polygon({{90, 98}, {102, 98}, {96, 106}}).fill(ear);
    for (float x : {80.0f, 112.0f}) {
        r.polygon({{x - 4, 126}, {x + 4, 126}, {x, 138}}).fill(kWhite).outline(darker(bone), 1);
    }
    return r;
}

// A plump turtle of ice: a pale cyan head and feet, a green shell with frosty plates and
// crystals on top.
Recipe turtle() {
    const Color ice{150, 220, 230}, shell{80, 150, 120};
    Recipe r(kSize, kSize);
    shadow(r, 176, 70);
    // Feet and head are drawn before the shell, whose edge then covers the parts that should look
    // tucked under it.
    for (float x : {48.0f, 144.0f}) {
        r.ellipse({x, 156}, {18, 14}).fill(body(ice)).outline(darker(ice), 2);
    }
    r.ellipse({162, 104}, {24, 22}).fill(body(ice)).outline(darker(ice), 3);
    // The head is seen from the side, hence a single eye. It sits far enough right to stay clear
    // of the shell drawn next.
    eye(r, {168, 98}, 7);
    r.ellipse({96, 122}, {66, 46}).fill(body(shell)).outline(darker(shell), 3);
    for (Vec2 c : std::vector<Vec2>{{70, 112}, {96, 100}, {122, 112}, {84, 136}, {110, 136}}) {
        // Each plate is a hexagon 24 wide and 20 high around its centre. Its fill is partly
        // transparent, which lets the shading of the shell show through.
        r.polygon({{c.x - 12, c.y},
                   {c.x - 6, c.y - 10},
                   {c.x + 6, c.y - 10},
                   {c.x + 12, c.y},
                   {c.x + 6, c.y + 10},
                   {c.x - 6, c.y + 10}})
            .fill(Color{200, 240, 245, 150})
            .outline(darker(shell), 1.5f);
    }
    for (Vec2 c : std::vector<Vec2>{{78, 78}, {98, 68}, {116, 80}}) {
        r.polygon({{c.x, c.y - 20}, {c.x + 7, c.y}, {c.x, c.y + 8}, {c.x - 7, c.y}})
            .fill(Paint::vertical(kWhite, ice))
            .outline(Color{90, 170, 200}, 1.5f);
    }
    // A translucent strip of frost drawn last, so that it also veils the lower rim of the shell.
    r.ellipse({96, 160}, {56, 8}).fill(Color{230, 250, 255, 160});
    return r;
}

// A bronze giant of blocks with golden plates, rivets and one glowing eye.
Recipe talos() {
    const Color bronze{200, 150, 90}, gold{250, 210, 120};
    Recipe r(kSize, kSize);
    shadow(r, 178, 64);
    for (float x : {66.0f, 126.0f}) {
        r.roundedBox({x - 14, 136, 28, 40}, 6).fill(body(bronze)).outline(darker(bronze), 3);
    }
    for (float side : {-1.0f, 1.0f}) {
        // The arms meet the torso exactly: the left one spans x 16 to 48 and the right one 144 to
        // 176, while the torso runs from 48 to 144. A change of the torso's width needs the 64
        // changed with it.
        r.roundedBox({96 + side * 64 - 16, 76, 32, 64}, 10)
            .fill(body(bronze))
            .outline(darker(bronze), 3);
        // The fists are 2 wider than the arm on each side and so reach under the torso, which is
        // drawn afterwards and covers the overlap.
        r.roundedBox({96 + side * 64 - 18, 132, 36, 22}, 8).fill(gold).outline(darker(bronze), 2);
    }
    r.roundedBox({48, 70, 96, 78}, 14).fill(body(bronze)).outline(darker(bronze), 3);
    r.roundedBox({66, 90, 60, 36}, 8).fill(Paint::vertical(gold, brightness(gold, 0.8f)));
    for (Vec2 c : std::vector<Vec2>{{56, 78}, {136, 78}, {56, 140}, {136, 140}}) {
        r.circle(c, 3.5f).fill(gold).outline(darker(bronze), 1);
    }
    r.roundedBox({68, 22, 56, 50}, 12).fill(body(bronze)).outline(darker(bronze), 3);
    r.roundedBox({74, 40, 44, 14}, 6).fill(Color{60, 40, 30});
    // The small bright core lies in the dark visor. The larger, fainter halo goes over it and
    // spills past the visor's edges, which is what makes the eye seem to shine.
    r.circle({96, 47}, 8).fill(Color{255, 240, 150}).soft(2);
    r.circle({96, 47}, 16).fill(Color{255, 220, 120, 80}).soft(8);
    r.polygon({{88, 22}, {96, 8}, {104, 22}}).fill(gold).outline(darker(bronze), 2);
    return r;
}

// A green feathered serpent coiled upright, with a golden crest of feathers and wing tufts.
Recipe quelzacoatl() {
    const Color green{90, 190, 120}, gold{250, 200, 80};
    Recipe r(kSize, kSize);
    shadow(r);
    // The coils are stacked from the ground up, each over the one before it, and the head later
    // covers the top of the neck. Moving a lower coil further down in the code would bring it in
    // front.
    r.ellipse({96, 150}, {62, 24}).fill(body(green)).outline(darker(green), 3);
    r.ellipse({96, 150}, {40, 12}).fill(Color{180, 240, 190, 160});
    r.ellipse({108, 116}, {40, 24}).fill(body(green)).outline(darker(green), 3);
    r.ellipse({112, 116}, {24, 10}).fill(Color{180, 240, 190, 160});
    for (float side : {-1.0f, 1.0f}) {
        r.polygon({{96 + side * 20, 112},
                   {96 + side * 78, 82},
                   {96 + side * 70, 104},
                   {96 + side * 80, 110},
                   {96 + side * 30, 126}})
            .fill(Paint::horizontal(gold, brightness(gold, 0.8f)))
            .outline(Color{170, 110, 30}, 2);
    }
    r.roundedBox({80, 64, 28, 52}, 12).fill(body(green)).outline(darker(green), 3);
    r.ellipse({94, 58}, {30, 24}).fill(body(green)).outline(darker(green), 3);
    for (int i = 0; i < 5; ++i) {
        // The angles run from -60 to 60 degrees in steps of 30, counted from straight up: that is
        // why x uses the sine and y the negative cosine. The middle feather, i = 2, has angle 0
        // and its tip at (94, 8); the last, at 60 degrees, ends near (132, 30).
        float a = (-60.0f + static_cast<float>(i) * 30.0f) * 3.14159f / 180.0f;
        Vec2 tip{94 + std::sin(a) * 44, 52 - std::cos(a) * 44};
        // The base is 10 wide and moves sideways by 16 times the sine, so the feathers fan out
        // along the head instead of sharing one root. Even ones are gold and odd ones red, which
        // puts gold at both ends.
        r.polygon({{94 + std::sin(a) * 16 - 5, 44}, tip, {94 + std::sin(a) * 16 + 5, 44}})
            .fill(i % 2 ? Color{230, 90, 70} : gold)
            .outline(Color{170, 110, 30}, 1.5f);
    }
    eye(r, {84, 56}, 7, Color{150, 60, 20});
    eye(r, {106, 56}, 7, Color{150, 60, 20});
    r.polygon({{88, 72}, {100, 72}, {94, 80}}).fill(Color{220, 60, 80});
    return r;
}

// A red dragon head and wings, cream horns, a cream belly and fierce golden eyes.
Recipe kaizer() {
    const Color red{200, 70, 70}, horn{250, 220, 140};
    Recipe r(kSize, kSize);
    shadow(r, 178, 66);
    // The wings come first and lie behind everything but the shadow. The offsets are distances
    // from the middle: a corner at 90 gives x 186 on the right and 6 on the left, still inside the
    // picture.
    for (float side : {-1.0f, 1.0f}) {
        r.polygon({{96 + side * 30, 100},
                   {96 + side * 90, 40},
                   {96 + side * 84, 88},
                   {96 + side * 92, 116},
                   {96 + side * 40, 132}})
            .fill(Paint::vertical(brightness(red, 0.9f), brightness(red, 0.6f)))
            .outline(darker(red), 3);
        r.polygon({{96 + side * 34, 104}, {96 + side * 84, 54}, {96 + side * 42, 122}})
            .fill(Color{255, 170, 120, 110});
    }
    r.ellipse({96, 140}, {44, 38}).fill(body(red)).outline(darker(red), 3);
    r.ellipse({96, 146}, {26, 26}).fill(Paint::vertical(horn, brightness(horn, 0.85f)));
    // The horns are drawn after the body but before the head, so the head hides their bases and
    // they appear to grow from behind it.
    for (float side : {-1.0f, 1.0f}) {
        r.polygon({{96 + side * 22, 54}, {96 + side * 46, 10}, {96 + side * 36, 60}})
            .fill(Paint::vertical(kWhite, horn))
            .outline(Color{170, 130, 60}, 2);
    }
    r.ellipse({96, 78}, {44, 36}).fill(body(red)).outline(darker(red), 3);
    // The muzzle is a little brighter than the head so that it stands out in front. It ends at y
    // 116, and the two teeth drawn last reach down to 122 across that edge.
    r.roundedBox({70, 88, 52, 28}, 12).fill(brightness(red, 1.1f)).outline(darker(red), 2);
    for (float side : {-1.0f, 1.0f}) {
        r.circle({96 + side * 9, 100}, 3).fill(darker(red));
        r.polygon({{96 + side * 30, 70}, {96 + side * 10, 64}, {96 + side * 12, 78}})
            .fill(Color{255, 210, 60})
            .outline(Color{60, 20, 20}, 2);
    }
    r.polygon({{84, 114}, {90, 114}, {87, 122}}).fill(kWhite);
    r.polygon({{102, 114}, {108, 114}, {105, 122}}).fill(kWhite);
    return r;
}

// A glow in the grade's colour with soft rays, behind the pet.
Recipe aura(Color c) {
    Recipe r(kSize, kSize);
    Color edge = c;
    // The rim is the same colour with its alpha at 0, so the glow fades out without turning
    // towards another hue on the way.
    edge.a = 0;
    Color core = brightness(c, 1.2f);
    core.a = 220;
    r.circle({96, 96}, 94).fill(Paint::radial(core, edge));
    for (int i = 0; i < 12; ++i) {
        // Twelve thin triangles start at the centre, 30 degrees apart and 0.12 radians, about 7
        // degrees, wide. Ray 3 points along 90 degrees to (96, 188), which is downwards because y
        // grows towards the foot. The length of 92 keeps the rays just inside the glow's radius of
        // 94.
        float a = static_cast<float>(i) * 30.0f * 3.14159f / 180.0f;
        float b = a + 0.12f;
        r.polygon({{96, 96},
                   {96 + std::cos(a) * 92, 96 + std::sin(a) * 92},
                   {96 + std::cos(b) * 92, 96 + std::sin(b) * 92}})
            .fill(Color{255, 255, 255, 50})
            .soft(3);
    }
    r.circle({96, 96}, 70).hollow(3).fill(Color{255, 255, 255, 70}).soft(2);
    return r;
}

Recipe box(const std::string& grade) {
    const GradeColors& c = gradeColors(grade);
    Recipe r(96, 96);
    // The grade decides the three colours and nothing else. The frame's place and corner radius
    // are the same as in boxBlank() and materialCover(), so the pictures can replace or cover one
    // another without a visible shift; change them together.
    r.roundedBox({2, 2, 92, 92}, 18).fill(Paint::radial(c.light, c.base)).outline(c.dark, 3);
    r.roundedBox({8, 8, 80, 80}, 14).hollow(2).fill(Color{255, 255, 255, 120});
    return r;
}

Recipe boxBlank() {
    Recipe r(96, 96);
    r.roundedBox({2, 2, 92, 92}, 18)
        .fill(Paint::vertical({236, 226, 206}, {214, 200, 176}))
        .outline(Color{180, 160, 130}, 3);
    return r;
}

Recipe blankPicture() {
    Recipe r(8, 8);
    // Alpha 0 makes the picture invisible, so an image can be given a valid key and still show
    // nothing.
    r.box({0, 0, 8, 8}).fill(Color{0, 0, 0, 0});
    return r;
}

// A pet slot: a round-cornered stand with a soft light, the pet drawn over it.
Recipe slot(bool empty) {
    Recipe r(128, 128);
    // The shadow is the same box moved down by 4 and softened, so it shows mainly below the stand.
    r.roundedBox({4, 8, 120, 116}, 24).fill(kShadow).soft(5);
    r.roundedBox({4, 4, 120, 116}, 24)
        .fill(empty ? Paint::vertical({150, 140, 160}, {110, 100, 124})
                    : Paint::vertical({120, 92, 170}, {76, 54, 120}))
        .outline(empty ? Color{80, 72, 92} : menu_art::kGold, 4);
    r.ellipse({64, 100}, {38, 9}).fill(Color{0, 0, 0, 60});
    // An empty slot gets a question mark where a filled one gets a pale light that fades to clear,
    // as a background for the pet.
    if (empty) {
        r.text("?", {64, 60}, 54, true).fill(Color{200, 194, 210});
    } else {
        r.circle({64, 58}, 44).fill(Paint::radial({255, 240, 200, 120}, {255, 240, 200, 0}));
    }
    return r;
}

// A green round badge with a white tick: the pet that goes into battle.
Recipe equipMark() {
    Recipe r(48, 48);
    r.circle({24, 25}, 21).fill(kShadow).soft(3);
    r.circle({24, 23}, 21)
        .fill(Paint::vertical({120, 220, 110}, {50, 160, 60}))
        .outline(Color{30, 90, 40}, 3);
    // One closed outline makes the tick: the first three points and the last form the short arm,
    // and the long arm runs up to (38, 18). The lowest point, (22, 34), is the bend.
    r.polygon({{12, 24}, {18, 18}, {22, 24}, {34, 12}, {38, 18}, {22, 34}})
        .fill(kWhite)
        .outline(Color{30, 90, 40}, 1.5f);
    return r;
}

// A veil over a material still to be picked: dark glass with a question mark.
Recipe materialCover() {
    Recipe r(96, 96);
    // An alpha of 190 out of 255 covers about three quarters, so whatever lies beneath stays
    // faintly visible.
    r.roundedBox({2, 2, 92, 92}, 18)
        .fill(Color{30, 20, 50, 190})
        .outline(Color{200, 180, 255, 150}, 2);
    r.text("?", {48, 48}, 50, true).fill(Color{240, 230, 255});
    return r;
}

// What lies over the fuse button while the pet cannot be fused: a plain grey plate.
Recipe notEligible() {
    Recipe r(128, 48);
    r.roundedBox({2, 2, 124, 44}, 16)
        .fill(Paint::vertical({170, 166, 176}, {130, 126, 138}))
        .outline(Color{90, 86, 100}, 3);
    // The slice keeps a border of 20 on each side unstretched. The rounded corners end 2 + 16 = 18
    // from the edge and so fit inside it; a larger radius would need a wider border. The 88 by 8
    // middle is what stretches.
    return r.slice({20, 20, 20, 20});
}

// A soul box: a cream tile; once picked, ringed in the colour of its material's turn with
// the turn's number on a badge.
Recipe soulBoxPicture(int material) {
    static const Color kTurns[] = {
        {90, 190, 250}, {120, 220, 120}, {250, 190, 70}, {240, 110, 150}};
    Recipe r(112, 112);
    r.roundedBox({4, 6, 104, 104}, 20).fill(kShadow).soft(4);
    r.roundedBox({4, 4, 104, 104}, 20)
        .fill(Paint::vertical({255, 250, 236}, {238, 224, 196}))
        .outline(Color{190, 160, 120}, 3);
    // Material 0 stands for a box not picked and keeps the plain tile. For the others the turn is
    // counted from 1: material 3 takes kTurns[2] and shows "3" on its badge. The table has four
    // colours, so 4 is the highest value allowed here.
    if (material > 0) {
        const Color turn = kTurns[material - 1];
        r.roundedBox({4, 4, 104, 104}, 20).hollow(9).fill(turn);
        r.circle({95, 17}, 13).fill(turn).outline(kWhite, 2);
        r.text(std::to_string(material), {95, 17}, 16, true).fill(kWhite);
    }
    return r;
}

}  // namespace

std::string gradeBox(const std::string& grade) {
    return std::string("info/pet/box/") + grade;
}

// Gives "info/pet/soul_box/3" for 3. Zero and negative numbers give the plain key without a
// suffix.
std::string soulBox(int material) {
    return material > 0 ? "info/pet/soul_box/" + std::to_string(material) : "info/pet/soul_box";
}

// Has to run before the pictures are asked for by key. The recipes are built anew on each call
// from constants, so repeating it changes nothing in what they describe.
void definePetPortraits() {
    using engine::Painter;
    Painter::define(kFalcon, falcon());
    Painter::define(kHound, hound());
    Painter::define(kTurtle, turtle());
    Painter::define(kTalos, talos());
    Painter::define(kQuelzacoatl, quelzacoatl());
    Painter::define(kKaizer, kaizer());
    Painter::define(kAuraRed, aura(Color{236, 70, 70}));
    Painter::define(kAuraYellow, aura(Color{250, 200, 60}));
    Painter::define(kAuraPurple, aura(Color{170, 90, 230}));
    // The same string forms the key and selects the colours, so a box cannot end up under another
    // grade's key. Another grade needs an entry in this list and colours in gradeColors().
    for (const char* grade : {"2", "3", "4", "5"}) Painter::define(gradeBox(grade), box(grade));
    Painter::define(kBoxBlank, boxBlank());
    Painter::define(kBlank, blankPicture());
    Painter::define(kSlot, slot(false));
    Painter::define(kSlotEmpty, slot(true));
    Painter::define(kEquipMark, equipMark());
    Painter::define(kMaterialCover, materialCover());
    Painter::define(kNotEligible, notEligible());
    // Starts at 0 to include the box not picked and ends at 4, the number of turn colours. Passing
    // one number to both functions keeps the key and the picture in step.
    for (int material = 0; material <= 4; ++material) {
        Painter::define(soulBox(material), soulBoxPicture(material));
    }
}

}  // namespace pet_portraits
