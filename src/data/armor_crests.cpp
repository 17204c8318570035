/*
 * Paints the headgear that shows an armor's family, in units of the helmet's radius with y growing
 * downward, so y -1 is the helmet's top. paintCrest looks the family up in crestOf, picks the
 * painter for the wanted layer and runs it with the family's palette. One call draws one layer, so
 * a full crest takes two calls, one before the helmet is painted and one after. The painters keep
 * no state and lay their shapes from back to front, so a later shape covers an earlier one. Pieces
 * worn on both sides are drawn once, on the right, and go through pair.
 */
#include "data/armor_crests.hpp"

#include "data/emblem_features.hpp"
#include "data/family_emblem.hpp"
#include "data/picture_path.hpp"

using engine::Color;
using engine::Paint;
using engine::Vec2;

namespace {

using Draw = void (*)(const PicturePen&, const Palette&);

// A piece drawn on the right and mirrored on the left.
template <Draw piece>
void pair(const PicturePen& pen, const Palette& p) {
    // The piece is a template argument, so pair<piece> is itself a plain Draw function and crestOf
    // can store it in a Crest. A piece that needs more than pen and palette has to be wrapped
    // first, as trimSideFin wraps sideFin.
    piece(pen, p);
    piece(pen.mirror(), p);
}

void plume(const PicturePen& pen, const Palette& p) {
    // The second pass lowers the feather and lays it over the first: with lift 0.22 the tip moves
    // from y -1.3 to -1.19 and the shade amounts fall from 0.35 and -0.2 to 0.13 and -0.42. Both
    // feathers end at the same foot, which the clasp painted after the loop covers.
    for (float lift : {0.0f, 0.22f}) {
        PicturePath feather({0, -1.0f});
        feather.cubicTo({0.0f, -1.9f + lift}, {0.9f, -2.0f + lift}, {1.3f, -1.3f + lift * 0.5f})
            .cubicTo({0.9f, -1.5f + lift}, {0.4f, -1.4f + lift}, {0.16f, -0.96f});
        pen.polygon(feather.points())
            .fill(Paint::vertical(shade(p.trim, 0.35f - lift), shade(p.trim, -0.2f - lift)))
            .outline(p.ink, pen.ink());
    }
    pen.box({0.06f, -1.02f}, 0.3f, 0.22f, 0.08f)
        .fill(Paint::vertical(shade(p.accent, 0.3f), shade(p.accent, -0.3f)))
        .outline(p.ink, pen.ink());
}

void pointedEar(const PicturePen& pen, const Palette& p) {
    pen.polygon({{0.3f, -0.8f}, {0.78f, -1.62f}, {0.86f, -0.6f}})
        .fill(Paint::vertical(p.base, p.dark))
        .outline(p.ink, pen.ink());
    pen.polygon({{0.44f, -0.8f}, {0.74f, -1.36f}, {0.76f, -0.72f}}).fill(p.accent);
}

void batWing(const PicturePen& pen, const Palette& p) {
    PicturePath wing({0.9f, -0.1f});
    wing.lineTo({1.55f, -0.55f})
        .lineTo({1.5f, 0.0f})
        .curveTo({1.35f, -0.05f}, {1.28f, 0.12f})
        .curveTo({1.12f, 0.0f}, {0.96f, 0.22f});
    pen.polygon(wing.points()).fill(Paint::vertical(p.base, p.dark)).outline(p.ink, pen.ink());
}

// A crown of rough stone blocks.
void stoneBlocks(const PicturePen& pen, const Palette& p) {
    // The numbers are left, top, width and height, while box wants a centre, hence center() below.
    // The outer blocks run from 0.34 to 0.88 on either side and the middle one from -0.32 to 0.32,
    // which leaves joints of 0.02; a new width has to keep these gaps.
    const engine::Rect blocks[] = {{-0.88f, -1.3f, 0.54f, 0.46f},
                                   {-0.32f, -1.56f, 0.64f, 0.56f},
                                   {0.34f, -1.3f, 0.54f, 0.46f}};
    for (const engine::Rect& b : blocks) {
        pen.box(b.center(), b.width, b.height, 0.08f)
            .fill(Paint::vertical(p.light, p.dark))
            .outline(p.ink, pen.ink());
    }
    pen.stroke({{-0.1f, -1.5f}, {0.02f, -1.3f}, {-0.04f, -1.1f}}, 0.06f, 0.03f).fill(p.dark);
    pen.stroke({{0.5f, -1.24f}, {0.6f, -1.06f}}, 0.05f, 0.03f).fill(p.dark);
    pen.circle({-0.72f, -1.24f}, 0.1f).fill(engine::Color{110, 170, 80});
}

void mushroomCap(const PicturePen& pen, const Palette& p) {
    // The second curve is the cap's underside. Its control point at -0.62 pulls the middle up to
    // -0.46, halfway between the control point and the ends at -0.3. The visor that paintHead
    // draws begins at about -0.15 in these units, so the cap leaves the eyes free although it is
    // painted over the helmet.
    PicturePath cap({-1.5f, -0.3f});
    cap.cubicTo({-1.56f, -1.86f}, {1.56f, -1.86f}, {1.5f, -0.3f})
        .curveTo({0, -0.62f}, {-1.5f, -0.3f});
    pen.polygon(cap.points()).fill(bodyFill(p)).outline(p.ink, pen.ink());
    pen.circle({-0.78f, -0.82f}, 0.24f).fill(p.trim);
    pen.circle({0.06f, -1.26f}, 0.3f).fill(p.trim);
    pen.circle({0.86f, -0.74f}, 0.22f).fill(p.trim);
    pen.circle({-0.3f, -0.66f}, 0.14f).fill(p.trim);
    paintGloss(pen, {-0.4f, -1.2f}, 0.46f, 0.14f, 120);
}

void cobraHood(const PicturePen& pen, const Palette& p) {
    // The hood reaches 1.42 to each side and is painted behind the helmet, which hides it out to
    // about 1, so a rim of some 0.4 stays visible. The spots are centred at 1.08 to lie on that
    // rim; moved inward they would vanish behind the helmet.
    pen.polygon(ovalPoints({0, -0.1f}, 1.42f, 1.2f, 0, 32))
        .fill(Paint::vertical(p.base, p.dark))
        .outline(p.ink, pen.ink());
    for (float side : {-1.0f, 1.0f}) {
        pen.ellipse({side * 1.08f, -0.2f}, 0.16f, 0.26f)
            .fill(p.trim)
            .outline(p.ink, pen.ink() * 0.7f);
    }
}

void snakeFangs(const PicturePen& pen, const Palette& p) {
    // The fangs hang across the visor's lower edge, which lies near 0.47 in these units, so they
    // belong to the layer painted after the visor.
    pen.polygon({{0.14f, 0.36f}, {0.3f, 0.36f}, {0.22f, 0.62f}})
        .fill(engine::kWhite)
        .outline(p.ink, pen.ink() * 0.6f);
}

// Takes the fin colour as an extra argument and so does not fit Draw; trimFinCrest supplies the
// palette's trim and gives crestOf a function it can store.
void finCrest(const PicturePen& pen, const Palette& p, Color fin) {
    PicturePath crest({-0.5f, -0.82f});
    crest.cubicTo({-0.4f, -1.5f}, {0.3f, -1.9f}, {0.9f, -1.72f})
        .curveTo({0.6f, -1.3f}, {0.62f, -0.7f});
    pen.polygon(crest.points())
        .fill(Paint::vertical(shade(fin, 0.25f), shade(fin, -0.25f)))
        .outline(p.ink, pen.ink());
    for (float t : {-0.2f, 0.12f, 0.42f}) {
        pen.stroke({{t, -0.9f}, {t + 0.2f, -1.45f - t * 0.2f}}, 0.06f, 0.03f)
            .fill(shade(fin, -0.35f));
    }
}

void sideFin(const PicturePen& pen, const Palette& p, Color fin) {
    pen.polygon({{0.9f, -0.1f}, {1.45f, -0.5f}, {1.34f, 0.2f}, {0.94f, 0.24f}})
        .fill(Paint::vertical(shade(fin, 0.25f), shade(fin, -0.25f)))
        .outline(p.ink, pen.ink());
}

void trimSideFin(const PicturePen& pen, const Palette& p) {
    sideFin(pen, p, p.trim);
}

void crabClaw(const PicturePen& pen, const Palette& p) {
    pen.stroke({{0.5f, -0.7f}, {0.78f, -1.1f}, {0.9f, -1.3f}}, 0.22f, 0.16f)
        .fill(p.dark)
        .outline(p.ink, pen.ink());
    pen.circle({0.94f, -1.4f}, 0.3f).fill(bodyFill(p)).outline(p.ink, pen.ink());
    pen.stroke({{0.78f, -1.54f}, {0.7f, -1.86f}, {0.82f, -2.06f}}, 0.26f, 0.04f)
        .fill(bodyFill(p))
        .outline(p.ink, pen.ink());
    pen.stroke({{1.1f, -1.56f}, {1.2f, -1.82f}, {1.12f, -1.98f}}, 0.22f, 0.04f)
        .fill(bodyFill(p))
        .outline(p.ink, pen.ink());
}

void ridgeSpikes(const PicturePen& pen, const Palette& p) {
    for (int i = 0; i < 3; ++i) {
        // Spreads three spikes at -125, -90 and -55 degrees, where -90 is straight up. The foot is
        // centred on the helmet's rim, the tip lies at 1.5 radii, and side is the foot's direction
        // turned by 90 degrees and shortened to 0.22. For i = 1 the corners are (-0.22, -1), (0,
        // -1.5) and (0.22, -1).
        float a = -125.0f + 35.0f * static_cast<float>(i);
        Vec2 base{1.0f * std::cos(a * engine::kDegToRad), 1.0f * std::sin(a * engine::kDegToRad)};
        Vec2 tip = base * 1.5f;
        Vec2 side{-base.y * 0.22f, base.x * 0.22f};
        pen.polygon({base - side, tip, base + side})
            .fill(Paint::vertical(shade(p.trim, 0.2f), shade(p.trim, -0.3f)))
            .outline(p.ink, pen.ink());
    }
}

void knob(const PicturePen& pen, const Palette& p) {
    pen.stroke({{0.32f, -0.86f}, {0.42f, -1.22f}}, 0.12f, 0.1f).fill(p.dark);
    pen.circle({0.43f, -1.26f}, 0.12f).fill(p.trim).outline(p.ink, pen.ink());
}

void dragonHorn(const PicturePen& pen, const Palette& p) {
    PicturePath horn({0.36f, -0.8f});
    horn.curveTo({0.62f, -1.3f}, {1.08f, -1.5f});
    pen.stroke(horn.points(), 0.3f, 0.02f)
        .fill(Paint::vertical(shade(p.trim, 0.3f), shade(p.trim, -0.3f)))
        .outline(p.ink, pen.ink());
}

void boltHorn(const PicturePen& pen, const Palette& p) {
    std::vector<Vec2> bolt{{0.4f, -0.8f},  {0.62f, -1.22f}, {0.5f, -1.22f}, {0.86f, -1.72f},
                           {0.78f, -1.3f}, {0.9f, -1.3f},   {0.62f, -0.76f}};
    pen.polygon(bolt)
        .fill(Paint::vertical(shade(p.base, 0.4f), p.base))
        .outline(p.trim, pen.ink() * 1.3f);
}

void wormBands(const PicturePen& pen, const Palette& p) {
    for (float y : {-0.72f, -0.36f}) {
        // The strip is far wider than the helmet and is cut to a unit circle, so its ends follow
        // the helmet's outline at either height: the band at -0.72 reaches about 0.69 to each
        // side, the one at -0.36 about 0.93. The second argument has to stay convex for the clip.
        std::vector<Vec2> band =
            clipToConvex({{-2, y - 0.09f}, {2, y - 0.09f}, {2, y + 0.09f}, {-2, y + 0.09f}},
                         ovalPoints({0, 0}, 1.0f, 1.0f, 0, 40));
        pen.polygon(band).fill(shade(p.trim, -0.1f));
    }
    pen.circle({0, -1.08f}, 0.24f).fill(bodyFill(p)).outline(p.ink, pen.ink());
    pen.circle({0.06f, -1.38f}, 0.17f).fill(bodyFill(p)).outline(p.ink, pen.ink());
}

void scorpionTail(const PicturePen& pen, const Palette& p) {
    const Vec2 segments[] = {{0.92f, 0.5f},  {1.12f, 0.1f},   {1.2f, -0.34f},
                             {1.06f, -0.8f}, {0.74f, -1.16f}, {0.32f, -1.3f}};
    // The circles shrink by 0.02 a step, from 0.26 at the first to 0.16 at the sixth, so the array
    // must run from the tail's root beside the helmet to its end above it. The sting is placed
    // against that last circle and has to move with it.
    float r = 0.26f;
    for (Vec2 c : segments) {
        pen.circle(c, r).fill(bodyFill(p)).outline(p.ink, pen.ink());
        r -= 0.02f;
    }
    pen.polygon({{0.2f, -1.44f}, {0.22f, -1.14f}, {-0.18f, -1.06f}})
        .fill(Paint::vertical(shade(p.trim, 0.2f), p.trim))
        .outline(p.ink, pen.ink());
}

void frill(const PicturePen& pen, const Palette& p) {
    for (int i = 0; i < 5; ++i) {
        // Five spikes stand 36 degrees apart, from -162 to -18, so the fan is symmetric about
        // straight up. Their feet lie at 0.8, inside the helmet's radius, where the helmet painted
        // afterwards hides them; the tips at 1.55 stay in view.
        float a = (-162.0f + 36.0f * static_cast<float>(i)) * engine::kDegToRad;
        Vec2 dir{std::cos(a), std::sin(a)};
        Vec2 side{-dir.y * 0.2f, dir.x * 0.2f};
        pen.polygon({dir * 0.8f - side, dir * 1.55f, dir * 0.8f + side})
            .fill(Paint::vertical(shade(p.trim, 0.35f), shade(p.trim, -0.25f)))
            .outline(p.ink, pen.ink());
    }
}

void whiskers(const PicturePen& pen, const Palette& p) {
    for (float y : {0.42f, 0.56f}) {
        pen.stroke({{0.5f, y}, {0.9f, y - 0.06f}, {1.22f, y - 0.16f}}, 0.06f, 0.02f).fill(p.ink);
    }
}

void sealNose(const PicturePen& pen, const Palette& p) {
    pen.ellipse({0, 0.5f}, 0.16f, 0.1f).fill(p.accent);
    // The nose sits on the middle line, so this painter mirrors the whiskers itself; sent through
    // pair, the nose would be painted twice.
    whiskers(pen, p);
    whiskers(pen.mirror(), p);
}

void roundEar(const PicturePen& pen, const Palette& p) {
    pen.circle({0.68f, -0.74f}, 0.32f).fill(bodyFill(p)).outline(p.ink, pen.ink());
    pen.circle({0.68f, -0.74f}, 0.16f).fill(p.trim);
}

void smallEar(const PicturePen& pen, const Palette& p) {
    pen.circle({0.74f, -0.66f}, 0.22f).fill(p.dark).outline(p.ink, pen.ink());
}

void yetiHorn(const PicturePen& pen, const Palette& p) {
    PicturePath horn({0.5f, -0.7f});
    horn.cubicTo({1.1f, -0.9f}, {1.4f, -1.3f}, {1.0f, -1.8f});
    pen.stroke(horn.points(), 0.36f, 0.04f)
        .fill(Paint::vertical(shade(p.trim, 0.2f), shade(p.trim, -0.3f)))
        .outline(p.ink, pen.ink());
}

void furTuft(const PicturePen& pen, const Palette& p) {
    pen.polygon(starPoints({0, -0.92f}, 7, 0.42f, 0.22f, -90))
        .fill(Paint::vertical(p.light, p.base))
        .outline(p.ink, pen.ink());
}

void bunnyEar(const PicturePen& pen, const Palette& p) {
    pen.polygon(ovalPoints({0.42f, -1.56f}, 0.26f, 0.78f, 10, 28))
        .fill(Paint::vertical(shade(p.trim, 0.1f), shade(p.trim, -0.1f)))
        .outline(p.ink, pen.ink());
    pen.polygon(ovalPoints({0.44f, -1.5f}, 0.12f, 0.56f, 10, 24)).fill(Color{255, 170, 190});
}

void goldHorn(const PicturePen& pen, const Palette& p) {
    pen.polygon({{-0.16f, -0.78f}, {0.16f, -0.78f}, {0.04f, -1.56f}})
        .fill(Paint::horizontal(shade(p.base, 0.4f), p.dark))
        .outline(p.ink, pen.ink());
    pen.polygon(starPoints({0, -0.72f}, 4, 0.2f, 0.1f, -90))
        .fill(p.accent)
        .outline(p.ink, pen.ink() * 0.6f);
}

void wisp(const PicturePen& pen, const Palette& p) {
    // The flame floats free of the helmet. Its top corner is 0.3 above this centre and its bottom
    // corner 0.16 below, which stretches the diamond upward. The glow fades to the same accent
    // colour at zero alpha, so it ends without a visible edge.
    Vec2 c{1.3f, -1.1f};
    pen.circle(c, 0.36f).fill(Paint::radial(p.accent.withAlpha(170), p.accent.withAlpha(0)));
    pen.polygon({{c.x, c.y - 0.3f},
                 {c.x + 0.16f, c.y + 0.04f},
                 {c.x, c.y + 0.16f},
                 {c.x - 0.16f, c.y + 0.04f}})
        .fill(Paint::vertical(engine::kWhite, p.accent));
}

void skullBadge(const PicturePen& pen, const Palette&) {
    // inner moves the origin to the forehead and makes 0.34 radii the emblem's unit, so the badge
    // reuses the family's emblem at a small size. paintEmblem takes no palette; the unnamed
    // parameter is there to fit Draw.
    paintEmblem(pen.inner({0, -0.86f}, 0.34f), Family::Skull);
}

void demonHorn(const PicturePen& pen, const Palette& p) {
    PicturePath horn({0.46f, -0.72f});
    horn.cubicTo({1.2f, -0.8f}, {1.5f, -1.4f}, {1.2f, -2.0f});
    pen.stroke(horn.points(), 0.4f, 0.03f)
        .fill(Paint::vertical(p.trim, shade(p.trim, -0.45f)))
        .outline(p.ink, pen.ink());
}

void leaf(const PicturePen& pen, Vec2 at, float angle, float size, Color green, Color ink) {
    pen.polygon(ovalPoints(at, size, size * 0.42f, angle, 24))
        .fill(Paint::vertical(shade(green, 0.3f), shade(green, -0.2f)))
        .outline(ink, pen.ink());
}

void leafCrest(const PicturePen& pen, const Palette& p, Color green) {
    // The side leaves tilt 35 degrees either way from -90, which is straight up, and the middle
    // one goes on last to lie in front of them. With size 0.56 it reaches 0.56 up and down from
    // its centre and about 0.24 sideways, so it spans y -2.01 to -0.89.
    leaf(pen, {-0.5f, -1.3f}, -125, 0.5f, green, p.ink);
    leaf(pen, {0.5f, -1.3f}, -55, 0.5f, green, p.ink);
    leaf(pen, {0, -1.45f}, -90, 0.56f, green, p.ink);
}

void minerLamp(const PicturePen& pen, const Palette& p) {
    pen.box({0, -0.8f}, 0.5f, 0.3f, 0.08f).fill(shade(p.trim, -0.2f)).outline(p.ink, pen.ink());
    pen.circle({0, -0.82f}, 0.42f)
        .fill(Paint::radial(Color{255, 250, 200, 160}, Color{255, 240, 120, 0}));
    pen.circle({0, -0.82f}, 0.16f)
        .fill(Paint::radial(engine::kWhite, Color{255, 220, 90}))
        .outline(p.ink, pen.ink() * 0.7f);
}

void cyclopHorn(const PicturePen& pen, const Palette& p) {
    pen.polygon({{-0.2f, -0.9f}, {0.2f, -0.9f}, {0.06f, -1.5f}})
        .fill(Paint::horizontal(shade(p.trim, 0.5f), shade(p.trim, -0.2f)))
        .outline(p.ink, pen.ink());
}

void witchHat(const PicturePen& pen, const Palette& p) {
    pen.ellipse({0, -0.8f}, 1.15f, 0.26f)
        .fill(Paint::vertical(shade(p.trim, 0.2f), shade(p.trim, -0.3f)))
        .outline(p.ink, pen.ink());
    PicturePath cone({-0.62f, -0.86f});
    cone.curveTo({-0.3f, -1.6f}, {0.1f, -2.1f})
        .curveTo({0.5f, -2.0f}, {0.64f, -1.82f})
        .curveTo({0.3f, -1.6f}, {0.62f, -0.86f});
    pen.polygon(cone.points())
        .fill(Paint::vertical(shade(p.trim, 0.25f), p.trim))
        .outline(p.ink, pen.ink());
    // The cone's sides are curved and the clip needs a convex shape, so a straight-sided trapezoid
    // takes the place of the lower cone. It cuts the strip to about 0.6 on each side at y -0.9 and
    // 0.5 at -1.12, which makes the hatband narrow upward with the hat.
    pen.polygon(clipToConvex({{-2, -1.12f}, {2, -1.12f}, {2, -0.9f}, {-2, -0.9f}},
                             {{-0.62f, -0.86f}, {-0.38f, -1.4f}, {0.38f, -1.4f}, {0.62f, -0.86f}}))
        .fill(p.base);
    pen.box({0, -1.0f}, 0.22f, 0.2f, 0.03f).fill(p.accent).hollow(pen.ink());
}

void pumpkinStem(const PicturePen& pen, const Palette& p) {
    pen.stroke({{0, -0.9f}, {0.05f, -1.2f}, {0.2f, -1.3f}}, 0.2f, 0.12f)
        .fill(Color{90, 140, 50})
        .outline(p.ink, pen.ink());
}

void golemGem(const PicturePen& pen, const Palette& p) {
    pen.polygon(starPoints({0, -0.72f}, 4, 0.2f, 0.09f, -90)).fill(p.accent);
}

void slimeBlob(const PicturePen& pen, const Palette& p) {
    PicturePath blob({-0.9f, -0.5f});
    blob.cubicTo({-0.9f, -1.1f}, {-0.4f, -1.2f}, {0.1f, -1.6f})
        .cubicTo({0.3f, -1.2f}, {0.9f, -1.1f}, {0.9f, -0.5f})
        .curveTo({0, -0.8f}, {-0.9f, -0.5f});
    pen.polygon(blob.points()).fill(bodyFill(p)).outline(p.ink, pen.ink());
    paintGloss(pen, {-0.3f, -0.96f}, 0.26f, 0.1f, 170);
}

void rafflesiaBloom(const PicturePen& pen, const Palette&) {
    paintEmblem(pen.inner({0.5f, -0.92f}, 0.42f), Family::Rafflesia);
}

void trimFinCrest(const PicturePen& pen, const Palette& p) {
    finCrest(pen, p, p.trim);
}

void nessieRidge(const PicturePen& pen, const Palette& p) {
    ridgeSpikes(pen, p);
    pair<knob>(pen, p);
}

void blazeCrest(const PicturePen& pen, const Palette& p) {
    paintEmblem(pen.inner({0, -1.25f}, 0.62f), Family::Blaze);
    pair<dragonHorn>(pen, p);
}

void gaiaCrest(const PicturePen& pen, const Palette& p) {
    leafCrest(pen, p, p.base);
    pair<dragonHorn>(pen, p);
}

void mandrakeLeaves(const PicturePen& pen, const Palette& p) {
    leafCrest(pen, p, p.trim);
}

// What a family wears behind and over the helmet; none for gear and for the souls' own monsters,
// which never make a whole armor.
struct Crest {
    Draw behind = nullptr;
    Draw over = nullptr;
};

// Maps a family to its painters, the one behind the helmet first. Fish and Leviathan share the
// same fins and differ by their palettes. A family without a case gets two null painters and so no
// crest.
Crest crestOf(Family family) {
    switch (family) {
        case Family::Knight:
            return {plume, nullptr};
        case Family::Slime:
            return {nullptr, slimeBlob};
        case Family::Bat:
            return {pair<pointedEar>, pair<batWing>};
        case Family::Golem:
            return {stoneBlocks, golemGem};
        case Family::Mushroom:
            return {nullptr, mushroomCap};
        case Family::Snake:
            return {cobraHood, pair<snakeFangs>};
        case Family::Rafflesia:
            return {nullptr, rafflesiaBloom};
        case Family::Fish:
            return {trimFinCrest, pair<trimSideFin>};
        case Family::Crab:
            return {pair<crabClaw>, nullptr};
        case Family::Nessie:
            return {nessieRidge, nullptr};
        case Family::Blaze:
            return {blazeCrest, nullptr};
        case Family::Bolt:
            return {pair<boltHorn>, nullptr};
        case Family::Worm:
            return {nullptr, wormBands};
        case Family::Scorpion:
            return {scorpionTail, nullptr};
        case Family::Basilisk:
            return {frill, nullptr};
        case Family::Seal:
            return {nullptr, sealNose};
        case Family::Polar:
            return {pair<roundEar>, nullptr};
        case Family::Yeti:
            return {pair<yetiHorn>, furTuft};
        case Family::Ancient:
            return {pair<bunnyEar>, goldHorn};
        case Family::Ghost:
            return {nullptr, pair<wisp>};
        case Family::Skull:
            return {nullptr, skullBadge};
        case Family::Terror:
            return {pair<demonHorn>, nullptr};
        case Family::Gaia:
            return {gaiaCrest, nullptr};
        case Family::Leviathan:
            return {trimFinCrest, pair<trimSideFin>};
        case Family::Mole:
            return {pair<smallEar>, minerLamp};
        case Family::Mandrake:
            return {nullptr, mandrakeLeaves};
        case Family::Cyclop:
            return {nullptr, cyclopHorn};
        case Family::Halloween:
            return {pumpkinStem, witchHat};
        default:
            return {};
    }
}

}  // namespace

void paintCrest(const PicturePen& pen, Family family, CrestLayer layer) {
    const Crest crest = crestOf(family);
    const Draw draw = layer == CrestLayer::BehindHelmet ? crest.behind : crest.over;
    // A null painter is a normal case: Knight, for instance, has nothing over the helmet, and the
    // call then ends without painting.
    if (draw) draw(pen, paletteOf(family));
}
