/*
 * Paints ten monster emblems, each as a stack of filled and outlined shapes in the pen's
 * coordinates, where y grows downward. Later shapes cover earlier ones, so the order of statements
 * is the depth order: parts meant to look tucked behind a body come before it, and faces come
 * after. Palette colours are passed in and nothing is kept between calls. Symmetric parts come
 * either from a side factor of -1 and 1 or from running the same strokes on the pen and its
 * mirror. Common face parts and the body gradient come from the emblem feature helpers.
 */
#include "data/critter_emblems.hpp"

#include <cmath>

#include "data/emblem_features.hpp"
#include "data/picture_path.hpp"

using engine::Color;
using engine::Paint;
using engine::Vec2;

void paintSlimeEmblem(const PicturePen& pen, const Palette& p) {
    // The outline runs down the right side and back up the left, ending on its starting point.
    // Each control point has a twin with x negated, such as 0.16 and -0.16 at y -0.56, so both
    // halves must be edited together to keep the drop symmetric.
    PicturePath drop({0, -0.88f});
    drop.cubicTo({0.16f, -0.56f}, {0.8f, -0.28f}, {0.8f, 0.2f})
        .cubicTo({0.8f, 0.62f}, {0.44f, 0.8f}, {0, 0.8f})
        .cubicTo({-0.44f, 0.8f}, {-0.8f, 0.62f}, {-0.8f, 0.2f})
        .cubicTo({-0.8f, -0.28f}, {-0.16f, -0.56f}, {0, -0.88f});
    pen.polygon(drop.points())
        .fill(Paint::radial(p.light, p.base, {0.4f, 0.35f}))
        .outline(p.ink, pen.ink());
    // Both highlights sit left of centre and are partly transparent, so the body gradient still
    // shows through them.
    paintGloss(pen, {-0.32f, -0.18f}, 0.16f, 0.22f, 190);
    pen.circle({-0.5f, 0.14f}, 0.05f).fill(engine::kWhite.withAlpha(200));
    paintCuteEyes(pen, {0, 0.16f}, 0.44f, 0.12f, p.ink);
    paintSmile(pen, {0, 0.44f}, 0.3f, p.ink);
    paintCheeks(pen, {0, 0.36f}, 0.74f, 0.09f);
}

void paintMushroomEmblem(const PicturePen& pen, const Palette& p) {
    // The stem spans y 0.08 to 0.8. The cap's lower rim sags to about 0.2 in the middle, so
    // painting the cap later hides the stem's top edge. The face sits low enough to stay clear of
    // that rim.
    pen.box({0, 0.44f}, 0.56f, 0.72f, 0.22f)
        .fill(Paint::horizontal(p.trim, shade(p.trim, -0.18f)))
        .outline(p.ink, pen.ink());
    paintCuteEyes(pen, {0, 0.42f}, 0.26f, 0.07f, p.ink);
    paintSmile(pen, {0, 0.6f}, 0.14f, p.ink);
    PicturePath cap({-0.92f, 0.1f});
    cap.cubicTo({-0.96f, -0.86f}, {0.96f, -0.86f}, {0.92f, 0.1f})
        .curveTo({0, 0.3f}, {-0.92f, 0.1f});
    pen.polygon(cap.points())
        .fill(Paint::radial(p.light, p.base, {0.4f, 0.25f}))
        .outline(p.ink, pen.ink());
    pen.circle({-0.46f, -0.18f}, 0.16f).fill(p.accent);
    pen.circle({0.08f, -0.46f}, 0.18f).fill(p.accent);
    pen.circle({0.54f, -0.12f}, 0.14f).fill(p.accent);
    pen.circle({-0.06f, -0.06f}, 0.1f).fill(p.accent);
    // The gloss follows the spots so that it lightens them together with the cap.
    paintGloss(pen, {-0.26f, -0.4f}, 0.3f, 0.1f, 120);
}

void paintSnakeEmblem(const PicturePen& pen, const Palette& p) {
    // The path starts at the tail tip and ends at the neck, and the stroke relies on that
    // direction: it thickens from 0.18 to 0.42 on the way to the head.
    PicturePath body({-0.7f, 0.62f});
    body.cubicTo({-0.1f, 0.96f}, {0.78f, 0.66f}, {0.5f, 0.2f})
        .cubicTo({0.3f, -0.12f}, {-0.5f, 0.04f}, {-0.44f, -0.3f})
        .cubicTo({-0.4f, -0.5f}, {-0.2f, -0.56f}, {-0.04f, -0.52f});
    pen.stroke(body.points(), 0.18f, 0.42f)
        .fill(Paint::vertical(p.light, p.base))
        .outline(p.ink, pen.ink());
    const auto& pts = body.points();
    // Marks every third point of the curve and leaves both ends bare. With 20 points the spots
    // fall on 3, 6, 9, 12 and 15. Adding 3 to i, rather than subtracting it from the unsigned
    // size, keeps a very short path from wrapping round.
    for (std::size_t i = 3; i + 3 < pts.size(); i += 3) {
        pen.circle(pts[i], 0.05f).fill(p.dark.withAlpha(160));
    }
    // The tongue is painted before the head, whose right edge at x 0.38 covers the tongue's root
    // at 0.3. The polygon after it has its notch at x 0.5 between two tips at 0.56, which makes
    // the fork.
    pen.stroke({{0.3f, -0.5f}, {0.46f, -0.48f}}, 0.04f, 0.04f).fill(p.accent);
    pen.polygon({{0.44f, -0.5f}, {0.56f, -0.58f}, {0.5f, -0.48f}, {0.56f, -0.4f}}).fill(p.accent);
    pen.ellipse({0.08f, -0.54f}, 0.3f, 0.24f).fill(bodyFill(p)).outline(p.ink, pen.ink());
    paintCuteEyes(pen, {0.08f, -0.6f}, 0.22f, 0.07f, p.ink);
}

void paintRafflesiaEmblem(const PicturePen& pen, const Palette& p) {
    for (float side : {-1.0f, 1.0f}) {
        pen.polygon(ovalPoints({side * 0.62f, 0.62f}, 0.42f, 0.16f, side * 30, 20))
            .fill(Paint::vertical(shade(p.trim, 0.2f), shade(p.trim, -0.2f)))
            .outline(p.ink, pen.ink());
    }
    // Petals are 72 degrees apart, starting at -90, which points up. Their centres lie about 0.59
    // apart with a radius of 0.4, so neighbours overlap.
    for (int i = 0; i < 5; ++i) {
        float a = (-90.0f + 72.0f * static_cast<float>(i)) * engine::kDegToRad;
        Vec2 c{0.5f * std::cos(a), 0.5f * std::sin(a)};
        pen.circle(c, 0.4f)
            .fill(Paint::radial(p.light, p.base, {0.5f, 0.5f}))
            .outline(p.ink, pen.ink());
        // The large spot lies 0.14 further out than the petal's centre, and the small one is moved
        // 0.12 at right angles to that direction, so the pair turns with its petal. For the top
        // petal they land at (0, -0.64) and (-0.12, -0.64).
        Vec2 out{c.x + 0.14f * std::cos(a), c.y + 0.14f * std::sin(a)};
        pen.circle(out, 0.08f).fill(p.accent);
        pen.circle({out.x + 0.12f * std::sin(a), out.y - 0.12f * std::cos(a)}, 0.05f)
            .fill(p.accent);
    }
    // The disc hides the inner edges of the petals, which reach to within 0.1 of the centre. The
    // ten dots that follow cover radii 0.21 to 0.29, between the dark hole at 0.16 and the disc's
    // rim at 0.34.
    pen.circle({0, 0}, 0.34f)
        .fill(Paint::radial(shade(p.dark, -0.3f), p.dark))
        .outline(p.ink, pen.ink());
    for (int i = 0; i < 10; ++i) {
        float a = 36.0f * static_cast<float>(i) * engine::kDegToRad;
        pen.circle({0.25f * std::cos(a), 0.25f * std::sin(a)}, 0.04f).fill(p.accent);
    }
    pen.circle({0, 0}, 0.16f).fill(shade(p.dark, -0.6f));
}

void paintWormEmblem(const PicturePen& pen, const Palette& p) {
    const Vec2 rings[] = {{-0.72f, 0.52f}, {-0.5f, 0.6f}, {-0.24f, 0.58f},
                          {0.02f, 0.44f},  {0.22f, 0.2f}, {0.34f, -0.12f}};
    // Rings are listed from tail to head and grow from 0.16 to 0.285, each lying over the one
    // before. Reordering the list would reverse both the taper and the overlap.
    float r = 0.16f;
    for (Vec2 c : rings) {
        pen.circle(c, r).fill(Paint::radial(p.light, p.base)).outline(p.ink, pen.ink());
        pen.circle(c, r * 0.55f).fill(p.trim.withAlpha(160)).hollow(pen.ink() * 0.8f);
        r += 0.025f;
    }
    Vec2 head{0.38f, -0.46f};
    pen.circle(head, 0.38f).fill(bodyFill(p)).outline(p.ink, pen.ink());
    paintCuteEyes(pen, {head.x, head.y - 0.04f}, 0.3f, 0.09f, p.ink);
    pen.ellipse({head.x, head.y + 0.2f}, 0.07f, 0.06f).fill(p.ink);
    paintCheeks(pen, {head.x, head.y + 0.12f}, 0.5f, 0.07f);
}

void paintScorpionEmblem(const PicturePen& pen, const Palette& p) {
    // The tail is listed from root to tip, shrinking from 0.2 to 0.12. It is painted before the
    // body so that the body covers the lower part of the first segment.
    const Vec2 tail[] = {
        {0, 0.1f}, {0.1f, -0.16f}, {0.14f, -0.44f}, {0.04f, -0.7f}, {-0.18f, -0.82f}};
    float r = 0.2f;
    for (Vec2 c : tail) {
        pen.circle(c, r).fill(bodyFill(p)).outline(p.ink, pen.ink());
        r -= 0.02f;
    }
    // The sting's flat side is at x -0.3, exactly where the last segment, centred at -0.18 with
    // radius 0.12, ends.
    pen.polygon({{-0.3f, -0.9f}, {-0.3f, -0.68f}, {-0.54f, -0.56f}})
        .fill(Paint::vertical(shade(p.trim, 0.3f), p.trim))
        .outline(p.ink, pen.ink());
    // Coordinates are given for one side only, and the mirrored pen supplies the other. Within a
    // side the order is legs, arm, claw base, then the two tapering pincers, so each joint is
    // covered by the part that follows it.
    for (const PicturePen& side : {pen, pen.mirror()}) {
        for (float y : {0.42f, 0.56f, 0.7f}) {
            side.stroke({{0.22f, y}, {0.52f, y + 0.04f}, {0.62f, y + 0.16f}}, 0.06f, 0.04f)
                .fill(p.dark);
        }
        side.stroke({{0.26f, 0.3f}, {0.52f, 0.18f}, {0.6f, -0.04f}}, 0.12f, 0.1f)
            .fill(p.base)
            .outline(p.ink, pen.ink());
        side.circle({0.64f, -0.12f}, 0.16f).fill(bodyFill(p)).outline(p.ink, pen.ink());
        side.stroke({{0.54f, -0.22f}, {0.5f, -0.42f}, {0.58f, -0.54f}}, 0.14f, 0.03f)
            .fill(bodyFill(p))
            .outline(p.ink, pen.ink());
        side.stroke({{0.74f, -0.22f}, {0.8f, -0.38f}, {0.74f, -0.48f}}, 0.12f, 0.03f)
            .fill(bodyFill(p))
            .outline(p.ink, pen.ink());
    }
    pen.ellipse({0, 0.46f}, 0.34f, 0.3f).fill(bodyFill(p)).outline(p.ink, pen.ink());
    paintCuteEyes(pen, {0, 0.42f}, 0.24f, 0.08f, p.ink);
    paintSmile(pen, {0, 0.58f}, 0.12f, p.ink);
}

void paintSpiderEmblem(const PicturePen& pen, const Palette& p) {
    for (const PicturePen& side : {pen, pen.mirror()}) {
        for (int i = 0; i < 4; ++i) {
            // Lower legs start further down and bend less. The first goes from y -0.3 up to a knee
            // at -0.6 and a foot at 0. The last starts at 0.3, where lift has become -0.06, so its
            // knee drops to 0.36 and its foot to 0.6. The inner ends at x 0.16 are later hidden by
            // the body or head.
            float y = -0.3f + 0.2f * static_cast<float>(i);
            float lift = 0.3f - 0.12f * static_cast<float>(i);
            side.stroke({{0.16f, y}, {0.6f, y - lift}, {0.9f, y + 0.3f}}, 0.09f, 0.05f)
                .fill(p.dark)
                .outline(p.ink, pen.ink() * 0.6f);
        }
    }
    pen.circle({0, 0.26f}, 0.44f).fill(bodyFill(p)).outline(p.ink, pen.ink());
    // The two triangles meet tip to tip at (0, 0.28) and form an hourglass.
    pen.polygon({{-0.12f, 0.1f}, {0.12f, 0.1f}, {0, 0.28f}}).fill(p.trim);
    pen.polygon({{-0.12f, 0.46f}, {0.12f, 0.46f}, {0, 0.28f}}).fill(p.trim);
    pen.circle({0, -0.3f}, 0.3f).fill(bodyFill(p)).outline(p.ink, pen.ink());
    paintCuteEyes(pen, {0, -0.32f}, 0.24f, 0.08f, p.ink);
    for (float side : {-1.0f, 1.0f}) {
        pen.circle({side * 0.08f, -0.48f}, 0.04f).fill(p.accent);
    }
    for (float side : {-1.0f, 1.0f}) {
        pen.polygon({{side * 0.04f, -0.16f}, {side * 0.1f, -0.16f}, {side * 0.07f, -0.06f}})
            .fill(engine::kWhite);
    }
}

void paintToadEmblem(const PicturePen& pen, const Palette& p) {
    // The bumps behind the eyes need their own loop before the body, which then covers their lower
    // parts. The eyeballs come in a second loop after the body, or it would cut into them.
    for (float side : {-1.0f, 1.0f}) {
        pen.circle({side * 0.42f, -0.28f}, 0.27f).fill(bodyFill(p)).outline(p.ink, pen.ink());
    }
    pen.ellipse({0, 0.14f}, 0.82f, 0.56f).fill(bodyFill(p)).outline(p.ink, pen.ink());
    pen.ellipse({0, 0.44f}, 0.42f, 0.18f).fill(p.trim);
    for (float side : {-1.0f, 1.0f}) {
        Vec2 e{side * 0.42f, -0.3f};
        pen.circle(e, 0.16f).fill(engine::kWhite).outline(p.ink, pen.ink() * 0.7f);
        pen.ellipse({e.x, e.y + 0.02f}, 0.1f, 0.07f).fill(p.ink);
        // The glint's x offset is not multiplied by side, so the light falls from the same
        // direction in both eyes.
        pen.circle({e.x + 0.04f, e.y - 0.04f}, 0.035f).fill(engine::kWhite);
    }
    PicturePath mouth({-0.52f, 0.1f});
    mouth.curveTo({0, 0.52f}, {0.52f, 0.1f});
    pen.stroke(mouth.points(), 0.06f, 0.06f).fill(p.ink);
    for (Vec2 s :
         {Vec2{-0.56f, 0.0f}, Vec2{0.6f, 0.06f}, Vec2{-0.2f, -0.08f}, Vec2{0.3f, -0.06f}}) {
        pen.circle(s, 0.05f).fill(p.dark.withAlpha(180));
    }
    paintCheeks(pen, {0, 0.2f}, 1.0f, 0.09f);
}

void paintBasiliskEmblem(const PicturePen& pen, const Palette& p) {
    // Five spikes fan out from -150 to -30 degrees around a point 0.1 above the centre. side is
    // the spike's direction turned a quarter and scaled to half the base width. For the upright
    // spike the base corners are (-0.14, -0.5) and (0.14, -0.5), just inside the head outline that
    // is painted over them.
    for (int i = 0; i < 5; ++i) {
        float a = (-150.0f + 30.0f * static_cast<float>(i)) * engine::kDegToRad;
        Vec2 dir{std::cos(a), std::sin(a)};
        Vec2 side{-dir.y * 0.14f, dir.x * 0.14f};
        Vec2 base{dir.x * 0.4f, dir.y * 0.4f - 0.1f};
        Vec2 tip{dir.x * 0.98f, dir.y * 0.98f - 0.1f};
        pen.polygon({base - side, tip, base + side})
            .fill(Paint::vertical(shade(p.trim, 0.35f), shade(p.trim, -0.2f)))
            .outline(p.ink, pen.ink());
    }
    PicturePath head({-0.64f, -0.3f});
    head.curveTo({0, -0.74f}, {0.64f, -0.3f})
        .cubicTo({0.7f, 0.1f}, {0.42f, 0.56f}, {0, 0.74f})
        .cubicTo({-0.42f, 0.56f}, {-0.7f, 0.1f}, {-0.64f, -0.3f});
    pen.polygon(head.points()).fill(bodyFill(p)).outline(p.ink, pen.ink());
    for (float y : {0.1f, 0.3f}) {
        for (float x : {-0.2f, 0.0f, 0.2f}) {
            pen.polygon(bandPoints({x, y}, 0.07f, 0.11f, 200, 340, 6)).fill(p.dark.withAlpha(150));
        }
    }
    for (const PicturePen& side : {pen, pen.mirror()}) {
        side.polygon(ovalPoints({0.28f, -0.16f}, 0.17f, 0.1f, 18, 20))
            .fill(Paint::radial(engine::kWhite, p.accent))
            .outline(p.ink, pen.ink() * 0.8f);
        side.ellipse({0.29f, -0.15f}, 0.035f, 0.09f).fill(p.ink);
        side.circle({0.08f, 0.5f}, 0.035f).fill(p.ink);
    }
}

void paintMandrakeEmblem(const PicturePen& pen, const Palette& p) {
    for (float a : {-130.0f, -90.0f, -50.0f}) {
        float r = a * engine::kDegToRad;
        // Leaves radiate from the crown point (0, -0.42). The vein follows the same ray to 1.6
        // times the distance of the leaf's centre, about 0.61, and so stops short of the leaf tip
        // at 0.74. For -50 degrees the centre is near (0.24, -0.71) and the vein ends near (0.39,
        // -0.89).
        Vec2 c{0.38f * std::cos(r), -0.42f + 0.38f * std::sin(r)};
        pen.polygon(ovalPoints(c, 0.36f, 0.15f, a, 22))
            .fill(Paint::vertical(shade(p.trim, 0.3f), shade(p.trim, -0.2f)))
            .outline(p.ink, pen.ink());
        pen.stroke({{0, -0.42f}, {c.x * 1.6f, -0.42f + (c.y + 0.42f) * 1.6f}}, 0.03f, 0.01f)
            .fill(shade(p.trim, -0.4f));
    }
    // The top of the root covers the point where the leaves meet. The outline is symmetric down to
    // y 0.5; below that it bends to a tip at x 0.08.
    PicturePath root({0, -0.5f});
    root.cubicTo({0.6f, -0.5f}, {0.66f, 0.14f}, {0.36f, 0.5f})
        .curveTo({0.2f, 0.7f}, {0.08f, 0.96f})
        .curveTo({-0.06f, 0.7f}, {-0.36f, 0.5f})
        .cubicTo({-0.66f, 0.14f}, {-0.6f, -0.5f}, {0, -0.5f});
    pen.polygon(root.points()).fill(bodyFill(p)).outline(p.ink, pen.ink());
    for (const PicturePen& side : {pen, pen.mirror()}) {
        side.stroke({{0.46f, 0.1f}, {0.7f, 0.22f}, {0.8f, 0.1f}}, 0.07f, 0.03f).fill(p.dark);
        side.stroke({{0.12f, -0.06f}, {0.3f, -0.12f}}, 0.04f, 0.04f).fill(p.ink);
        side.circle({0.2f, 0.02f}, 0.06f).fill(p.ink);
    }
    pen.ellipse({0, 0.26f}, 0.12f, 0.15f).fill(p.ink);
    pen.ellipse({0, 0.32f}, 0.07f, 0.06f).fill(Color{230, 90, 100});
    paintCheeks(pen, {0, 0.16f}, 0.56f, 0.08f);
}
