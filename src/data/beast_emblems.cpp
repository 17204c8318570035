/*
 * Paints animal emblems around the pen's origin in pen units, so the caller's pen sets their place
 * and size. The painters do not depend on each other and work from back to front: outer parts such
 * as ears and wings first, then the head or body over their roots, then the face. Symmetric parts
 * are drawn either with the pen and its mirror or with a side factor of -1 and 1.
 */
#include "data/beast_emblems.hpp"

#include "data/emblem_features.hpp"
#include "data/picture_path.hpp"

using engine::Color;
using engine::Paint;
using engine::Vec2;

namespace {

// Draws one side's three whiskers from a shared root; the caller repeats it with a mirrored pen
// for the other side. The middle point lies at 55 percent of the length but 60 percent of the
// lift, which bends the hair slightly. For the seal, with root (0.26, 0.24) and length 0.5, the
// top whisker passes (0.535, 0.18) and ends at (0.76, 0.14).
void whiskerSet(const PicturePen& pen, Vec2 from, float length, Color ink) {
    for (float lift : {-0.1f, 0.04f, 0.18f}) {
        pen.stroke({from,
                    {from.x + length * 0.55f, from.y + lift * 0.6f},
                    {from.x + length, from.y + lift}},
                   0.045f, 0.015f)
            .fill(ink);
    }
}

}  // namespace

void paintBatEmblem(const PicturePen& pen, const Palette& p) {
    // The braced list holds copies of both pens that live until the loop ends, so the reference to
    // the mirrored one stays valid through the body.
    for (const PicturePen& side : {pen, pen.mirror()}) {
        PicturePath wing({0.16f, -0.22f});
        wing.curveTo({0.5f, -0.62f}, {0.98f, -0.5f})
            .lineTo({0.92f, -0.08f})
            .curveTo({0.8f, -0.12f}, {0.74f, 0.14f})
            .curveTo({0.6f, 0.0f}, {0.48f, 0.24f})
            .curveTo({0.34f, 0.1f}, {0.2f, 0.26f});
        side.polygon(wing.points()).fill(Paint::vertical(p.base, p.dark)).outline(p.ink, pen.ink());
        // The two ribs aim at the points of the wing's lower edge, (0.74, 0.14) and (0.48, 0.24),
        // and stop 0.04 above them, so they have to move with the outline.
        side.stroke({{0.2f, -0.2f}, {0.74f, 0.1f}}, 0.04f, 0.02f).fill(p.dark);
        side.stroke({{0.2f, -0.2f}, {0.48f, 0.2f}}, 0.04f, 0.02f).fill(p.dark);
        side.polygon({{0.08f, -0.3f}, {0.3f, -0.68f}, {0.32f, -0.2f}})
            .fill(p.base)
            .outline(p.ink, pen.ink());
        side.polygon({{0.14f, -0.3f}, {0.28f, -0.54f}, {0.28f, -0.26f}}).fill(p.accent);
    }
    pen.ellipse({0, 0.02f}, 0.34f, 0.38f).fill(bodyFill(p)).outline(p.ink, pen.ink());
    paintCuteEyes(pen, {0, -0.04f}, 0.3f, 0.1f, p.ink);
    for (float side : {-1.0f, 1.0f}) {
        pen.polygon({{side * 0.04f, 0.16f}, {side * 0.14f, 0.16f}, {side * 0.09f, 0.28f}})
            .fill(engine::kWhite);
    }
    paintCheeks(pen, {0, 0.12f}, 0.44f, 0.07f);
}

void paintWolfEmblem(const PicturePen& pen, const Palette& p) {
    for (const PicturePen& side : {pen, pen.mirror()}) {
        side.polygon({{0.16f, -0.46f}, {0.54f, -0.96f}, {0.66f, -0.2f}})
            .fill(Paint::vertical(p.base, p.dark))
            .outline(p.ink, pen.ink());
        side.polygon({{0.3f, -0.44f}, {0.52f, -0.76f}, {0.58f, -0.3f}}).fill(Color{240, 170, 180});
        side.polygon({{0.5f, 0.0f}, {0.84f, 0.16f}, {0.56f, 0.34f}})
            .fill(p.base)
            .outline(p.ink, pen.ink());
    }
    pen.ellipse({0, 0}, 0.66f, 0.58f).fill(bodyFill(p)).outline(p.ink, pen.ink());
    pen.polygon({{-0.2f, -0.58f}, {0.2f, -0.58f}, {0, -0.2f}}).fill(p.dark);
    pen.ellipse({0, 0.28f}, 0.34f, 0.26f)
        .fill(p.trim)
        .outline(shade(p.trim, -0.3f), pen.ink() * 0.7f);
    pen.ellipse({0, 0.14f}, 0.12f, 0.08f).fill(p.ink);
    pen.stroke({{0, 0.2f}, {0, 0.3f}}, 0.04f, 0.04f).fill(p.ink);
    paintSmile(pen, {0, 0.34f}, 0.22f, p.ink);
    for (float side : {-1.0f, 1.0f}) {
        Vec2 c{side * 0.24f, -0.1f};
        pen.ellipse(c, 0.1f, 0.11f).fill(p.accent).outline(p.ink, pen.ink() * 0.7f);
        pen.ellipse({c.x, c.y + 0.01f}, 0.04f, 0.08f).fill(p.ink);
        // The glint is offset to the right in both eyes, not mirrored, so the light seems to fall
        // from one direction.
        pen.circle({c.x + 0.03f, c.y - 0.04f}, 0.025f).fill(engine::kWhite);
    }
}

void paintBirdEmblem(const PicturePen& pen, const Palette& p) {
    // The three tail feathers fan out: dy -0.12, 0 and 0.12 give angles of about 214, 200 and 186
    // degrees. The bird is seen from the side, facing right, so nothing here is mirrored.
    for (float dy : {-0.12f, 0.0f, 0.12f}) {
        pen.polygon(ovalPoints({-0.66f, 0.2f + dy}, 0.26f, 0.09f, 200 - dy * 120, 16))
            .fill(p.trim)
            .outline(p.ink, pen.ink() * 0.8f);
    }
    pen.polygon(ovalPoints({0.02f, -0.62f}, 0.08f, 0.2f, -20, 14)).fill(p.dark);
    pen.polygon(ovalPoints({0.14f, -0.6f}, 0.07f, 0.18f, 20, 14)).fill(p.dark);
    pen.circle({0, 0.04f}, 0.62f).fill(bodyFill(p)).outline(p.ink, pen.ink());
    pen.ellipse({0.06f, 0.28f}, 0.36f, 0.28f).fill(shade(p.light, 0.5f));
    pen.polygon(ovalPoints({-0.14f, 0.14f}, 0.34f, 0.2f, -25, 20))
        .fill(Paint::vertical(shade(p.trim, 0.2f), shade(p.trim, -0.2f)))
        .outline(p.ink, pen.ink());
    pen.polygon({{0.5f, -0.18f}, {0.92f, -0.04f}, {0.52f, 0.1f}})
        .fill(Paint::vertical(shade(p.accent, 0.2f), p.accent))
        .outline(p.ink, pen.ink());
    pen.circle({0.28f, -0.2f}, 0.11f).fill(p.ink);
    pen.circle({0.31f, -0.24f}, 0.04f).fill(engine::kWhite);
    pen.ellipse({0.34f, 0.04f}, 0.08f, 0.05f).fill(Color{255, 110, 130, 120}).soft(pen.px(0.04f));
}

void paintOwlEmblem(const PicturePen& pen, const Palette& p) {
    for (const PicturePen& side : {pen, pen.mirror()}) {
        side.polygon({{0.2f, -0.6f}, {0.58f, -0.96f}, {0.56f, -0.44f}})
            .fill(p.dark)
            .outline(p.ink, pen.ink());
        side.polygon(ovalPoints({0.6f, 0.2f}, 0.18f, 0.42f, -10, 18))
            .fill(Paint::vertical(p.base, p.dark))
            .outline(p.ink, pen.ink());
    }
    pen.ellipse({0, 0.06f}, 0.62f, 0.76f).fill(bodyFill(p)).outline(p.ink, pen.ink());
    for (float y : {0.36f, 0.54f}) {
        for (float x : {-0.16f, 0.0f, 0.16f}) {
            pen.stroke({{x - 0.06f, y}, {x, y + 0.05f}, {x + 0.06f, y}}, 0.03f, 0.03f).fill(p.dark);
        }
    }
    for (float side : {-1.0f, 1.0f}) {
        // The discs have a radius of 0.28 but stand only 0.25 from the middle, so the right one,
        // painted second, overlaps the left by 0.06 and starts at x -0.03. The left iris ends at
        // -0.07 and stays clear of it; larger discs or closer eyes would cut into it.
        Vec2 c{side * 0.25f, -0.18f};
        pen.circle(c, 0.28f).fill(p.trim).outline(shade(p.trim, -0.35f), pen.ink() * 0.8f);
        pen.circle(c, 0.18f).fill(p.accent);
        pen.circle(c, 0.11f).fill(p.ink);
        pen.circle({c.x + 0.05f, c.y - 0.05f}, 0.04f).fill(engine::kWhite);
    }
    pen.polygon({{-0.08f, 0.04f}, {0.08f, 0.04f}, {0, 0.2f}})
        .fill(shade(p.accent, -0.3f))
        .outline(p.ink, pen.ink() * 0.7f);
}

void paintPenguinEmblem(const PicturePen& pen, const Palette& p) {
    for (float side : {-1.0f, 1.0f}) {
        pen.ellipse({side * 0.2f, 0.8f}, 0.18f, 0.08f)
            .fill(p.accent)
            .outline(p.ink, pen.ink() * 0.7f);
        // The angle takes its sign from side just as the position does, 20 on the left and -20 on
        // the right; without it both flippers would lean the same way.
        pen.polygon(ovalPoints({side * 0.52f, 0.2f}, 0.14f, 0.36f, side * -20, 16))
            .fill(p.dark)
            .outline(p.ink, pen.ink());
    }
    pen.ellipse({0, 0.06f}, 0.5f, 0.76f)
        .fill(Paint::radial(p.light, p.base, {0.38f, 0.25f}))
        .outline(p.ink, pen.ink());
    // The belly and the two circles above it overlap in one colour without outlines, so they merge
    // into a single patch that rises in two arches behind the eyes.
    pen.ellipse({0, 0.3f}, 0.34f, 0.46f).fill(p.trim);
    pen.circle({-0.14f, -0.28f}, 0.2f).fill(p.trim);
    pen.circle({0.14f, -0.28f}, 0.2f).fill(p.trim);
    paintCuteEyes(pen, {0, -0.3f}, 0.26f, 0.07f, p.ink);
    pen.polygon({{-0.1f, -0.16f}, {0.1f, -0.16f}, {0, -0.02f}})
        .fill(p.accent)
        .outline(p.ink, pen.ink() * 0.6f);
    paintCheeks(pen, {0, -0.12f}, 0.42f, 0.06f);
}

void paintSealEmblem(const PicturePen& pen, const Palette& p) {
    pen.ellipse({0, 0.02f}, 0.74f, 0.62f).fill(bodyFill(p)).outline(p.ink, pen.ink());
    for (float side : {-1.0f, 1.0f}) {
        // The muzzle pads are laid down first so that the nose and whiskers, painted after the
        // loop, lie on top of them.
        pen.ellipse({side * 0.14f, 0.24f}, 0.18f, 0.14f).fill(p.light);
        Vec2 e{side * 0.3f, -0.12f};
        pen.circle(e, 0.13f).fill(p.accent);
        pen.circle({e.x + 0.04f, e.y - 0.05f}, 0.045f).fill(engine::kWhite);
    }
    pen.ellipse({0, 0.12f}, 0.12f, 0.08f).fill(p.accent);
    whiskerSet(pen, {0.26f, 0.24f}, 0.5f, p.ink);
    whiskerSet(pen.mirror(), {0.26f, 0.24f}, 0.5f, p.ink);
    paintCheeks(pen, {0, 0.08f}, 0.8f, 0.08f);
}

void paintPolarEmblem(const PicturePen& pen, const Palette& p) {
    for (float side : {-1.0f, 1.0f}) {
        // The head painted after this loop covers the inner part of the ears, which makes them
        // seem to grow from behind it.
        pen.circle({side * 0.46f, -0.46f}, 0.22f).fill(bodyFill(p)).outline(p.ink, pen.ink());
        pen.circle({side * 0.46f, -0.46f}, 0.11f).fill(p.trim);
    }
    pen.ellipse({0, 0.02f}, 0.64f, 0.58f).fill(bodyFill(p)).outline(p.ink, pen.ink());
    pen.ellipse({0, 0.24f}, 0.3f, 0.22f)
        .fill(engine::kWhite)
        .outline(shade(p.dark, 0.3f), pen.ink() * 0.6f);
    pen.ellipse({0, 0.14f}, 0.11f, 0.08f).fill(p.accent);
    paintSmile(pen, {0, 0.3f}, 0.16f, p.accent);
    for (float side : {-1.0f, 1.0f}) {
        pen.circle({side * 0.22f, -0.08f}, 0.07f).fill(p.accent);
        pen.circle({side * 0.22f + 0.02f, -0.1f}, 0.025f).fill(engine::kWhite);
    }
    paintCheeks(pen, {0, 0.08f}, 0.68f, 0.08f);
}

void paintYetiEmblem(const PicturePen& pen, const Palette& p) {
    for (const PicturePen& side : {pen, pen.mirror()}) {
        // The horn starts just inside the fur's inner radius of 0.66, so the fur star painted next
        // covers its root.
        PicturePath horn({0.34f, -0.5f});
        horn.cubicTo({0.7f, -0.6f}, {0.9f, -0.8f}, {0.72f, -1.0f});
        side.stroke(horn.points(), 0.2f, 0.03f)
            .fill(Paint::vertical(shade(p.trim, 0.2f), shade(p.trim, -0.3f)))
            .outline(p.ink, pen.ink());
    }
    pen.polygon(starPoints({0, 0.04f}, 16, 0.8f, 0.66f, -90))
        .fill(bodyFill(p))
        .outline(p.ink, pen.ink());
    Color face = shade(p.accent, 0.35f);
    pen.ellipse({0, 0.1f}, 0.44f, 0.4f).fill(Paint::vertical(shade(face, 0.2f), face));
    paintCuteEyes(pen, {0, -0.02f}, 0.32f, 0.09f, p.ink);
    // The mouth spans y 0.18 to 0.42 and the fangs 0.2 to 0.34, so they lie within it and have to
    // be painted after it.
    pen.ellipse({0, 0.3f}, 0.2f, 0.12f).fill(p.ink);
    for (float side : {-1.0f, 1.0f}) {
        pen.polygon({{side * 0.06f, 0.2f}, {side * 0.16f, 0.2f}, {side * 0.11f, 0.34f}})
            .fill(engine::kWhite);
    }
}

void paintMoleEmblem(const PicturePen& pen, const Palette& p) {
    for (float side : {-1.0f, 1.0f}) {
        pen.circle({side * 0.54f, -0.32f}, 0.14f).fill(p.dark).outline(p.ink, pen.ink());
    }
    pen.ellipse({0, 0}, 0.66f, 0.6f).fill(bodyFill(p)).outline(p.ink, pen.ink());
    pen.ellipse({0, 0.18f}, 0.4f, 0.32f).fill(p.light);
    for (const PicturePen& side : {pen, pen.mirror()}) {
        PicturePath lid({0.16f, -0.12f});
        // The control point lies 0.1 below the ends, so the line sags by 0.05 in the middle and
        // reads as a closed eye.
        lid.curveTo({0.26f, -0.02f}, {0.36f, -0.12f});
        side.stroke(lid.points(), 0.05f, 0.05f).fill(p.ink);
        // The paws are painted after the head and so rest in front of its lower edge, with the
        // claws on top of them.
        side.ellipse({0.44f, 0.62f}, 0.2f, 0.13f).fill(p.light).outline(p.ink, pen.ink());
        for (float x : {0.34f, 0.44f, 0.54f}) {
            side.polygon({{x - 0.04f, 0.66f}, {x + 0.04f, 0.66f}, {x, 0.84f}}).fill(engine::kWhite);
        }
    }
    pen.polygon(starPoints({0, 0.08f}, 8, 0.17f, 0.1f, -90))
        .fill(p.accent)
        .outline(shade(p.accent, -0.4f), pen.ink() * 0.7f);
    whiskerSet(pen, {0.22f, 0.18f}, 0.4f, p.ink);
    whiskerSet(pen.mirror(), {0.22f, 0.18f}, 0.4f, p.ink);
    paintSmile(pen, {0, 0.32f}, 0.14f, p.ink);
}

void paintHedgehogEmblem(const PicturePen& pen, const Palette& p) {
    pen.polygon(starPoints({0, 0.02f}, 14, 0.94f, 0.58f, -90))
        .fill(Paint::radial(p.base, p.dark))
        .outline(p.ink, pen.ink());
    // Fourteen points stand 360 / 14 = 25.7 degrees apart, so starting at -77 instead of -90 turns
    // this star by about half a step. Its spines therefore show in the gaps of the larger star
    // behind it.
    pen.polygon(starPoints({0, 0.02f}, 14, 0.72f, 0.5f, -77))
        .fill(Paint::radial(p.light, p.base))
        .outline(p.ink, pen.ink() * 0.7f);
    pen.ellipse({0, 0.1f}, 0.44f, 0.4f)
        .fill(p.trim)
        .outline(shade(p.trim, -0.4f), pen.ink() * 0.8f);
    paintCuteEyes(pen, {0, 0.0f}, 0.3f, 0.08f, p.accent);
    pen.circle({0, 0.18f}, 0.07f).fill(p.accent);
    paintSmile(pen, {0, 0.3f}, 0.14f, p.accent);
    paintCheeks(pen, {0, 0.16f}, 0.52f, 0.07f);
}

void paintAncientEmblem(const PicturePen& pen, const Palette& p) {
    // Shared by the inner ears and the nose, and fixed rather than taken from the palette.
    const Color pink{255, 170, 190};
    for (const PicturePen& side : {pen, pen.mirror()}) {
        side.polygon(ovalPoints({0.3f, -0.5f}, 0.17f, 0.46f, 12, 24))
            .fill(Paint::vertical(p.trim, shade(p.trim, -0.1f)))
            .outline(p.ink, pen.ink());
        side.polygon(ovalPoints({0.31f, -0.47f}, 0.08f, 0.32f, 12, 20)).fill(pink);
    }
    // The trim colour makes the fur of head and ears here, while the base colour is kept for the
    // horn.
    pen.ellipse({0, 0.2f}, 0.56f, 0.5f)
        .fill(Paint::radial(engine::kWhite, shade(p.trim, -0.12f), {0.4f, 0.3f}))
        .outline(p.ink, pen.ink());
    pen.polygon({{-0.12f, -0.18f}, {0.12f, -0.18f}, {0.03f, -0.82f}})
        .fill(Paint::horizontal(shade(p.base, 0.5f), p.dark))
        .outline(p.ink, pen.ink());
    for (float y : {-0.36f, -0.54f}) {
        pen.stroke({{-0.08f, y + 0.06f}, {0.08f, y - 0.02f}}, 0.03f, 0.03f).fill(p.dark);
    }
    // The star spans y -0.22 to 0.06 and hides the horn's flat foot at -0.18, so it must follow
    // the horn.
    pen.polygon(starPoints({0, -0.08f}, 4, 0.14f, 0.07f, -90))
        .fill(p.accent)
        .outline(p.ink, pen.ink() * 0.6f);
    paintCuteEyes(pen, {0, 0.14f}, 0.34f, 0.09f, Color{120, 40, 70});
    pen.ellipse({0, 0.32f}, 0.07f, 0.05f).fill(pink);
    paintSmile(pen, {0, 0.4f}, 0.14f, p.ink);
    paintCheeks(pen, {0, 0.3f}, 0.56f, 0.08f);
}
