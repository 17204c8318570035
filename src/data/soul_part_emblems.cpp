/*
 * Draws parts of monsters as emblems, each function layering filled shapes from back to front into
 * the pen it is given. The order of the calls is therefore the depth: limbs, horns and handles
 * come before the shapes that hide their ends, and eyes, glints and sparkles come late.
 * Coordinates are pen units with y growing downwards. Most colours come from the palette, while
 * bone, steel, bark and wood keep fixed tones. The functions share no changing state and do not
 * depend on each other.
 */
#include "data/soul_part_emblems.hpp"

#include <cmath>

#include "data/emblem_features.hpp"
#include "data/picture_path.hpp"

using engine::Color;
using engine::Paint;
using engine::Vec2;

namespace {

// Bone and steel look the same in each family, so talons, tusks and blades do not take on the
// monster's palette.
const Color kBone{252, 246, 228};
const Color kSteel{226, 232, 240};

}  // namespace

// Works upwards from the wrist: the palm covers the top of the wrist, the knuckles cover the
// palm's upper edge, and the thumb lies across the fingers.
void paintFistPart(const PicturePen& pen, const Palette& p) {
    pen.box({0, 0.62f}, 0.7f, 0.4f, 0.1f)
        .fill(Paint::vertical(p.base, p.dark))
        .outline(p.ink, pen.ink());
    pen.box({0, 0.1f}, 1.2f, 0.9f, 0.3f).fill(bodyFill(p)).outline(p.ink, pen.ink());
    for (int i = 0; i < 4; ++i) {
        // Knuckles stand at -0.42, -0.14, 0.14 and 0.42. Their radius of 0.17 is more than half
        // the step of 0.28, so neighbours overlap without gaps. The crease drawn 0.14 to the right
        // falls midway to the next knuckle.
        float x = -0.42f + 0.28f * static_cast<float>(i);
        pen.circle({x, -0.3f}, 0.17f).fill(bodyFill(p)).outline(p.ink, pen.ink());
        pen.stroke({{x + 0.14f, -0.2f}, {x + 0.14f, 0.08f}}, 0.04f, 0.04f).fill(p.dark);
    }
    pen.polygon(ovalPoints({-0.12f, 0.2f}, 0.46f, 0.17f, -12, 24))
        .fill(Paint::vertical(p.light, p.base))
        .outline(p.ink, pen.ink());
    pen.stroke({{0.3f, 0.34f}, {0.4f, 0.46f}}, 0.04f, 0.02f).fill(p.dark);
    paintSparkle(pen, {0.64f, -0.56f}, 0.16f, p.accent);
}

void paintRootPart(const PicturePen& pen, const Palette& p) {
    const Color bark{140, 92, 52};
    // Each root is a line of its own length, drawn 0.2 wide at the first point and 0.03 at the
    // last, so the points must run from the bud to the tip. The first three start high enough for
    // the bud, painted later, to cover their blunt ends.
    for (const auto& line : std::vector<std::vector<Vec2>>{
             {{0, -0.2f}, {-0.08f, 0.2f}, {0.06f, 0.56f}, {-0.04f, 0.92f}},
             {{-0.04f, -0.1f}, {-0.4f, 0.12f}, {-0.5f, 0.5f}, {-0.72f, 0.66f}},
             {{0.04f, -0.1f}, {0.38f, 0.06f}, {0.5f, 0.4f}, {0.76f, 0.56f}},
             {{-0.06f, 0.3f}, {-0.28f, 0.6f}, {-0.26f, 0.84f}},
             {{0.04f, 0.36f}, {0.3f, 0.66f}, {0.34f, 0.86f}}}) {
        pen.stroke(line, 0.2f, 0.03f)
            .fill(Paint::horizontal(shade(bark, 0.25f), shade(bark, -0.25f)))
            .outline(p.ink, pen.ink());
    }
    for (int i = 0; i < 4; ++i) {
        // The angles -90, 0, 90 and 180 put the petals above, right, below and left of (0, -0.4);
        // the first lands at (0, -0.66).
        float a = (-90.0f + 90.0f * static_cast<float>(i)) * engine::kDegToRad;
        pen.circle({0.26f * std::cos(a), -0.4f + 0.26f * std::sin(a)}, 0.22f)
            .fill(bodyFill(p))
            .outline(p.ink, pen.ink());
    }
    // The petals stop 0.04 short of the centre, since 0.26 - 0.22 = 0.04, and this disc closes the
    // hole between them.
    pen.circle({0, -0.4f}, 0.16f).fill(p.dark).outline(p.ink, pen.ink());
    pen.circle({-0.26f, -0.46f}, 0.05f).fill(p.accent);
    pen.circle({0.3f, -0.5f}, 0.05f).fill(p.accent);
}

// Paints the hood, then the belly and its scales, then the head over the hood, and last the eyes
// and tongue. The hood's path is written out for both halves, so a change to one side needs the
// same change with the opposite x on the other.
void paintCobraPart(const PicturePen& pen, const Palette& p) {
    PicturePath hood({0, -0.9f});
    hood.cubicTo({0.6f, -0.9f}, {0.86f, -0.3f}, {0.62f, 0.24f})
        .cubicTo({0.46f, 0.56f}, {0.2f, 0.7f}, {0.16f, 0.9f})
        .lineTo({-0.16f, 0.9f})
        .cubicTo({-0.2f, 0.7f}, {-0.46f, 0.56f}, {-0.62f, 0.24f})
        .cubicTo({-0.86f, -0.3f}, {-0.6f, -0.9f}, {0, -0.9f});
    pen.polygon(hood.points()).fill(Paint::vertical(p.base, p.dark)).outline(p.ink, pen.ink());
    pen.polygon(ovalPoints({0, 0.14f}, 0.26f, 0.62f, 0, 24)).fill(p.trim);
    for (float y : {-0.2f, 0.06f, 0.32f, 0.56f}) {
        pen.stroke({{-0.2f, y}, {0, y + 0.06f}, {0.2f, y}}, 0.03f, 0.03f)
            .fill(shade(p.trim, -0.35f));
    }
    for (float side : {-1.0f, 1.0f}) {
        pen.ellipse({side * 0.46f, -0.2f}, 0.1f, 0.16f)
            .fill(p.accent)
            .outline(p.ink, pen.ink() * 0.7f);
    }
    pen.ellipse({0, -0.52f}, 0.3f, 0.24f).fill(bodyFill(p)).outline(p.ink, pen.ink());
    for (float side : {-1.0f, 1.0f}) {
        // The tilt is multiplied by the side as well as the position; without that both eyes would
        // lean the same way instead of mirroring.
        pen.polygon(ovalPoints({side * 0.13f, -0.56f}, 0.07f, 0.05f, side * 20, 12)).fill(p.accent);
        pen.ellipse({side * 0.13f, -0.56f}, 0.02f, 0.04f).fill(p.ink);
    }
    pen.stroke({{0, -0.34f}, {0, -0.2f}}, 0.035f, 0.035f).fill(p.accent);
    // The fork starts at -0.22, just above the end of the tongue's stem at -0.2, so the two join
    // without a gap. The inner corner at (0, -0.16) splits it into two prongs.
    pen.polygon({{0, -0.22f}, {-0.06f, -0.1f}, {0, -0.16f}, {0.06f, -0.1f}}).fill(p.accent);
}

void paintClawPart(const PicturePen& pen, const Palette& p) {
    pen.ellipse({0, 0.34f}, 0.62f, 0.48f).fill(bodyFill(p)).outline(p.ink, pen.ink());
    for (int i = 0; i < 3; ++i) {
        float x = -0.36f + 0.36f * static_cast<float>(i);
        // The talons start at y = 0, inside the paw, whose top is at 0.34 - 0.48 = -0.14, so no
        // gap opens at the root. All three bend to the same side and end 0.34 to the right of
        // their start.
        PicturePath talon({x, 0.0f});
        talon.cubicTo({x - 0.04f, -0.4f}, {x + 0.16f, -0.72f}, {x + 0.34f, -0.82f});
        pen.stroke(talon.points(), 0.26f, 0.02f)
            .fill(Paint::horizontal(kBone, shade(kBone, -0.25f)))
            .outline(p.ink, pen.ink());
    }
    for (float x : {-0.24f, 0.12f}) pen.circle({x, 0.5f}, 0.1f).fill(p.light);
    pen.circle({-0.06f, 0.3f}, 0.16f).fill(p.light);
}

void paintWingPart(const PicturePen& pen, const Palette& p) {
    const Vec2 root{-0.82f, 0.2f};
    const Vec2 wrist{0.02f, -0.66f};
    // The finger tips run from the leading edge round to the trailing one. The outline below joins
    // them in this order, and its loop bound of 4 has to match their number.
    const Vec2 tips[] = {{0.96f, -0.78f}, {0.98f, -0.1f}, {0.64f, 0.5f}, {0.04f, 0.66f}};
    PicturePath wing(root);
    wing.curveTo({-0.46f, -0.5f}, wrist).lineTo(tips[0]);
    for (int i = 1; i < 4; ++i) {
        Vec2 a = tips[i - 1];
        Vec2 b = tips[i];
        // Each stretch of skin sags towards the wrist between two finger tips.
        Vec2 mid{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
        // The control point is moved 30 percent of the way from the middle to the wrist. Between
        // the first two tips the middle is (0.97, -0.44), which gives about (0.685, -0.506). A
        // larger factor cuts deeper scallops.
        wing.curveTo(mid + (wrist - mid) * 0.3f, b);
    }
    wing.curveTo({-0.34f, 0.46f}, root);
    pen.polygon(wing.points()).fill(Paint::vertical(p.light, p.base)).outline(p.ink, pen.ink());
    for (Vec2 tip : tips) pen.stroke({wrist, tip}, 0.08f, 0.03f).fill(p.dark);
    PicturePath arm(root);
    // Repeats the first curve of the wing's outline, so that the arm lies exactly on the leading
    // edge. Change both together.
    arm.curveTo({-0.46f, -0.5f}, wrist);
    pen.stroke(arm.points(), 0.16f, 0.1f).fill(p.trim).outline(p.ink, pen.ink());
    pen.polygon({{wrist.x - 0.06f, wrist.y},
                 {wrist.x - 0.02f, wrist.y - 0.26f},
                 {wrist.x + 0.12f, wrist.y - 0.02f}})
        .fill(kBone)
        .outline(p.ink, pen.ink() * 0.7f);
}

void paintDragonPart(const PicturePen& pen, const Palette& p) {
    // Frills and horns are given for the right half only and drawn a second time with the mirrored
    // pen. They come before the head so that it covers their inner ends.
    for (const PicturePen& side : {pen, pen.mirror()}) {
        side.polygon({{0.48f, -0.36f},
                      {0.98f, -0.5f},
                      {0.7f, -0.2f},
                      {0.96f, -0.06f},
                      {0.62f, 0.04f},
                      {0.8f, 0.22f},
                      {0.46f, 0.16f}})
            .fill(Paint::vertical(p.base, p.dark))
            .outline(p.ink, pen.ink());
        PicturePath horn({0.2f, -0.56f});
        horn.cubicTo({0.34f, -0.9f}, {0.6f, -1.0f}, {0.86f, -0.92f});
        side.stroke(horn.points(), 0.26f, 0.02f)
            .fill(Paint::vertical(shade(p.trim, 0.35f), shade(p.trim, -0.3f)))
            .outline(p.ink, pen.ink());
    }
    PicturePath head({-0.54f, -0.4f});
    head.cubicTo({-0.5f, -0.78f}, {0.5f, -0.78f}, {0.54f, -0.4f})
        .cubicTo({0.58f, -0.06f}, {0.42f, 0.12f}, {0.36f, 0.3f})
        .cubicTo({0.34f, 0.66f}, {-0.34f, 0.66f}, {-0.36f, 0.3f})
        .cubicTo({-0.42f, 0.12f}, {-0.58f, -0.06f}, {-0.54f, -0.4f});
    pen.polygon(head.points()).fill(bodyFill(p)).outline(p.ink, pen.ink());
    pen.polygon(starPoints({0, -0.5f}, 3, 0.16f, 0.07f, -90))
        .fill(p.trim)
        .outline(p.ink, pen.ink() * 0.6f);
    pen.box({0, 0.4f}, 0.6f, 0.36f, 0.16f)
        .fill(Paint::vertical(shade(p.light, 0.25f), p.base))
        .outline(p.ink, pen.ink() * 0.8f);
    // A second mirrored pass puts the face on top of the head and muzzle. Within it the eye comes
    // before its pupil and brow, and the fangs start on the muzzle at 0.5 and hang past its lower
    // edge.
    for (const PicturePen& side : {pen, pen.mirror()}) {
        side.polygon(ovalPoints({0.12f, 0.32f}, 0.06f, 0.03f, 30, 10)).fill(p.ink);
        side.polygon({{0.06f, -0.28f}, {0.4f, -0.26f}, {0.34f, -0.1f}, {0.1f, -0.14f}})
            .fill(Paint::radial(engine::kWhite, p.accent))
            .outline(p.ink, pen.ink() * 0.8f);
        side.ellipse({0.24f, -0.19f}, 0.025f, 0.06f).fill(p.ink);
        side.stroke({{0.04f, -0.36f}, {0.44f, -0.32f}}, 0.07f, 0.04f).fill(p.dark);
        side.polygon({{0.14f, 0.5f}, {0.24f, 0.5f}, {0.19f, 0.72f}})
            .fill(kBone)
            .outline(p.ink, pen.ink() * 0.6f);
    }
    pen.stroke({{-0.26f, 0.5f}, {0, 0.54f}, {0.26f, 0.5f}}, 0.04f, 0.04f).fill(p.ink);
}

void paintSicklePart(const PicturePen& pen, const Palette& p) {
    PicturePath handle({-0.5f, 0.9f});
    handle.curveTo({-0.2f, 0.4f}, {0.12f, -0.1f});
    pen.stroke(handle.points(), 0.22f, 0.18f)
        .fill(Paint::horizontal(Color{150, 100, 60}, Color{96, 60, 30}))
        .outline(p.ink, pen.ink());
    for (float t : {0.35f, 0.6f}) {
        // The bindings sit on a straight line that stays close to the handle's curve: 0.35 gives
        // about (-0.31, 0.59) and 0.6 gives (-0.17, 0.36). They do not follow by themselves if the
        // handle is reshaped.
        Vec2 a{-0.5f + 0.55f * t, 0.9f - 0.9f * t};
        pen.stroke({{a.x - 0.08f, a.y - 0.04f}, {a.x + 0.08f, a.y + 0.04f}}, 0.05f, 0.05f)
            .fill(p.trim);
    }
    // The path runs up the back of the blade to the point at (0.9, -0.1) and returns along the
    // inner edge. It ends at (0.2, -0.02), not at its start, and the polygon closes that short
    // side across the top of the handle.
    PicturePath blade({0.04f, 0.0f});
    blade.cubicTo({-0.46f, -0.5f}, {-0.1f, -1.08f}, {0.56f, -0.96f})
        .cubicTo({0.96f, -0.88f}, {1.04f, -0.44f}, {0.9f, -0.1f})
        .cubicTo({0.7f, -0.52f}, {0.34f, -0.66f}, {0.16f, -0.44f})
        .curveTo({0.06f, -0.26f}, {0.2f, -0.02f});
    pen.polygon(blade.points())
        .fill(Paint::vertical(engine::kWhite, kSteel))
        .outline(p.ink, pen.ink());
    PicturePath edge({0.2f, -0.56f});
    edge.cubicTo({0.42f, -0.72f}, {0.78f, -0.62f}, {0.88f, -0.22f});
    pen.stroke(edge.points(), 0.08f, 0.03f).fill(p.trim);
    // The pin covers the spot where the handle's end at (0.12, -0.1) meets the foot of the blade.
    pen.circle({0.12f, -0.06f}, 0.1f).fill(p.trim).outline(p.ink, pen.ink() * 0.8f);
    paintSparkle(pen, {0.6f, -0.86f}, 0.16f, engine::kWhite);
}

void paintWalrusPart(const PicturePen& pen, const Palette& p) {
    pen.ellipse({0, -0.08f}, 0.72f, 0.6f).fill(bodyFill(p)).outline(p.ink, pen.ink());
    // On each side the tusk comes before the cheek pad, so that the pad hides its root, and the
    // whiskers come after the pad because they start on it. The two pads overlap slightly in the
    // middle, since their radius of 0.2 exceeds their offset of 0.17.
    for (const PicturePen& side : {pen, pen.mirror()}) {
        PicturePath tusk({0.18f, 0.2f});
        tusk.curveTo({0.26f, 0.6f}, {0.16f, 0.92f});
        side.stroke(tusk.points(), 0.16f, 0.03f).fill(kBone).outline(p.ink, pen.ink());
        side.circle({0.17f, 0.14f}, 0.2f)
            .fill(p.light)
            .outline(shade(p.base, -0.2f), pen.ink() * 0.6f);
        for (float y : {0.06f, 0.16f}) {
            side.stroke({{0.34f, y}, {0.62f, y + 0.04f}}, 0.035f, 0.015f).fill(p.ink);
        }
        side.circle({0.28f, -0.3f}, 0.09f).fill(p.accent);
        side.circle({0.3f, -0.33f}, 0.03f).fill(engine::kWhite);
    }
    pen.ellipse({0, -0.02f}, 0.12f, 0.08f).fill(p.accent);
}

void paintRingPart(const PicturePen& pen, const Palette& p) {
    // The dark ring spans radii 0.40 to 0.64 and the metal ring 0.43 to 0.61, which leaves a line
    // of 0.03 on the inside as well as the outside. The highlight from 0.47 to 0.56 stays within
    // the metal.
    pen.circle({0, 0.22f}, 0.64f).fill(p.ink).hollow(pen.px(0.24f));
    pen.circle({0, 0.22f}, 0.61f).fill(p.base).hollow(pen.px(0.18f));
    pen.polygon(bandPoints({0, 0.22f}, 0.47f, 0.56f, 150, 250, 10)).fill(shade(p.light, 0.4f));
    pen.polygon({{-0.3f, -0.4f}, {0.3f, -0.4f}, {0.2f, -0.2f}, {-0.2f, -0.2f}})
        .fill(Paint::vertical(p.light, p.dark))
        .outline(p.ink, pen.ink());
    std::vector<Vec2> gem{{-0.26f, -0.58f}, {0, -0.9f}, {0.26f, -0.58f}, {0, -0.3f}};
    pen.polygon(gem)
        .fill(Paint::vertical(shade(p.accent, 0.5f), shade(p.accent, -0.3f)))
        .outline(p.ink, pen.ink());
    // The bright facet is the left half of the gem and reuses three of its corners, so it has to
    // move with them.
    pen.polygon({{-0.26f, -0.58f}, {0, -0.9f}, {0, -0.3f}}).fill(engine::kWhite.withAlpha(90));
    paintSparkle(pen, {0.42f, -0.78f}, 0.16f, engine::kWhite);
}

void paintHornPart(const PicturePen& pen, const Palette& p) {
    std::vector<Vec2> horn{{-0.3f, 0.86f},  {0.3f, 0.86f},  {0.2f, 0.2f},  {0.22f, -0.4f},
                           {0.44f, -0.94f}, {0.02f, -0.5f}, {-0.16f, 0.1f}};
    pen.polygon(horn)
        .fill(Paint::horizontal(shade(p.base, 0.45f), p.dark))
        .outline(p.ink, pen.ink());
    for (float y : {0.6f, 0.3f, 0.0f, -0.3f}) {
        // The ridges get shorter and drift right as they climb, following the horn: at y = 0.6 the
        // half width is 0.288 around x = 0.028, at y = -0.3 it is 0.216 around x = 0.136.
        float w = 0.24f + y * 0.08f;
        float x = 0.1f - y * 0.12f;
        pen.stroke({{x - w, y + 0.08f}, {x + w, y - 0.08f}}, 0.05f, 0.05f)
            .fill(p.dark.withAlpha(170));
    }
    pen.box({0, 0.86f}, 0.8f, 0.2f, 0.08f)
        .fill(Paint::vertical(p.trim, shade(p.trim, -0.3f)))
        .outline(p.ink, pen.ink());
    pen.circle({0, 0.86f}, 0.08f).fill(p.accent);
    paintSparkle(pen, {0.44f, -0.94f}, 0.18f, engine::kWhite);
}

void paintFinPart(const PicturePen& pen, const Palette& p) {
    PicturePath fin({-0.8f, 0.7f});
    fin.cubicTo({-0.6f, -0.1f}, {-0.1f, -0.76f}, {0.66f, -0.9f})
        .cubicTo({0.46f, -0.5f}, {0.5f, 0.1f}, {0.8f, 0.7f})
        .curveTo({0, 0.56f}, {-0.8f, 0.7f});
    pen.polygon(fin.points()).fill(Paint::vertical(p.light, p.base)).outline(p.ink, pen.ink());
    for (float t : {-0.46f, -0.14f, 0.18f, 0.46f}) {
        // The upper ends are squeezed to 0.4 of the spacing at the base and shifted right, so the
        // ribs fan out from the tip: -0.46 leads to about (0.12, -0.36), and 0.46 to about (0.48,
        // -0.64).
        pen.stroke({{t, 0.62f}, {t * 0.4f + 0.3f, -0.5f - t * 0.3f}}, 0.06f, 0.02f).fill(p.dark);
    }
    pen.polygon({{-0.8f, 0.7f}, {0.8f, 0.7f}, {0.7f, 0.86f}, {-0.7f, 0.86f}})
        .fill(p.trim)
        .outline(p.ink, pen.ink());
}

void paintStonePart(const PicturePen& pen, const Palette& p) {
    std::vector<Vec2> rock{{-0.78f, 0.3f},  {-0.6f, -0.42f}, {-0.1f, -0.76f}, {0.52f, -0.6f},
                           {0.82f, -0.06f}, {0.66f, 0.62f},  {0, 0.8f},       {-0.58f, 0.66f}};
    pen.polygon(rock).fill(Paint::vertical(p.light, p.dark)).outline(p.ink, pen.ink());
    // Both facets share corners with the rock's outline, which keeps them flush with its edge;
    // move those corners in both places.
    pen.polygon({{-0.6f, -0.42f}, {-0.1f, -0.76f}, {0.06f, -0.3f}, {-0.36f, -0.1f}})
        .fill(shade(p.light, 0.3f));
    pen.polygon({{0.52f, -0.6f}, {0.82f, -0.06f}, {0.4f, 0.0f}}).fill(shade(p.base, -0.1f));
    pen.stroke({{-0.3f, 0.5f}, {-0.14f, 0.3f}, {-0.2f, 0.12f}}, 0.04f, 0.02f).fill(p.ink);
    // The glow fades to nothing at its rim and lies under the rune's strokes, so that they stay
    // crisp.
    pen.circle({0.12f, 0.16f}, 0.36f)
        .fill(Paint::radial(p.accent.withAlpha(140), p.accent.withAlpha(0)));
    pen.stroke({{-0.02f, 0.36f}, {0.12f, -0.04f}, {0.26f, 0.36f}}, 0.07f, 0.07f).fill(p.accent);
    pen.stroke({{0.02f, 0.2f}, {0.22f, 0.2f}}, 0.06f, 0.06f).fill(p.accent);
}

void paintHatPart(const PicturePen& pen, const Palette& p) {
    pen.ellipse({0, 0.6f}, 0.92f, 0.24f)
        .fill(Paint::vertical(shade(p.trim, 0.2f), shade(p.trim, -0.35f)))
        .outline(p.ink, pen.ink());
    PicturePath cone({-0.5f, 0.56f});
    cone.curveTo({-0.22f, -0.3f}, {0.12f, -0.9f})
        .curveTo({0.6f, -0.86f}, {0.74f, -0.6f})
        .curveTo({0.3f, -0.5f}, {0.5f, 0.56f});
    pen.polygon(cone.points())
        .fill(Paint::vertical(shade(p.trim, 0.25f), p.trim))
        .outline(p.ink, pen.ink());
    // The band is a flat strip cut to a trapezoid that approximates the lower part of the cone,
    // whose real sides are curved. Its left edge runs from about -0.38 at y = 0.2 to -0.47 at y =
    // 0.46. If the cone's foot changes, the trapezoid has to be adjusted too.
    std::vector<Vec2> band =
        clipToConvex({{-2, 0.2f}, {2, 0.2f}, {2, 0.46f}, {-2, 0.46f}},
                     {{-0.5f, 0.56f}, {-0.32f, 0.0f}, {0.36f, 0.0f}, {0.5f, 0.56f}});
    pen.polygon(band).fill(p.base).outline(p.ink, pen.ink() * 0.7f);
    // The buckle is a hollow frame, so the band shows through it; its centre at 0.33 is the middle
    // of the band.
    pen.box({0, 0.33f}, 0.24f, 0.22f, 0.03f).fill(p.accent).hollow(pen.ink() * 1.2f);
    paintSparkle(pen, {-0.5f, -0.4f}, 0.14f, p.accent);
    paintSparkle(pen, {0.74f, -0.6f}, 0.1f, engine::kWhite);
}
