/*
 * Draws spooky family emblems into a pen's unit square, building each from back to front with the
 * family's palette. Parts that must look attached, such as jaws, horns and stems, are painted
 * before the larger shape that covers their ends. Faces follow on top. Paired features come either
 * from a loop over the sides -1 and 1 or from a second pass with a mirrored pen.
 */
#include "data/spooky_emblems.hpp"

#include "data/emblem_features.hpp"
#include "data/picture_path.hpp"

using engine::Color;
using engine::Paint;
using engine::Vec2;

void paintGhostEmblem(const PicturePen& pen, const Palette& p) {
    pen.circle({0, 0}, 0.96f).fill(Paint::radial(p.accent.withAlpha(110), p.accent.withAlpha(0)));
    PicturePath sheet({-0.6f, 0.0f});
    // The path goes over the head from left to right, then back along the hem in five scallops.
    // Each control point at 0.86 pulls the cloth below its ends near 0.64, down to about 0.75.
    sheet.cubicTo({-0.62f, -1.04f}, {0.62f, -1.04f}, {0.6f, 0.0f})
        .lineTo({0.66f, 0.62f})
        .curveTo({0.54f, 0.86f}, {0.4f, 0.64f})
        .curveTo({0.28f, 0.86f}, {0.12f, 0.64f})
        .curveTo({0, 0.86f}, {-0.14f, 0.64f})
        .curveTo({-0.3f, 0.86f}, {-0.4f, 0.64f})
        .curveTo({-0.56f, 0.86f}, {-0.66f, 0.62f});
    pen.polygon(sheet.points()).fill(Paint::vertical(p.light, p.base)).outline(p.ink, pen.ink());
    for (float side : {-1.0f, 1.0f}) {
        pen.polygon(ovalPoints({side * 0.7f, 0.12f}, 0.2f, 0.1f, side * -30, 16))
            .fill(p.light)
            .outline(p.ink, pen.ink());
        Vec2 e{side * 0.22f, -0.24f};
        pen.ellipse(e, 0.11f, 0.16f).fill(p.ink);
        // The glint's offset is not multiplied by the side, so both eyes catch the light from the
        // same direction.
        pen.circle({e.x + 0.03f, e.y - 0.06f}, 0.04f).fill(engine::kWhite);
    }
    pen.ellipse({0, 0.12f}, 0.1f, 0.13f).fill(p.ink);
    paintCheeks(pen, {0, -0.04f}, 0.7f, 0.08f);
    paintGloss(pen, {-0.2f, -0.6f}, 0.22f, 0.1f, 160);
}

void paintSkullEmblem(const PicturePen& pen, const Palette& p) {
    // The jaw goes first, so that the round cranium overlaps its upper edge and the two read as
    // one skull.
    pen.box({0, 0.44f}, 0.7f, 0.4f, 0.14f)
        .fill(Paint::vertical(p.base, p.dark))
        .outline(p.ink, pen.ink());
    pen.circle({0, -0.16f}, 0.66f)
        .fill(Paint::radial(p.light, p.base, {0.4f, 0.3f}))
        .outline(p.ink, pen.ink());
    for (float side : {-1.0f, 1.0f}) {
        pen.ellipse({side * 0.26f, -0.12f}, 0.18f, 0.2f).fill(p.accent);
        pen.circle({side * 0.26f + 0.04f, -0.16f}, 0.05f).fill(shade(p.light, 0.5f).withAlpha(200));
    }
    pen.polygon({{-0.08f, 0.2f}, {0.08f, 0.2f}, {0, 0.06f}}).fill(p.accent);
    for (float x : {-0.2f, -0.07f, 0.07f, 0.2f}) {
        pen.stroke({{x, 0.38f}, {x, 0.58f}}, 0.04f, 0.04f).fill(p.ink);
    }
    pen.stroke({{0.22f, -0.76f}, {0.3f, -0.6f}, {0.24f, -0.48f}, {0.32f, -0.4f}}, 0.04f, 0.02f)
        .fill(p.dark);
}

void paintTerrorEmblem(const PicturePen& pen, const Palette& p) {
    // The horns are painted before the face, which hides their thick roots.
    for (const PicturePen& side : {pen, pen.mirror()}) {
        PicturePath horn({0.36f, -0.42f});
        horn.cubicTo({0.82f, -0.44f}, {0.98f, -0.74f}, {0.78f, -1.0f});
        side.stroke(horn.points(), 0.28f, 0.03f)
            .fill(Paint::vertical(p.trim, shade(p.trim, -0.4f)))
            .outline(p.ink, pen.ink());
    }
    PicturePath face({-0.62f, -0.3f});
    face.cubicTo({-0.62f, -0.92f}, {0.62f, -0.92f}, {0.62f, -0.3f})
        .cubicTo({0.62f, 0.2f}, {0.3f, 0.7f}, {0, 0.82f})
        .cubicTo({-0.3f, 0.7f}, {-0.62f, 0.2f}, {-0.62f, -0.3f});
    pen.polygon(face.points())
        .fill(Paint::radial(p.light, p.base, {0.4f, 0.3f}))
        .outline(p.ink, pen.ink());
    // Each eye is built from a dark socket, a glow that fades out around it, and the bright slit
    // on top. Another order would dull the slit or hide it under the socket.
    for (const PicturePen& side : {pen, pen.mirror()}) {
        side.polygon({{0.08f, -0.14f}, {0.44f, -0.3f}, {0.38f, -0.04f}}).fill(shade(p.ink, 0.1f));
        side.circle({0.3f, -0.14f}, 0.2f)
            .fill(Paint::radial(p.accent.withAlpha(150), p.accent.withAlpha(0)));
        side.polygon({{0.16f, -0.14f}, {0.38f, -0.24f}, {0.34f, -0.08f}})
            .fill(Paint::radial(engine::kWhite, p.accent));
    }
    std::vector<Vec2> mouth{{-0.34f, 0.24f}, {0.34f, 0.24f}, {0.2f, 0.5f}, {-0.2f, 0.5f}};
    pen.polygon(mouth).fill(p.ink);
    // Fangs 0.16 wide stand 0.2 apart, which leaves gaps of 0.04. The outer ones end at 0.28,
    // inside the mouth's corner at 0.34.
    for (float x : {-0.2f, 0.0f, 0.2f}) {
        pen.polygon({{x - 0.08f, 0.24f}, {x + 0.08f, 0.24f}, {x, 0.38f}}).fill(p.trim);
    }
}

void paintHalloweenEmblem(const PicturePen& pen, const Palette& p) {
    const Color stem{96, 140, 52};
    // The stem starts at y = -0.5, just inside the middle lobe, whose top is at -0.52, so its foot
    // disappears once the lobe is painted.
    pen.stroke({{0, -0.5f}, {0.04f, -0.78f}, {0.16f, -0.9f}}, 0.18f, 0.12f)
        .fill(stem)
        .outline(p.ink, pen.ink());
    pen.polygon(ovalPoints({0.34f, -0.7f}, 0.22f, 0.1f, -20, 16))
        .fill(shade(stem, 0.2f))
        .outline(p.ink, pen.ink() * 0.8f);
    // The side lobes come before the middle one, so that their inner outlines are covered and the
    // visible ones read as the pumpkin's ribs.
    for (float side : {-1.0f, 1.0f}) {
        pen.ellipse({side * 0.36f, 0.12f}, 0.46f, 0.56f)
            .fill(bodyFill(p))
            .outline(p.ink, pen.ink());
    }
    pen.ellipse({0, 0.1f}, 0.42f, 0.62f).fill(bodyFill(p)).outline(p.ink, pen.ink());
    const Color glow = p.accent;
    for (float side : {-1.0f, 1.0f}) {
        pen.polygon({{side * 0.12f, -0.04f}, {side * 0.44f, -0.04f}, {side * 0.28f, -0.3f}})
            .fill(Paint::vertical(engine::kWhite, glow))
            .outline(shade(p.dark, -0.2f), pen.ink() * 0.7f);
    }
    // The upper lip runs left to right and the lower one returns, so the points must keep this
    // order or the outline would cross itself. The steps between 0.22 and about 0.3 form the
    // teeth.
    std::vector<Vec2> mouth{{-0.5f, 0.22f}, {-0.3f, 0.3f},  {-0.2f, 0.22f}, {-0.08f, 0.32f},
                            {0.08f, 0.22f}, {0.2f, 0.32f},  {0.3f, 0.22f},  {0.5f, 0.22f},
                            {0.3f, 0.5f},   {0.14f, 0.44f}, {0, 0.54f},     {-0.14f, 0.44f},
                            {-0.3f, 0.5f}};
    pen.polygon(mouth)
        .fill(Paint::vertical(engine::kWhite, glow))
        .outline(shade(p.dark, -0.2f), pen.ink() * 0.7f);
    paintGloss(pen, {-0.36f, -0.18f}, 0.16f, 0.22f, 110);
}
