/*
 * Draws the brick pictures from a table that gives each id a motif and two colours. For a row
 * whose key has no picture yet, brickOf lays a block in the face colour and passes the recipe to
 * the painter of the motif, which adds its shapes on top; the barrel alone paints its own body in
 * place of the block. Shapes added later cover earlier ones, so the order of the calls inside a
 * painter is the order of its layers. Coordinates are pixels with y growing downwards, and shade()
 * gets positive amounts for lit parts and negative ones for edges and shadows.
 */
#include "battle/actors/location_brick_pictures.hpp"

#include <string>
#include <vector>

#include "battle/actors/field_paint.hpp"
#include "battle/actors/piece_paint.hpp"
#include "engine/render/painter.hpp"

namespace {

using engine::Color;
using engine::Paint;
using engine::Recipe;
using engine::Vec2;

// Only some shapes are measured from these two. Many coordinates are plain numbers, laid out
// around a middle of x = 33, so a new brick size would move some parts of a motif and not others.
constexpr float kW = kBrickW;
constexpr float kH = kBrickH;

// What is painted on a brick's face.
enum class Motif {
    Blades,      // a row of grass blades with a few tufts
    Balls,       // four round bushes, cacti or bubbles
    Planks,      // a crate of boards with nails
    Barrel,      // a round barrel with metal hoops
    Log,         // a lying log with its cut end
    Branch,      // a bare branch across the block
    Bamboo,      // upright segmented stems
    Stone,       // a cracked stone block
    Plate,       // a riveted metal plate
    Gem,         // a faceted gem set into the block
    Lotus,       // a flower with pointed petals on a leaf
    Pad,         // a round floating leaf
    Mound,       // a heap of sand or earth
    Cactus,      // an upright cactus with arms
    Cross,       // a grave cross
    Tomb,        // a rounded tombstone
    Snowman,     // two snowballs with a carrot nose
    Sign,        // a wooden sign on a post
    Stalagmite,  // pointed rock spires
    Mushroom,    // glowing mushroom caps
    Clam,        // a ribbed shell
    Seaweed,     // waving fronds
    Coral,       // branching coral
};

// One row of the table. Rows with the same motif run through the same painter and differ only in
// their colours, as "stoneForest" and "stoneFire" do.
struct BrickLook {
    // The picture's key without its "brick/" prefix; of two rows with the same id, the first would
    // win.
    const char* id;
    Motif motif;
    // Colours the block under the motif. The barrel, log, stone and lotus painters also use it for
    // parts of their own.
    Color face;
    // The motif's main colour; on a stone it is only the small patch at the upper left.
    Color accent;
};

// Built at the first call and kept until the program ends, so the reference stays valid.
const std::vector<BrickLook>& brickLooks() {
    static const std::vector<BrickLook> kLooks = {
        {"grassForest", Motif::Blades, {72, 132, 76}, {40, 96, 52}},
        {"rootForest", Motif::Branch, {110, 92, 70}, {86, 62, 44}},
        {"stoneForestSmall", Motif::Stone, {120, 132, 118}, {84, 140, 80}},
        {"stoneForest", Motif::Stone, {104, 116, 104}, {70, 128, 70}},
        {"gemForest", Motif::Gem, {96, 110, 96}, {90, 210, 120}},
        {"lotusLeaf", Motif::Pad, {96, 168, 104}, {64, 130, 76}},
        {"lotusFlower", Motif::Lotus, {96, 168, 104}, {236, 128, 150}},
        {"riverBox", Motif::Planks, {172, 146, 108}, {110, 92, 70}},
        {"riverBarrel", Motif::Barrel, {160, 120, 82}, {150, 170, 180}},
        {"riverStone", Motif::Stone, {150, 162, 170}, {110, 150, 170}},
        {"gemRiver", Motif::Gem, {132, 146, 158}, {90, 150, 240}},
        {"sandPile", Motif::Mound, {232, 204, 146}, {206, 170, 110}},
        {"cactusBall", Motif::Balls, {214, 186, 130}, {100, 160, 90}},
        {"branchDesert", Motif::Branch, {214, 186, 130}, {150, 110, 70}},
        {"cactusTree", Motif::Cactus, {222, 196, 140}, {96, 156, 86}},
        {"stoneWood", Motif::Log, {170, 140, 104}, {214, 186, 140}},
        {"stoneDesert", Motif::Stone, {204, 164, 110}, {170, 124, 80}},
        {"gemEarth", Motif::Gem, {176, 140, 100}, {230, 150, 60}},
        {"snowBall", Motif::Balls, {200, 220, 240}, {246, 250, 255}},
        {"snowSign", Motif::Sign, {210, 226, 242}, {170, 124, 82}},
        {"snowWood", Motif::Log, {150, 118, 90}, {236, 244, 252}},
        {"snowMan", Motif::Snowman, {176, 204, 232}, {250, 252, 255}},
        {"snowStone", Motif::Stone, {150, 176, 204}, {236, 244, 252}},
        {"gemSnow", Motif::Gem, {170, 196, 222}, {120, 200, 250}},
        {"graveyardGrass", Motif::Blades, {96, 116, 92}, {70, 88, 70}},
        {"graveyardGrassBall", Motif::Balls, {84, 100, 84}, {104, 128, 96}},
        {"graveyardBranch", Motif::Branch, {92, 96, 100}, {70, 60, 56}},
        {"graveyardCross", Motif::Cross, {90, 96, 102}, {170, 166, 160}},
        {"graveyardTomb", Motif::Tomb, {84, 90, 96}, {150, 150, 158}},
        {"gemGraveyard", Motif::Gem, {96, 100, 108}, {190, 150, 230}},
        {"caveMound", Motif::Mound, {120, 104, 98}, {150, 128, 116}},
        {"caveMushroom", Motif::Mushroom, {92, 82, 100}, {164, 118, 214}},
        {"caveBox", Motif::Planks, {142, 112, 88}, {96, 76, 64}},
        {"caveStalakmit", Motif::Stalagmite, {96, 86, 98}, {146, 132, 140}},
        {"caveStone", Motif::Stone, {116, 106, 114}, {86, 78, 86}},
        {"gemCave", Motif::Gem, {104, 94, 106}, {120, 210, 230}},
        {"stoneMetal", Motif::Plate, {170, 176, 186}, {120, 126, 136}},
        {"gemUltra", Motif::Gem, {150, 156, 168}, {236, 184, 64}},
        {"grassFire", Motif::Blades, {150, 64, 44}, {250, 150, 60}},
        {"woodenBoxFire", Motif::Planks, {132, 72, 52}, {250, 150, 60}},
        {"branchFire", Motif::Branch, {110, 54, 44}, {250, 130, 50}},
        {"stoneFire", Motif::Stone, {96, 60, 58}, {250, 120, 50}},
        {"gemFire", Motif::Gem, {90, 56, 54}, {255, 90, 60}},
        {"boltGrass", Motif::Blades, {150, 140, 70}, {250, 230, 100}},
        {"boltWood", Motif::Log, {110, 100, 90}, {230, 210, 110}},
        {"boltCactus", Motif::Cactus, {90, 88, 110}, {220, 200, 90}},
        {"boltStone", Motif::Stone, {96, 96, 120}, {250, 230, 100}},
        {"gemBolt", Motif::Gem, {88, 88, 110}, {255, 226, 70}},
        {"gaiaBamboo", Motif::Bamboo, {120, 170, 90}, {80, 140, 70}},
        {"gaiaBush", Motif::Balls, {84, 140, 80}, {110, 190, 100}},
        {"gaiaTree", Motif::Log, {120, 96, 64}, {110, 190, 100}},
        {"gaiaStone", Motif::Stone, {120, 128, 110}, {90, 170, 90}},
        {"gemGaia", Motif::Gem, {100, 120, 90}, {120, 240, 140}},
        {"leviSeaweed", Motif::Seaweed, {60, 100, 150}, {70, 160, 110}},
        {"leviBubble", Motif::Balls, {60, 100, 160}, {170, 230, 250}},
        {"leviClam", Motif::Clam, {70, 110, 160}, {220, 190, 200}},
        {"leviCorral", Motif::Coral, {60, 96, 150}, {240, 110, 100}},
        {"gemLevi", Motif::Gem, {56, 86, 136}, {90, 200, 250}},
    };
    return kLooks;
}

void blades(Recipe& r, Color accent) {
    for (int i = 0; i < 7; ++i) {
        // The blades stand at x = 6, 15 and so on up to 60. Each is 8 wide at the base, which
        // leaves a gap of 1, and i % 3 sets the tips at y = 1, 2, 3 in turn so that the row looks
        // uneven.
        const float x = 6 + static_cast<float>(i) * 9;
        r.polygon({{x - 4, 12}, {x + 1, static_cast<float>(1 + (i % 3))}, {x + 4, 12}})
            .fill(shade(accent, 0.35f));
    }
    for (Vec2 c : {Vec2{16, 24}, Vec2{40, 20}, Vec2{52, 28}, Vec2{28, 30}}) {
        r.ellipse(c, {4, 2.5f}).fill(accent);
    }
}

void balls(Recipe& r, Color accent) {
    // The circles overlap, as their centres lie closer than two radii of 11, so the list order is
    // also the depth: the one at (33, 28) comes last and stands in front. The highlight sits off
    // centre, towards the upper left.
    for (Vec2 c : {Vec2{18, 24}, Vec2{33, 18}, Vec2{48, 24}, Vec2{33, 28}}) {
        r.circle(c, 11)
            .fill(Paint::radial(shade(accent, 0.35f), accent, {0.35f, 0.3f}))
            .outline(shade(accent, -0.45f), 1.5f);
    }
}

void planks(Recipe& r, Color accent) {
    r.box({5, 5, kW - 10, 3}).fill(accent);
    r.box({5, kH - 11, kW - 10, 3}).fill(accent);
    // The brace runs from the lower left to the upper right and is drawn after the two rails, so
    // it lies over them. The nails come last to stay visible on its ends.
    r.polygon({{8, kH - 10}, {12, kH - 10}, {58, 8}, {54, 8}}).fill(shade(accent, 0.2f));
    for (Vec2 c : {Vec2{8, 8}, Vec2{58, 8}, Vec2{8, 30}, Vec2{58, 30}}) {
        r.circle(c, 2).fill(Color{90, 80, 80});
    }
}

void barrel(Recipe& r, Color face, Color accent) {
    // The dark shape goes first. The lighter body ends at 1 + kH - 5 = kH - 4, so the dark one
    // shows below it as a thick lower edge wherever kBrickBox reaches further down.
    r.roundedBox(kBrickBox, 18).fill(shade(face, -0.45f));
    r.roundedBox({2, 1, kW - 4, kH - 5}, 18)
        .fill(Paint::vertical(shade(face, 0.22f), shade(face, -0.15f)))
        .outline(shade(face, -0.5f), 2);
    for (float y : {9.0f, 18.0f, 27.0f}) r.box({6, y, kW - 12, 1.5f}).fill(shade(face, -0.3f));
    // The hoops run upright while the board lines run across, which makes the barrel lie on its
    // side. Drawn after the lines, the hoops cover them.
    for (float x : {14.0f, 48.0f}) {
        r.box({x, 2, 5, kH - 7}).fill(Paint::horizontal(accent, shade(accent, -0.35f)));
    }
}

void log(Recipe& r, Color face, Color accent) {
    r.roundedBox({10, 8, kW - 16, kH - 16}, 10)
        .fill(Paint::vertical(shade(face, 0.15f), shade(face, -0.25f)))
        .outline(shade(face, -0.5f), 2);
    // The cut end spans x = 6 to 20 and so hides the left edge of the trunk, which begins at 10.
    // The smaller ellipse inside it makes a ring.
    r.ellipse({13, kH / 2 - 1}, {7, 12}).fill(shade(face, 0.45f)).outline(shade(face, -0.4f), 2);
    r.ellipse({13, kH / 2 - 1}, {3, 6}).fill(shade(face, 0.2f));
    // A soft patch on the trunk's upper edge, from y = 5 to 13 where the trunk begins at 8. With a
    // white accent it reads as snow, with a green one as moss.
    r.ellipse({40, 9}, {14, 4}).fill(accent).soft(2);
}

void branch(Recipe& r, Color accent) {
    // The limb is the only part with an outline. Both twigs are drawn after it and begin on it, so
    // their fill hides the outline at the joints: the limb's upper edge is at y = 23 where x = 24,
    // the first twig's starting corner.
    r.polygon({{4, 28}, {60, 14}, {62, 19}, {6, 33}}).fill(accent).outline(shade(accent, -0.4f), 1);
    r.polygon({{24, 23}, {30, 8}, {33, 9}, {29, 22}}).fill(accent);
    r.polygon({{44, 18}, {52, 30}, {49, 32}, {42, 21}}).fill(accent);
}

void bamboo(Recipe& r, Color accent) {
    // Three stems 10 wide with gaps of 8 between them. The joint is a darker band at the same
    // height on each.
    for (float x : {12.0f, 30.0f, 48.0f}) {
        r.roundedBox({x, 4, 10, kH - 10}, 4)
            .fill(Paint::horizontal(shade(accent, 0.3f), accent))
            .outline(shade(accent, -0.45f), 1.5f);
        r.box({x, 18, 10, 2}).fill(shade(accent, -0.4f));
    }
}

void stone(Recipe& r, Color face, Color accent) {
    const Color crack = shade(face, -0.45f);
    // A crack is a closed thin polygon that goes down one side and back up the other. At y = 16
    // the first one reaches from x = 24 to 26, so moving a point means moving its partner too.
    r.polygon({{20, 6}, {24, 16}, {19, 24}, {21, 25}, {26, 16}, {23, 6}}).fill(crack);
    r.polygon({{46, 14}, {52, 22}, {48, 32}, {50, 33}, {54, 22}, {48, 14}}).fill(crack);
    r.ellipse({36, 26}, {5, 3}).fill(shade(face, -0.15f));
    // The accent is let through at alpha 200 with a soft edge, so the block still shows under the
    // patch.
    r.ellipse({12, 7}, {9, 4}).fill(accent.withAlpha(200)).soft(2);
}

void plate(Recipe& r, Color accent) {
    // Has an outline and no fill, so the block's face stays visible inside the frame. The four
    // rivets sit just within its corners.
    r.roundedBox({6, 5, kW - 12, kH - 15}, 3).outline(accent, 2);
    for (Vec2 c : {Vec2{10, 9}, Vec2{56, 9}, Vec2{10, 27}, Vec2{56, 27}}) {
        r.circle(c, 2.5f).fill(shade(accent, 0.4f)).outline(shade(accent, -0.4f), 1);
    }
}

void gem(Recipe& r, Color accent) {
    // The widest point is at y = 16, above the middle of the 4 to 34 height, which gives the gem
    // its long lower half.
    r.polygon({{33, 4}, {48, 16}, {33, 34}, {18, 16}})
        .fill(Paint::radial(shade(accent, 0.55f), accent, {0.4f, 0.3f}))
        .outline(shade(accent, -0.5f), 2);
    // Shares the top and bottom points with the outer shape but is half as wide, so its sides read
    // as the edges of facets. The alpha of 150 keeps the gradient below visible.
    r.polygon({{33, 4}, {40, 16}, {33, 34}, {26, 16}}).fill(shade(accent, 0.25f).withAlpha(150));
    r.circle({28, 12}, 2.5f).fill(engine::kWhite);
}

void lotus(Recipe& r, Color face, Color accent) {
    // The leaf has to come first, then the petals, then the yellow heart that covers the middle of
    // the petal bases.
    r.ellipse({33, 26}, {26, 9}).fill(shade(face, -0.15f)).outline(shade(face, -0.5f), 1.5f);
    for (float x : {-12.0f, -6.0f, 0.0f, 6.0f, 12.0f}) {
        // The tips spread by 1.2 times the offset, so outer petals lean outwards: for x = 12 the
        // base runs from 40 to 50 with its middle at 45, and the tip is at 47.4. The petal at 0 is
        // taller, with its tip at 4 instead of 7.
        r.polygon({{33 + x * 1.2f, x == 0 ? 4.0f : 7.0f}, {38 + x, 24}, {28 + x, 24}})
            .fill(Paint::vertical(shade(accent, 0.35f), accent))
            .outline(shade(accent, -0.4f), 1);
    }
    r.circle({33, 22}, 4).fill(Color{250, 220, 100});
}

void pad(Recipe& r, Color accent) {
    // The outline starts at the centre and goes round from (58, 12) to (10, 12), which leaves an
    // open wedge at the top as the leaf's notch. The dark sliver below is then drawn into that
    // notch.
    r.polygon({{33, 21}, {58, 12}, {60, 24}, {50, 33}, {20, 34}, {8, 24}, {10, 12}})
        .fill(Paint::radial(shade(accent, 0.3f), accent))
        .outline(shade(accent, -0.45f), 1.5f);
    r.polygon({{33, 21}, {34, 6}, {30, 6}}).fill(shade(accent, -0.3f));
}

void mound(Recipe& r, Color accent) {
    // The first and last points share y = 34, which gives the heap a flat foot. The dots that
    // follow are darker grains on its surface.
    r.polygon({{4, 34}, {14, 18}, {26, 10}, {40, 9}, {52, 17}, {62, 34}})
        .fill(Paint::vertical(shade(accent, 0.25f), accent))
        .outline(shade(accent, -0.4f), 1.5f);
    for (Vec2 c : {Vec2{22, 24}, Vec2{38, 18}, Vec2{46, 28}}) {
        r.circle(c, 2).fill(shade(accent, -0.3f));
    }
}

void cactus(Recipe& r, Color accent) {
    const Color dark = shade(accent, -0.45f);
    r.roundedBox({27, 3, 12, kH - 9}, 6)
        .fill(Paint::horizontal(shade(accent, 0.3f), accent))
        .outline(dark, 1.5f);
    r.roundedBox({14, 12, 8, 14}, 4).fill(accent).outline(dark, 1.5f);
    r.roundedBox({44, 8, 8, 14}, 4).fill(accent).outline(dark, 1.5f);
    // The two joints come last and have no outline, so they cover the edges between trunk and
    // arms. Each ends level with its arm: the left one at 22 + 4 = 26 like 12 + 14, the right one
    // at 18 + 4 = 22 like 8 + 14.
    r.box({18, 22, 10, 4}).fill(accent);
    r.box({38, 18, 10, 4}).fill(accent);
}

void cross(Recipe& r, Color accent) {
    const Color dark = shade(accent, -0.45f);
    r.box({29, 3, 8, kH - 9})
        .fill(Paint::horizontal(shade(accent, 0.2f), accent))
        .outline(dark, 1.5f);
    // Drawn after the upright, so the bar lies across it. Both are centred on x = 33: 18 + 30 / 2
    // and 29 + 8 / 2.
    r.box({18, 10, 30, 7}).fill(Paint::vertical(shade(accent, 0.2f), accent)).outline(dark, 1.5f);
}

void tomb(Recipe& r, Color accent) {
    const Color dark = shade(accent, -0.45f);
    r.roundedBox({16, 3, 34, kH - 8}, 14)
        .fill(Paint::vertical(shade(accent, 0.25f), accent))
        .outline(dark, 2);
    // Two dark strips stand in for an inscription. The ellipse after them is grass at the foot in
    // a fixed green, which does not follow the accent.
    r.box({24, 12, 18, 2}).fill(dark);
    r.box({24, 18, 18, 2}).fill(dark);
    r.ellipse({20, 32}, {8, 3}).fill(Color{92, 112, 80});
}

void snowman(Recipe& r, Color accent) {
    const Color dark = shade(accent, -0.4f);
    // The lower ball reaches up to y = 15 and the head down to 19, so they overlap by 4, and the
    // head, drawn second, is in front. The nose goes last and points right to x = 42, just past
    // the head's edge at 41.
    r.circle({33, 26}, 11).fill(Paint::radial(engine::kWhite, accent)).outline(dark, 1.5f);
    r.circle({33, 11}, 8).fill(Paint::radial(engine::kWhite, accent)).outline(dark, 1.5f);
    r.circle({30, 9}, 1.5f).fill(kInk);
    r.circle({36, 9}, 1.5f).fill(kInk);
    r.polygon({{33, 12}, {42, 14}, {33, 15}}).fill(Color{240, 140, 60});
}

void sign(Recipe& r, Color accent) {
    const Color dark = shade(accent, -0.45f);
    // The post begins at y = 16, behind the board that ends at 20, so it has to be drawn first for
    // the board to cover its top.
    r.box({30, 16, 6, kH - 21}).fill(dark);
    r.roundedBox({12, 4, 42, 16}, 3)
        .fill(Paint::vertical(shade(accent, 0.2f), accent))
        .outline(dark, 1.5f);
    r.box({18, 10, 30, 2}).fill(dark);
    // The white cap on the board's upper edge is the same whatever the accent.
    r.ellipse({33, 4}, {20, 3}).fill(engine::kWhite);
}

void stalagmite(Recipe& r, Color accent) {
    const Color dark = shade(accent, -0.45f);
    // The spires are drawn from left to right, each 4 over the foot of the one before it, and the
    // tips drop from y = 4 to 10 to 16.
    r.polygon({{8, 34}, {18, 4}, {28, 34}})
        .fill(Paint::horizontal(shade(accent, 0.25f), accent))
        .outline(dark, 1.5f);
    r.polygon({{24, 34}, {36, 10}, {46, 34}})
        .fill(Paint::horizontal(shade(accent, 0.2f), accent))
        .outline(dark, 1.5f);
    r.polygon({{42, 34}, {52, 16}, {60, 34}}).fill(accent).outline(dark, 1.5f);
}

void mushroom(Recipe& r, Color accent) {
    // All shapes are placed relative to c, so another mushroom needs only another centre.
    for (Vec2 c : {Vec2{20, 16}, Vec2{44, 12}}) {
        // The stem starts at the centre of the cap and goes first, which hides its top end under
        // the cap.
        r.roundedBox({c.x - 3, c.y, 6, 16}, 3).fill(Color{230, 220, 210});
        // The halo is 2 wider and 1 higher than the cap on each side, faint and soft, so a glow is
        // left showing around the cap that is drawn over it.
        r.ellipse(c, {13, 8}).fill(accent.withAlpha(110)).soft(5);
        r.ellipse(c, {11, 7})
            .fill(Paint::radial(shade(accent, 0.45f), accent))
            .outline(shade(accent, -0.45f), 1.5f);
        r.circle({c.x - 3, c.y - 2}, 2).fill(engine::kWhite);
    }
}

void clam(Recipe& r, Color accent) {
    const Color dark = shade(accent, -0.45f);
    r.polygon({{10, 30}, {14, 12}, {24, 5}, {42, 5}, {52, 12}, {56, 30}})
        .fill(Paint::vertical(shade(accent, 0.3f), accent))
        .outline(dark, 2);
    // The ribs are thin triangles that spread from one point, (33, 30), to a width of 1.5 at y =
    // 8. The white pearl comes last and covers the place where they meet.
    for (float x : {20.0f, 28.0f, 38.0f, 46.0f}) {
        r.polygon({{33, 30}, {x, 8}, {x + 1.5f, 8}}).fill(dark);
    }
    r.circle({33, 28}, 4).fill(engine::kWhite);
}

void seaweed(Recipe& r, Color accent) {
    for (float x : {14.0f, 30.0f, 46.0f}) {
        // The first four points go up the left side and the last four come down the right, each 6
        // to the right of its partner. For x = 14 the frond spans 10 to 16 at y = 22 and 16 to 22
        // at y = 12, which makes it wave at an even width.
        r.polygon({{x, 34},
                   {x - 4, 22},
                   {x + 2, 12},
                   {x - 2, 3},
                   {x + 4, 3},
                   {x + 8, 12},
                   {x + 2, 22},
                   {x + 6, 34}})
            .fill(Paint::vertical(shade(accent, 0.3f), accent))
            .outline(shade(accent, -0.45f), 1);
    }
}

void coral(Recipe& r, Color accent) {
    const Color dark = shade(accent, -0.4f);
    // One outline takes in the trunk and its three branches, so no inner edges show where they
    // join.
    r.polygon({{30, 34},
               {28, 18},
               {16, 8},
               {19, 6},
               {30, 14},
               {34, 3},
               {38, 4},
               {36, 16},
               {48, 6},
               {51, 9},
               {38, 22},
               {36, 34}})
        .fill(Paint::vertical(shade(accent, 0.3f), accent))
        .outline(dark, 1.5f);
    // Round knobs hide the blunt ends of the three branches and therefore come after the outline.
    for (Vec2 c : {Vec2{17, 7}, Vec2{36, 3}, Vec2{50, 7}}) r.circle(c, 3).fill(shade(accent, 0.4f));
}

Recipe brickOf(const BrickLook& look) {
    Recipe r(kBrickW, kBrickH);
    // True for the one motif that brings its own body. A block beneath the barrel would show at
    // its rounded corners.
    const bool framed = look.motif == Motif::Barrel;
    // The plate gets 3 instead of 8, the same figure as the corner radius of the frame that
    // plate() draws on it.
    if (!framed) paintBlock(r, look.face, look.motif == Motif::Plate ? 3.0f : 8.0f);
    // There is no default case, so a compiler with switch warnings can point out a motif without a
    // painter. Such a motif would otherwise come out as a bare block.
    switch (look.motif) {
        case Motif::Blades:
            blades(r, look.accent);
            break;
        case Motif::Balls:
            balls(r, look.accent);
            break;
        case Motif::Planks:
            planks(r, look.accent);
            break;
        case Motif::Barrel:
            barrel(r, look.face, look.accent);
            break;
        case Motif::Log:
            log(r, look.face, look.accent);
            break;
        case Motif::Branch:
            branch(r, look.accent);
            break;
        case Motif::Bamboo:
            bamboo(r, look.accent);
            break;
        case Motif::Stone:
            stone(r, look.face, look.accent);
            break;
        case Motif::Plate:
            plate(r, look.accent);
            break;
        case Motif::Gem:
            gem(r, look.accent);
            break;
        case Motif::Lotus:
            lotus(r, look.face, look.accent);
            break;
        case Motif::Pad:
            pad(r, look.accent);
            break;
        case Motif::Mound:
            mound(r, look.accent);
            break;
        case Motif::Cactus:
            cactus(r, look.accent);
            break;
        case Motif::Cross:
            cross(r, look.accent);
            break;
        case Motif::Tomb:
            tomb(r, look.accent);
            break;
        case Motif::Snowman:
            snowman(r, look.accent);
            break;
        case Motif::Sign:
            sign(r, look.accent);
            break;
        case Motif::Stalagmite:
            stalagmite(r, look.accent);
            break;
        case Motif::Mushroom:
            mushroom(r, look.accent);
            break;
        case Motif::Clam:
            clam(r, look.accent);
            break;
        case Motif::Seaweed:
            seaweed(r, look.accent);
            break;
        case Motif::Coral:
            coral(r, look.accent);
            break;
    }
    return r;
}

}  // namespace

void defineLocationBrickPictures() {
    for (const BrickLook& look : brickLooks()) {
        const std::string key = std::string("brick/") + look.id;
        // Testing first saves building the recipe on later calls, and a picture already defined
        // under the key, such as "brick/gemForest", stays in place.
        if (!engine::Painter::isDefined(key)) engine::Painter::define(key, brickOf(look));
    }
}
