/*
 * Paints a picture for each row of a table of boss parts and registers it with the painter under
 * "monster/" plus the row's id. A row names a shape, a pixel size, two colours and the face
 * details; partOf opens a recipe of that size and passes it to the one function that draws the
 * shape. Those functions place nearly everything as fractions of the width and height, so one
 * drawing serves parts of different sizes. Each drawing is built from back to front, so the order
 * of its statements decides what covers what.
 */
#include "battle/actors/boss_part_pictures.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "battle/actors/field_paint.hpp"
#include "battle/actors/piece_paint.hpp"
#include "engine/render/painter.hpp"

namespace {

using engine::Color;
using engine::kWhite;
using engine::Paint;
using engine::Recipe;
using engine::Rect;
using engine::Vec2;

// The kinds of drawing a part can have. partOf maps each value to its function; a value added here
// without a case there would give a picture with nothing drawn on it.
enum class Shape { Mass, Flower, Head, Fist, Root, Tail, Blade, Club, Wing, Claw, Leg };

struct PartLook {
    // Completes the painter key, so it has to be unique: a later row with the same id would be
    // skipped as already defined.
    const char* id;
    Shape shape;
    int width;  // pixels: a hundred to a world unit, the part's size on the field
    int height;
    // The main fill. The gradients and most outlines are derived from it through skin and dark, so
    // changing it recolours the whole part.
    Color body;
    Color accent;
    // Masses, flowers and heads read this count; the other shapes ignore it, and a root paints one
    // eye although its row says 0.
    int eyes;  // 0, 1 (a cyclop's) or 2
    // Read by masses and heads alone; the horns take the accent colour.
    bool horns;
};

// Base colours that tie the parts of one boss together: a part uses its boss's colour as body or
// as accent, sometimes through shade().
constexpr Color kRaflesia{196, 66, 70};
constexpr Color kNessie{78, 120, 160};
constexpr Color kBasilisk{215, 167, 121};
constexpr Color kYeti{232, 240, 248};
constexpr Color kTerror{92, 80, 112};
constexpr Color kCyclop{150, 112, 104};
constexpr Color kBlaze{200, 70, 56};
constexpr Color kBolt{214, 190, 80};
constexpr Color kGaia{90, 160, 96};
constexpr Color kLevi{70, 110, 180};

const std::vector<PartLook>& partLooks() {
    // Built on the first call and kept for the rest of the run, so references to the rows stay
    // valid. The values of a row follow the field order of PartLook: id, shape, width, height,
    // body, accent, eyes, horns.
    static const std::vector<PartLook> kLooks = {
        {"raflesiaFlower", Shape::Flower, 160, 140, kRaflesia, {250, 214, 100}, 2, false},
        {"raflesiaBody", Shape::Mass, 120, 70, {96, 150, 84}, {150, 200, 110}, 0, false},
        {"raflesiaRoot", Shape::Root, 80, 80, {120, 100, 70}, {96, 150, 84}, 0, false},
        {"nessieBody", Shape::Mass, 160, 150, kNessie, {170, 206, 220}, 2, true},
        {"nessieHand", Shape::Fist, 80, 80, kNessie, {170, 206, 220}, 0, false},
        {"nessieTail", Shape::Tail, 90, 70, kNessie, {170, 206, 220}, 0, false},
        {"basiliskHead", Shape::Head, 140, 130, kBasilisk, {140, 90, 60}, 2, false},
        {"basiliskSickle", Shape::Blade, 90, 90, {190, 190, 200}, kBasilisk, 0, false},
        {"basiliskTail", Shape::Tail, 110, 60, kBasilisk, {140, 90, 60}, 0, false},
        {"yetiBody", Shape::Mass, 160, 140, kYeti, {170, 190, 214}, 0, false},
        {"yetiHead", Shape::Head, 90, 80, kYeti, {120, 150, 190}, 2, true},
        {"yetiHand", Shape::Fist, 80, 80, kYeti, {170, 190, 214}, 0, false},
        {"yetiWood", Shape::Club, 50, 120, {136, 102, 80}, {96, 70, 54}, 0, false},
        {"terrorHead", Shape::Head, 120, 110, kTerror, {250, 90, 90}, 2, true},
        {"terrorBody", Shape::Mass, 140, 100, shade(kTerror, -0.3f), {140, 120, 170}, 0, false},
        {"terrorHand", Shape::Claw, 80, 80, {214, 206, 190}, kTerror, 0, false},
        {"cyclopBody", Shape::Mass, 170, 160, kCyclop, {220, 180, 150}, 1, true},
        {"cyclopHand", Shape::Fist, 80, 80, kCyclop, {220, 180, 150}, 0, false},
        {"cyclopLeg", Shape::Leg, 60, 60, kCyclop, {110, 80, 70}, 0, false},
        {"blazeHead", Shape::Head, 100, 90, kBlaze, {255, 200, 90}, 2, true},
        {"blazeBody", Shape::Mass, 140, 120, kBlaze, {255, 190, 110}, 0, false},
        {"blazeWing", Shape::Wing, 100, 110, kBlaze, {255, 160, 80}, 0, false},
        {"blazeClaw", Shape::Claw, 60, 60, shade(kBlaze, -0.2f), {255, 220, 160}, 0, false},
        {"boltHead", Shape::Head, 100, 90, kBolt, {120, 150, 255}, 2, true},
        {"boltBody", Shape::Mass, 140, 120, kBolt, {250, 246, 200}, 0, false},
        {"boltWing", Shape::Wing, 100, 110, kBolt, {120, 150, 255}, 0, false},
        {"boltClaw", Shape::Claw, 60, 60, shade(kBolt, -0.2f), {250, 246, 200}, 0, false},
        {"gaiaHead", Shape::Head, 100, 90, kGaia, {230, 240, 120}, 2, true},
        {"gaiaBody", Shape::Mass, 140, 120, kGaia, {200, 230, 150}, 0, false},
        {"gaiaWing", Shape::Wing, 100, 110, kGaia, {170, 220, 110}, 0, false},
        {"gaiaClaw", Shape::Claw, 60, 60, shade(kGaia, -0.2f), {230, 240, 190}, 0, false},
        {"leviHead", Shape::Head, 100, 90, kLevi, {170, 230, 250}, 2, true},
        {"leviBody", Shape::Mass, 140, 120, kLevi, {190, 220, 240}, 0, false},
        {"leviWing", Shape::Wing, 100, 110, kLevi, {110, 200, 220}, 0, false},
        {"leviClaw", Shape::Claw, 60, 60, shade(kLevi, -0.2f), {200, 230, 250}, 0, false},
    };
    return kLooks;
}

// The outline tone: deriving it from the fill keeps the edges matched to any body or accent
// colour.
Color dark(Color c) {
    return shade(c, -0.5f);
}
// A radial gradient from a lighter to a slightly darker tone, centred left of and above the
// middle, so that parts look lit from the same side.
Paint skin(Color c) {
    return Paint::radial(shade(c, 0.3f), shade(c, -0.1f), {0.4f, 0.3f});
}

// Draws the face's eyes around cx, or nothing when the count is neither 1 nor 2. A single eye is
// 1.8 times `size`; a pair sits 1.6 sizes to each side. For nessieBody (160 by 150) the size is
// 10.5, so the pair lies at x 63.2 and 96.8.
void eyes(Recipe& r, const PartLook& p, float cx, float y, float size) {
    if (p.eyes == 1) {
        paintEye(r, {cx, y}, size * 1.8f, {0, 0.15f});
    } else if (p.eyes == 2) {
        paintEye(r, {cx - size * 1.6f, y}, size, {0.15f, 0.2f});
        paintEye(r, {cx + size * 1.6f, y}, size, {-0.15f, 0.2f});
    }
}

// Draws a mirrored pair of triangles whose distance from the centre grows with `span`. With w 160,
// top 15 and span 80 (nessieBody) the tips are at x 20 and 140, y 7. Callers draw the horns before
// the body, which then covers their roots.
void horns(Recipe& r, float w, float top, float span, Color c) {
    const float cx = w / 2;
    // The sign mirrors one set of points about the centre line, so both horns change together.
    for (float s : {-1.0f, 1.0f}) {
        r.polygon({{cx + s * span * 0.35f, top + span * 0.35f},
                   {cx + s * span * 0.75f, top - span * 0.1f},
                   {cx + s * span * 0.55f, top + span * 0.45f}})
            .fill(Paint::vertical(kWhite, c))
            .outline(dark(c), 2);
    }
}

void mass(Recipe& r, const PartLook& p, float w, float h) {
    paintShadow(r, {w / 2, h - 5}, w * 0.4f);
    if (p.horns) horns(r, w, h * 0.1f, w * 0.5f, p.accent);
    r.roundedBox({w * 0.06f, h * 0.12f, w * 0.88f, h * 0.82f}, h * 0.3f)
        .fill(skin(p.body))
        .outline(dark(p.body), 3);
    r.ellipse({w / 2, h * 0.66f}, {w * 0.28f, h * 0.22f}).fill(p.accent.withAlpha(210));
    // Three thin stripes at 0.56, 0.65 and 0.74 of the height, all inside the belly ellipse, which
    // reaches from 0.44 to 0.88.
    for (int i = 0; i < 3; ++i) {
        const float y = h * (0.56f + 0.09f * static_cast<float>(i));
        r.box({w * 0.36f, y, w * 0.28f, 2}).fill(shade(p.accent, -0.3f));
    }
    eyes(r, p, w / 2, h * 0.34f, h * 0.07f);
    // The mouth comes only with eyes: a body whose boss has a separate head part stays faceless.
    if (p.eyes > 0) r.roundedBox({w * 0.4f, h * 0.46f, w * 0.2f, 4}, 2).fill(dark(p.body));
    r.highlight({w * 0.15f, h * 0.16f, w * 0.7f, h * 0.16f}, 10, 60);
}

void flower(Recipe& r, const PartLook& p, float w, float h) {
    const Vec2 c{w / 2, h / 2};
    for (int i = 0; i < 5; ++i) {
        // Petals stand 72 degrees apart, converted to radians. As y grows downwards, subtracting
        // the cosine puts petal 0 straight up and the next ones clockwise: at 160 by 140 petal 0
        // is centred at (80, 30.8) and petal 1 near (122.6, 57.9).
        const float a = static_cast<float>(i) * 72 * 3.14159f / 180;
        const Vec2 at{c.x + std::sin(a) * w * 0.28f, c.y - std::cos(a) * h * 0.28f};
        r.ellipse(at, {w * 0.2f, h * 0.2f}).fill(skin(p.body)).outline(dark(p.body), 3);
        r.circle(at, w * 0.04f).fill(kWhite.withAlpha(200));
    }
    // Drawn after the petals to cover their inner ends. It is a circle sized by the width alone,
    // so the mouth below is measured in widths too and stays inside it whatever the height.
    r.circle(c, w * 0.2f)
        .fill(Paint::radial(shade(p.accent, 0.3f), p.accent))
        .outline(dark(p.accent), 3);
    eyes(r, p, c.x, c.y - 2, w * 0.045f);
    r.ellipse({c.x, c.y + w * 0.1f}, {w * 0.06f, w * 0.03f}).fill(kInk);
}

void head(Recipe& r, const PartLook& p, float w, float h) {
    if (p.horns) horns(r, w, h * 0.05f, w * 0.7f, p.accent);
    r.ellipse({w / 2, h * 0.55f}, {w * 0.44f, h * 0.4f})
        .fill(skin(p.body))
        .outline(dark(p.body), 3);
    // The muzzle lies over the lower part of the face; the nostrils and fangs that follow are
    // placed on it.
    r.ellipse({w / 2, h * 0.75f}, {w * 0.26f, h * 0.15f})
        .fill(shade(p.body, 0.25f))
        .outline(dark(p.body), 2);
    r.circle({w * 0.43f, h * 0.72f}, 2.5f).fill(kInk);
    r.circle({w * 0.57f, h * 0.72f}, 2.5f).fill(kInk);
    // Two fangs mirrored about the centre, pointing down from 0.84 to 0.95 of the height.
    for (float s : {-1.0f, 1.0f}) {
        r.polygon({{w / 2 + s * w * 0.12f, h * 0.84f},
                   {w / 2 + s * w * 0.08f, h * 0.95f},
                   {w / 2 + s * w * 0.05f, h * 0.84f}})
            .fill(kWhite);
    }
    eyes(r, p, w / 2, h * 0.45f, h * 0.08f);
    // A faint, soft accent glow at the eyes' height, added after them so that it tints the eyes as
    // well as the face.
    r.ellipse({w / 2, h * 0.45f}, {w * 0.3f, h * 0.1f}).fill(p.accent.withAlpha(60)).soft(6);
}

void fist(Recipe& r, const PartLook& p, float w, float h) {
    paintShadow(r, {w / 2, h - 5}, w * 0.38f);
    r.roundedBox({w * 0.12f, h * 0.16f, w * 0.76f, h * 0.68f}, w * 0.25f)
        .fill(skin(p.body))
        .outline(dark(p.body), 3);
    // Finger centres at 0.28, 0.5 and 0.72 of the width, each 0.18 wide, which leaves a gap of
    // 0.04 between neighbours. On an 80 pixel fist they are at x 22.4, 40 and 57.6.
    for (int i = 0; i < 3; ++i) {
        const float x = w * (0.28f + 0.22f * static_cast<float>(i));
        r.roundedBox({x - w * 0.09f, h * 0.1f, w * 0.18f, h * 0.3f}, w * 0.08f)
            .fill(shade(p.body, 0.15f))
            .outline(dark(p.body), 2);
    }
    r.ellipse({w * 0.5f, h * 0.62f}, {w * 0.2f, h * 0.1f}).fill(p.accent.withAlpha(200));
}

void root(Recipe& r, const PartLook& p, float w, float h) {
    // The points run up the left side to the tip and back down the right; the outline follows this
    // order, so a new point belongs between its neighbours.
    r.polygon({{w * 0.3f, h * 0.95f},
               {w * 0.2f, h * 0.6f},
               {w * 0.35f, h * 0.3f},
               {w * 0.6f, h * 0.1f},
               {w * 0.85f, h * 0.2f},
               {w * 0.7f, h * 0.3f},
               {w * 0.55f, h * 0.45f},
               {w * 0.55f, h * 0.7f},
               {w * 0.7f, h * 0.95f}})
        .fill(Paint::horizontal(shade(p.body, 0.2f), p.body))
        .outline(dark(p.body), 3);
    r.ellipse({w * 0.72f, h * 0.18f}, {w * 0.14f, h * 0.1f})
        .fill(p.accent)
        .outline(dark(p.accent), 2);
    // Painted directly rather than through eyes(), so it does not depend on the row's count.
    paintEye(r, {w * 0.42f, h * 0.55f}, w * 0.08f);
}

void tail(Recipe& r, const PartLook& p, float w, float h) {
    r.polygon({{w * 0.02f, h * 0.5f},
               {w * 0.3f, h * 0.15f},
               {w * 0.7f, h * 0.25f},
               {w * 0.98f, h * 0.05f},
               {w * 0.8f, h * 0.6f},
               {w * 0.35f, h * 0.85f}})
        .fill(skin(p.body))
        .outline(dark(p.body), 3);
    // Each x is the left foot of a spike in fractions of the width; the tip is 0.05 and the right
    // foot 0.1 further on.
    for (float x : {0.3f, 0.5f, 0.7f}) {
        r.polygon({{w * x, h * 0.22f}, {w * (x + 0.05f), h * 0.02f}, {w * (x + 0.1f), h * 0.26f}})
            .fill(p.accent)
            .outline(dark(p.body), 1.5f);
    }
}

void blade(Recipe& r, const PartLook& p, float w, float h) {
    // The handle takes the accent and the blade the body colour, the reverse of what the names
    // suggest for a tail or head of the same boss. The blade is drawn second and hides the
    // handle's upper end.
    r.roundedBox({w * 0.44f, h * 0.35f, w * 0.12f, h * 0.6f}, 4)
        .fill(p.accent)
        .outline(dark(p.accent), 2);
    r.polygon({{w * 0.5f, h * 0.4f},
               {w * 0.1f, h * 0.3f},
               {w * 0.2f, h * 0.08f},
               {w * 0.55f, h * 0.05f},
               {w * 0.9f, h * 0.25f},
               {w * 0.95f, h * 0.55f},
               {w * 0.75f, h * 0.3f}})
        .fill(Paint::vertical(kWhite, p.body))
        .outline(dark(p.body), 2.5f);
}

void club(Recipe& r, const PartLook& p, float w, float h) {
    r.roundedBox({w * 0.3f, h * 0.35f, w * 0.4f, h * 0.62f}, w * 0.15f)
        .fill(Paint::horizontal(shade(p.body, 0.2f), p.body))
        .outline(dark(p.body), 2.5f);
    // The thick end overlaps the shaft between 0.35 and 0.45 of the height, 12 pixels on a 120
    // pixel club, so no gap shows where they join.
    r.roundedBox({w * 0.08f, h * 0.03f, w * 0.84f, h * 0.42f}, w * 0.35f)
        .fill(Paint::horizontal(shade(p.body, 0.25f), p.body))
        .outline(dark(p.body), 3);
    for (float y : {0.12f, 0.24f, 0.36f}) r.box({w * 0.2f, h * y, w * 0.6f, 2}).fill(p.accent);
    r.ellipse({w * 0.5f, h * 0.05f}, {w * 0.35f, h * 0.03f}).fill(kWhite);
}

void wing(Recipe& r, const PartLook& p, float w, float h) {
    // The lower edge zigzags between long tips and notches, which gives the wing its ragged
    // membrane.
    r.polygon({{w * 0.5f, h * 0.05f},
               {w * 0.95f, h * 0.2f},
               {w * 0.9f, h * 0.6f},
               {w * 0.72f, h * 0.5f},
               {w * 0.62f, h * 0.8f},
               {w * 0.45f, h * 0.62f},
               {w * 0.3f, h * 0.95f},
               {w * 0.15f, h * 0.6f},
               {w * 0.05f, h * 0.3f}})
        .fill(Paint::vertical(p.accent, p.body))
        .outline(dark(p.body), 3);
    // Ribs fan out from one point near the top as narrow triangles, only 0.03 of the width across
    // at their far end.
    for (float x : {0.3f, 0.5f, 0.72f}) {
        r.polygon({{w * 0.5f, h * 0.08f}, {w * x, h * 0.75f}, {w * (x + 0.03f), h * 0.74f}})
            .fill(dark(p.body));
    }
}

void claw(Recipe& r, const PartLook& p, float w, float h) {
    r.roundedBox({w * 0.15f, h * 0.1f, w * 0.7f, h * 0.5f}, w * 0.2f)
        .fill(skin(p.body))
        .outline(dark(p.body), 2.5f);
    // Nails start at 0.5 of the height while the paw reaches 0.6, so they overlap it and look
    // attached.
    for (float x : {0.25f, 0.5f, 0.75f}) {
        r.polygon({{w * (x - 0.1f), h * 0.5f}, {w * (x + 0.1f), h * 0.5f}, {w * x, h * 0.95f}})
            .fill(Paint::vertical(kWhite, p.accent))
            .outline(dark(p.body), 1.5f);
    }
}

void leg(Recipe& r, const PartLook& p, float w, float h) {
    paintShadow(r, {w / 2, h - 4}, w * 0.42f);
    r.roundedBox({w * 0.25f, h * 0.05f, w * 0.5f, h * 0.6f}, w * 0.15f)
        .fill(skin(p.body))
        .outline(dark(p.body), 2.5f);
    // The foot, a little darker than the shin, is drawn over the shin's lower end; the toenails
    // come last, at a height inside the foot.
    r.roundedBox({w * 0.1f, h * 0.55f, w * 0.8f, h * 0.35f}, w * 0.15f)
        .fill(skin(shade(p.body, -0.1f)))
        .outline(dark(p.body), 2.5f);
    for (float x : {0.25f, 0.5f, 0.75f}) r.circle({w * x, h * 0.82f}, w * 0.07f).fill(p.accent);
}

// The recipe is opened at the row's pixel size and the same numbers, as floats, are the w and h
// that every fraction in the drawing is taken of.
Recipe partOf(const PartLook& p) {
    Recipe r(p.width, p.height);
    const auto w = static_cast<float>(p.width);
    const auto h = static_cast<float>(p.height);
    switch (p.shape) {
        case Shape::Mass:
            mass(r, p, w, h);
            break;
        case Shape::Flower:
            flower(r, p, w, h);
            break;
        case Shape::Head:
            head(r, p, w, h);
            break;
        case Shape::Fist:
            fist(r, p, w, h);
            break;
        case Shape::Root:
            root(r, p, w, h);
            break;
        case Shape::Tail:
            tail(r, p, w, h);
            break;
        case Shape::Blade:
            blade(r, p, w, h);
            break;
        case Shape::Club:
            club(r, p, w, h);
            break;
        case Shape::Wing:
            wing(r, p, w, h);
            break;
        case Shape::Claw:
            claw(r, p, w, h);
            break;
        case Shape::Leg:
            leg(r, p, w, h);
            break;
    }
    return r;
}

}  // namespace

// Calling this again is harmless: a key that is already defined keeps its picture, and partOf runs
// only for keys that are not.
void defineBossPartPictures() {
    for (const PartLook& look : partLooks()) {
        const std::string key = std::string("monster/") + look.id;
        if (!engine::Painter::isDefined(key)) engine::Painter::define(key, partOf(look));
    }
}
