/*
 * Paints five emblems by layering shapes from back to front: a flame, a lightning bolt, a leafy
 * rock, a stone face and a one-eyed head. The flame and the bolt each reuse a single outline at
 * several scales for their inner layers, while the other three are built from separate parts whose
 * coordinates depend on one another. Colours come mostly from the palette, with a few fixed ones.
 * No state passes from one emblem to the next.
 */
#include "data/elemental_emblems.hpp"

#include "data/emblem_features.hpp"
#include "data/picture_path.hpp"

using engine::Color;
using engine::Paint;
using engine::Vec2;

namespace {

// Traces a closed outline from the foot, up the left side and down the right. The tips lie at
// (-0.66, -0.56), (0.06, -0.98) and (0.66, -0.5). The points are returned so that the caller can
// scale the same shape for its inner layers.
std::vector<Vec2> flameOutline() {
    PicturePath f({0, 0.86f});
    f.cubicTo({-0.62f, 0.86f}, {-0.84f, 0.32f}, {-0.58f, -0.14f})
        .curveTo({-0.54f, -0.34f}, {-0.66f, -0.56f})
        .curveTo({-0.3f, -0.42f}, {-0.22f, -0.3f})
        .cubicTo({-0.22f, -0.6f}, {-0.04f, -0.78f}, {0.06f, -0.98f})
        .cubicTo({0.22f, -0.66f}, {0.54f, -0.56f}, {0.46f, -0.24f})
        .curveTo({0.58f, -0.32f}, {0.66f, -0.5f})
        .cubicTo({0.9f, -0.04f}, {0.74f, 0.86f}, {0, 0.86f});
    return f.points();
}

}  // namespace

void paintBlazeEmblem(const PicturePen& pen, const Palette& p) {
    std::vector<Vec2> flame = flameOutline();
    pen.polygon(flame)
        .fill(Paint::vertical(shade(p.base, 0.15f), shade(p.base, -0.2f)))
        .outline(p.ink, pen.ink());
    // The inner flames shrink towards points near the foot, not the centre, so they stay low in
    // the fire. The foot at y 0.86 only moves to about 0.78, while the top drops from -0.98 to
    // about -0.47 here and to about 0.07 in the smallest layer.
    pen.polygon(scaledPoints(flame, {0, 0.62f}, 0.68f)).fill(Paint::vertical(p.light, p.trim));
    pen.polygon(scaledPoints(flame, {0, 0.72f}, 0.38f))
        .fill(Paint::vertical(engine::kWhite, p.accent));
}

void paintBoltEmblem(const PicturePen& pen, const Palette& p) {
    std::vector<Vec2> bolt{{0.08f, -0.96f}, {-0.48f, 0.1f}, {-0.04f, 0.1f}, {-0.24f, 0.96f},
                           {0.52f, -0.2f},  {0.08f, -0.2f}, {0.4f, -0.96f}};
    // The enlarged, blurred copy goes first, so only its rim shows around the bolt as a glow.
    // pen.px converts the blur from the pen's units.
    pen.polygon(scaledPoints(bolt, {0, 0}, 1.12f)).fill(p.trim.withAlpha(110)).soft(pen.px(0.14f));
    pen.polygon(bolt)
        .fill(Paint::vertical(p.light, p.base))
        .outline(shade(p.trim, -0.3f), pen.ink() * 1.3f);
    pen.polygon(scaledPoints(bolt, {0.04f, -0.1f}, 0.5f)).fill(engine::kWhite.withAlpha(170));
    paintSparkle(pen, {-0.52f, -0.5f}, 0.16f, p.accent);
    paintSparkle(pen, {0.58f, 0.5f}, 0.12f, p.accent);
}

void paintGaiaEmblem(const PicturePen& pen, const Palette& p) {
    // The stem, leaves and veins are all shades of this colour and the rock is shaded from p.trim,
    // so the plant and the stone can be recoloured separately.
    const Color leafGreen = p.base;
    std::vector<Vec2> rock{{-0.86f, 0.78f}, {-0.64f, 0.18f}, {-0.2f, 0.02f},
                           {0.28f, 0.06f},  {0.72f, 0.26f},  {0.88f, 0.78f}};
    pen.polygon(rock)
        .fill(Paint::vertical(shade(p.trim, 0.25f), shade(p.trim, -0.3f)))
        .outline(p.ink, pen.ink());
    // The two facets reuse corners of the rock outline, such as (-0.64, 0.18) and (0.28, 0.06).
    // Move a corner there and it must move here too.
    pen.polygon({{-0.64f, 0.18f}, {-0.2f, 0.02f}, {-0.1f, 0.4f}, {-0.5f, 0.5f}})
        .fill(shade(p.trim, 0.4f));
    pen.polygon({{0.28f, 0.06f}, {0.72f, 0.26f}, {0.5f, 0.5f}}).fill(shade(p.trim, -0.15f));
    pen.stroke({{0.0f, 0.3f}, {0.12f, 0.52f}, {0.06f, 0.7f}}, 0.04f, 0.02f)
        .fill(shade(p.trim, -0.5f));
    // The stem starts slightly below the rock's top edge and is painted over it, so no gap shows.
    // The leaves then cover parts of the stem.
    pen.stroke({{0.0f, 0.06f}, {-0.04f, -0.3f}, {0.04f, -0.56f}}, 0.1f, 0.06f)
        .fill(shade(leafGreen, -0.3f));
    pen.polygon(ovalPoints({-0.36f, -0.42f}, 0.4f, 0.2f, -30, 24))
        .fill(Paint::vertical(shade(leafGreen, 0.35f), leafGreen))
        .outline(p.ink, pen.ink());
    pen.polygon(ovalPoints({0.38f, -0.6f}, 0.44f, 0.22f, -150, 24))
        .fill(Paint::vertical(shade(leafGreen, 0.35f), leafGreen))
        .outline(p.ink, pen.ink());
    pen.stroke({{-0.06f, -0.3f}, {-0.62f, -0.56f}}, 0.03f, 0.01f).fill(shade(leafGreen, -0.4f));
    pen.stroke({{0.04f, -0.46f}, {0.7f, -0.78f}}, 0.03f, 0.01f).fill(shade(leafGreen, -0.4f));
    paintSparkle(pen, {0.6f, -0.1f}, 0.14f, p.accent);
}

void paintGolemEmblem(const PicturePen& pen, const Palette& p) {
    pen.box({0, 0.04f}, 1.42f, 1.3f, 0.2f)
        .fill(Paint::vertical(p.light, p.base))
        .outline(p.ink, pen.ink());
    // The seams stop at x 0.7, just inside the block's edge at 0.71. The upright joints below meet
    // them at different x, -0.2 above and 0.3 underneath, which staggers the stones.
    for (float y : {-0.26f, 0.34f}) {
        pen.stroke({{-0.7f, y}, {0.7f, y}}, 0.05f, 0.05f).fill(p.dark.withAlpha(170));
    }
    pen.stroke({{-0.2f, -0.6f}, {-0.2f, -0.26f}}, 0.05f, 0.05f).fill(p.dark.withAlpha(170));
    pen.stroke({{0.3f, 0.34f}, {0.3f, 0.68f}}, 0.05f, 0.05f).fill(p.dark.withAlpha(170));
    pen.stroke({{0.42f, -0.58f}, {0.5f, -0.44f}, {0.44f, -0.34f}}, 0.04f, 0.02f).fill(p.dark);
    // The brow spans y -0.26 to -0.06 and hides the lower half of the upper seam. The eyes come
    // next, so their halos spill onto it.
    pen.box({0, -0.16f}, 1.0f, 0.2f, 0.06f).fill(p.dark).outline(p.ink, pen.ink() * 0.8f);
    paintGlowEyes(pen, {0, 0.06f}, 0.52f, 0.12f, p.accent);
    pen.box({0, 0.5f}, 0.44f, 0.12f, 0.04f).fill(p.ink);
    for (Vec2 moss : {Vec2{-0.56f, -0.56f}, Vec2{-0.44f, -0.6f}}) {
        pen.circle(moss, 0.09f).fill(Color{110, 170, 80});
    }
}

void paintCyclopEmblem(const PicturePen& pen, const Palette& p) {
    // The horn's base at y -0.66 lies inside the head circle painted next, so the two join without
    // a visible edge.
    pen.polygon({{-0.16f, -0.66f}, {0.16f, -0.66f}, {0.04f, -1.0f}})
        .fill(Paint::horizontal(shade(p.light, 0.5f), p.base))
        .outline(p.ink, pen.ink());
    pen.circle({0, 0.04f}, 0.8f).fill(bodyFill(p)).outline(p.ink, pen.ink());
    pen.circle({0, 0.06f}, 0.5f)
        .fill(Paint::radial(engine::kWhite, Color{226, 226, 236}))
        .outline(p.ink, pen.ink());
    // Iris and pupil share a centre slightly right of and below the eyeball's, which turns the
    // gaze aside. Move both together.
    pen.circle({0.04f, 0.1f}, 0.28f)
        .fill(Paint::radial(shade(p.accent, 0.4f), shade(p.accent, -0.3f)));
    pen.circle({0.04f, 0.1f}, 0.13f).fill(p.ink);
    pen.circle({0.12f, 0.0f}, 0.06f).fill(engine::kWhite);
    // The lid must follow the eye. Its lower edge rises to about y -0.16 in the middle, so it
    // covers the top of the eyeball and just trims the iris, which begins at -0.18.
    PicturePath lid({-0.52f, -0.02f});
    lid.cubicTo({-0.5f, -0.6f}, {0.5f, -0.6f}, {0.52f, -0.02f})
        .curveTo({0, -0.3f}, {-0.52f, -0.02f});
    pen.polygon(lid.points()).fill(Paint::vertical(p.base, p.dark)).outline(p.ink, pen.ink());
    pen.stroke({{-0.5f, -0.5f}, {0, -0.64f}, {0.5f, -0.5f}}, 0.1f, 0.1f).fill(p.ink);
    paintSmile(pen, {0, 0.66f}, 0.24f, p.ink);
}
