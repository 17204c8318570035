/*
 * Paints four emblems by stacking filled and outlined shapes from back to front, so the order of
 * the statements decides what hides what. Heights grow downwards: a smaller y is higher in the
 * picture. Most colours come from the palette, and the outline widths set here are multiples of
 * pen.ink(), which keeps them in proportion to each other. The two emblems with a sea share
 * waterBand for its surface.
 */
#include "data/water_emblems.hpp"

#include <cmath>

#include "data/emblem_features.hpp"
#include "data/picture_path.hpp"

using engine::Color;
using engine::Paint;
using engine::Vec2;

namespace {

// A strip of water with a rippled top between two heights.
std::vector<Vec2> waterBand(float top, float bottom, float left, float right, float ripple,
                            int waves) {
    std::vector<Vec2> band;
    // Eight segments trace each wave, so 3 waves give 25 points along the top. The count is also
    // the divisor below, so waves must be at least 1.
    const int steps = waves * 8;
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        float x = left + (right - left) * t;
        // The sine covers whole turns, so the surface starts and ends at the height of top. In
        // between it strays from it by at most ripple.
        band.push_back({x, top + ripple * std::sin(t * static_cast<float>(waves) * 6.2831853f)});
    }
    // The top ran from left to right, so the bottom corners follow right first; the other order
    // would make the outline cross itself.
    band.push_back({right, bottom});
    band.push_back({left, bottom});
    return band;
}

}  // namespace

void paintFishEmblem(const PicturePen& pen, const Palette& p) {
    // The tail and the back fin come before the body, which then covers their roots. The tail's
    // point at x 0.42 lies inside the body, which reaches 0.56.
    pen.polygon({{0.42f, 0.0f}, {0.94f, -0.5f}, {0.82f, 0.0f}, {0.94f, 0.5f}})
        .fill(Paint::vertical(shade(p.trim, 0.2f), shade(p.trim, -0.2f)))
        .outline(p.ink, pen.ink());
    pen.polygon({{-0.36f, -0.34f}, {0.02f, -0.74f}, {0.3f, -0.3f}})
        .fill(Paint::vertical(shade(p.trim, 0.2f), p.trim))
        .outline(p.ink, pen.ink());
    pen.ellipse({-0.06f, 0}, 0.62f, 0.44f).fill(bodyFill(p)).outline(p.ink, pen.ink());
    pen.ellipse({-0.06f, 0.2f}, 0.46f, 0.18f).fill(shade(p.light, 0.4f).withAlpha(200));
    // Two columns by two rows give four scales, translucent so that the body's shading shows
    // through.
    for (float x : {0.02f, 0.2f}) {
        for (float y : {-0.12f, 0.08f}) {
            pen.polygon(bandPoints({x, y}, 0.1f, 0.14f, -70, 70, 8)).fill(p.dark.withAlpha(140));
        }
    }
    pen.polygon({{-0.02f, 0.12f}, {0.22f, 0.3f}, {0.0f, 0.34f}})
        .fill(p.trim)
        .outline(p.ink, pen.ink() * 0.7f);
    pen.circle({-0.36f, -0.06f}, 0.13f).fill(engine::kWhite).outline(p.ink, pen.ink() * 0.7f);
    pen.circle({-0.38f, -0.05f}, 0.08f).fill(p.ink);
    pen.circle({-0.35f, -0.09f}, 0.03f).fill(engine::kWhite);
    pen.ellipse({-0.64f, 0.08f}, 0.05f, 0.04f).fill(p.ink);
    // Two faint bubbles rise in front of the mouth, on the side the fish faces.
    for (Vec2 b : {Vec2{-0.78f, -0.46f}, Vec2{-0.62f, -0.7f}}) {
        pen.circle(b, 0.08f)
            .fill(engine::kWhite.withAlpha(90))
            .outline(engine::kWhite.withAlpha(200), pen.ink() * 0.6f);
    }
}

void paintCrabEmblem(const PicturePen& pen, const Palette& p) {
    // Each limb is written once, with x to the right, and the mirrored pen repeats it on the left.
    // Arms and eye stalks start inside the body's ellipse, so their ends vanish when the body is
    // painted after the loop.
    for (const PicturePen& side : {pen, pen.mirror()}) {
        for (float y : {0.2f, 0.36f, 0.52f}) {
            side.stroke({{0.4f, y}, {0.76f, y + 0.02f}, {0.86f, y + 0.2f}}, 0.08f, 0.05f)
                .fill(p.dark)
                .outline(p.ink, pen.ink() * 0.6f);
        }
        side.stroke({{0.34f, -0.02f}, {0.52f, -0.18f}, {0.58f, -0.34f}}, 0.12f, 0.1f)
            .fill(p.base)
            .outline(p.ink, pen.ink());
        side.circle({0.6f, -0.44f}, 0.2f).fill(bodyFill(p)).outline(p.ink, pen.ink());
        side.stroke({{0.48f, -0.54f}, {0.42f, -0.76f}, {0.5f, -0.92f}}, 0.18f, 0.03f)
            .fill(bodyFill(p))
            .outline(p.ink, pen.ink());
        side.stroke({{0.72f, -0.56f}, {0.8f, -0.74f}, {0.74f, -0.86f}}, 0.15f, 0.03f)
            .fill(bodyFill(p))
            .outline(p.ink, pen.ink());
        side.stroke({{0.14f, -0.1f}, {0.18f, -0.36f}}, 0.05f, 0.05f).fill(p.dark);
        side.circle({0.18f, -0.42f}, 0.11f).fill(engine::kWhite).outline(p.ink, pen.ink() * 0.7f);
        // The pupil sits 0.01 further out than the white of the eye, so in the mirrored pair both
        // eyes look slightly outwards.
        side.circle({0.19f, -0.41f}, 0.06f).fill(p.ink);
    }
    pen.ellipse({0, 0.2f}, 0.58f, 0.4f).fill(bodyFill(p)).outline(p.ink, pen.ink());
    for (float x : {-0.24f, 0.0f, 0.24f}) pen.circle({x, 0.04f}, 0.04f).fill(p.trim);
    paintSmile(pen, {0, 0.3f}, 0.2f, p.ink);
    paintCheeks(pen, {0, 0.22f}, 0.6f, 0.07f);
}

void paintNessieEmblem(const PicturePen& pen, const Palette& p) {
    // The water keeps its own blue whatever palette the monster has.
    const Color water{84, 170, 226};
    pen.polygon(bandPoints({0.5f, 0.46f}, 0.1f, 0.3f, 180, 360, 12))
        .fill(bodyFill(p))
        .outline(p.ink, pen.ink());
    PicturePath neck({-0.32f, 0.5f});
    neck.cubicTo({-0.4f, 0.0f}, {-0.36f, -0.46f}, {-0.02f, -0.56f});
    pen.stroke(neck.points(), 0.42f, 0.24f)
        .fill(Paint::horizontal(p.light, p.base))
        .outline(p.ink, pen.ink());
    pen.stroke({{-0.4f, 0.4f}, {-0.44f, 0.0f}, {-0.3f, -0.36f}}, 0.1f, 0.06f).fill(p.trim);
    // Each k is the knob at the tip of a horn. The stem starts at y -0.62, inside the head, so the
    // head has to be painted afterwards to cover it.
    for (const Vec2 k : {Vec2{0.02f, -0.8f}, Vec2{0.18f, -0.78f}}) {
        pen.stroke({{k.x - 0.04f, -0.62f}, k}, 0.05f, 0.05f).fill(p.dark);
        pen.circle(k, 0.05f).fill(p.trim);
    }
    pen.ellipse({0.12f, -0.56f}, 0.34f, 0.2f).fill(bodyFill(p)).outline(p.ink, pen.ink());
    pen.circle({0.08f, -0.62f}, 0.07f).fill(p.ink);
    pen.circle({0.1f, -0.64f}, 0.025f).fill(engine::kWhite);
    pen.circle({0.38f, -0.58f}, 0.025f).fill(p.ink);
    paintSmile(pen, {0.26f, -0.5f}, 0.14f, p.ink);
    // The water is painted after the monster, so it lies in front of the neck and the hump.
    pen.polygon(waterBand(0.5f, 0.86f, -0.9f, 0.9f, 0.05f, 3))
        .fill(Paint::vertical(shade(water, 0.2f), shade(water, -0.3f)))
        .outline(shade(water, -0.5f), pen.ink() * 0.8f);
    // The highlight's top moves between 0.55 and 0.61, so it stays clear of its bottom at 0.64 and
    // the strip never pinches shut.
    pen.polygon(waterBand(0.58f, 0.64f, -0.7f, 0.7f, 0.03f, 3)).fill(engine::kWhite.withAlpha(120));
}

void paintLeviathanEmblem(const PicturePen& pen, const Palette& p) {
    // The outline climbs the wave's back to the crest, curls round to a tip at (0.4, -0.34), and
    // returns down the hollow. It ends at the height it began, so the closing edge is a flat base.
    PicturePath wave({-0.92f, 0.74f});
    wave.cubicTo({-0.96f, -0.1f}, {-0.34f, -0.84f}, {0.34f, -0.8f})
        .cubicTo({0.86f, -0.76f}, {0.98f, -0.2f}, {0.6f, -0.06f})
        .cubicTo({0.38f, 0.02f}, {0.22f, -0.2f}, {0.4f, -0.34f})
        .cubicTo({0.08f, -0.42f}, {-0.3f, -0.16f}, {-0.24f, 0.3f})
        .curveTo({0.3f, 0.4f}, {0.92f, 0.74f});
    pen.polygon(wave.points()).fill(Paint::vertical(p.light, p.base)).outline(p.ink, pen.ink());
    PicturePath inner({-0.68f, 0.62f});
    inner.cubicTo({-0.66f, 0.0f}, {-0.26f, -0.56f}, {0.3f, -0.6f})
        .cubicTo({-0.1f, -0.4f}, {-0.42f, 0.0f}, {-0.4f, 0.62f});
    pen.polygon(inner.points()).fill(shade(p.light, 0.35f).withAlpha(170));
    for (Vec2 f :
         {Vec2{0.56f, -0.78f}, Vec2{0.78f, -0.6f}, Vec2{0.3f, -0.86f}, Vec2{0.88f, -0.36f}}) {
        pen.circle(f, 0.07f).fill(p.accent).outline(shade(p.trim, -0.3f), pen.ink() * 0.5f);
    }
    // The band hides the wave's flat base: its surface dips no lower than 0.64, while the base
    // lies at 0.74, and it is a little wider on both sides.
    pen.polygon(waterBand(0.6f, 0.86f, -0.94f, 0.94f, 0.04f, 4))
        .fill(Paint::vertical(p.trim, shade(p.trim, -0.3f)))
        .outline(p.ink, pen.ink() * 0.8f);
}
