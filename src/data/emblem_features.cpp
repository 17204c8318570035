/*
 * Supplies the parts that emblems share: eyes, smile, cheeks, gloss, sparkle, crown and the body
 * gradient. Details are sized as fractions of the arguments, so a feature keeps its proportions at
 * different sizes. The paint functions draw straight onto the pen and belong after the surface
 * they decorate, whereas bodyFill only returns a paint for the caller to use.
 */
#include "data/emblem_features.hpp"

#include <algorithm>

#include "data/picture_family.hpp"
#include "data/picture_path.hpp"

using engine::Color;
using engine::Paint;
using engine::Vec2;

// Spacing is the full distance between the eye centres, so 0.44 puts them 0.22 to each side. Pupil
// and glint offsets ignore side, which makes both eyes look the same way instead of mirroring each
// other.
void paintCuteEyes(const PicturePen& pen, Vec2 center, float spacing, float radius, Color pupil) {
    for (float side : {-1.0f, 1.0f}) {
        Vec2 c{center.x + side * spacing * 0.5f, center.y};
        pen.ellipse(c, radius, radius * 1.18f)
            .fill(engine::kWhite)
            .outline(pupil, pen.ink() * 0.8f);
        pen.ellipse({c.x + radius * 0.12f, c.y + radius * 0.15f}, radius * 0.62f, radius * 0.74f)
            .fill(pupil);
        pen.circle({c.x + radius * 0.32f, c.y - radius * 0.2f}, radius * 0.26f)
            .fill(engine::kWhite);
    }
}

void paintGlowEyes(const PicturePen& pen, Vec2 center, float spacing, float radius, Color glow) {
    for (float side : {-1.0f, 1.0f}) {
        Vec2 c{center.x + side * spacing * 0.5f, center.y};
        // The halo fades to the same colour at zero alpha, so only its opacity changes towards the
        // rim. It must precede the eye, or it would tint the white centre.
        pen.circle(c, radius * 2.0f)
            .fill(Paint::radial(glow.withAlpha(170), glow.withAlpha(0)))
            .soft(pen.px(radius * 0.6f));
        pen.ellipse(c, radius, radius * 0.8f).fill(Paint::radial(engine::kWhite, glow));
    }
}

void paintSmile(const PicturePen& pen, Vec2 center, float width, Color ink) {
    float w = width * 0.5f;
    PicturePath line({center.x - w, center.y - w * 0.25f});
    line.curveTo({center.x, center.y + w * 0.75f}, {center.x + w, center.y - w * 0.25f});
    pen.stroke(line.points(), width * 0.16f, width * 0.16f).fill(ink);
}

void paintCheeks(const PicturePen& pen, Vec2 center, float spacing, float radius) {
    for (float side : {-1.0f, 1.0f}) {
        pen.ellipse({center.x + side * spacing * 0.5f, center.y}, radius, radius * 0.6f)
            .fill(Color{255, 110, 130, 120})
            .soft(pen.px(radius * 0.5f));
    }
}

void paintGloss(const PicturePen& pen, Vec2 center, float rx, float ry, std::uint8_t alpha) {
    pen.ellipse(center, rx, ry)
        .fill(Paint::vertical(engine::kWhite.withAlpha(alpha), engine::kWhite.withAlpha(0)))
        .soft(pen.px(ry * 0.3f));
}

void paintSparkle(const PicturePen& pen, Vec2 center, float size, Color color) {
    // The arms reach size, but the halo only 0.7 of it, so the tips stand out beyond the glow.
    pen.polygon(starPoints(center, 4, size, size * 0.22f, -90)).fill(color);
    pen.circle(center, size * 0.7f).fill(Paint::radial(color.withAlpha(120), color.withAlpha(0)));
}

// base is the middle of the bottom edge and the crown rises from it. The outer tips lean out to
// 1.08 times the half width, so the crown is slightly wider than width.
void paintCrown(const PicturePen& pen, Vec2 base, float width) {
    const Color gold{255, 208, 64};
    const Color deep{176, 112, 16};
    float w = width * 0.5f;
    float h = width * 0.62f;
    std::vector<Vec2> crown{{base.x - w, base.y},
                            {base.x - w * 1.08f, base.y - h},
                            {base.x - w * 0.5f, base.y - h * 0.52f},
                            {base.x, base.y - h * 1.16f},
                            {base.x + w * 0.5f, base.y - h * 0.52f},
                            {base.x + w * 1.08f, base.y - h},
                            {base.x + w, base.y}};
    // The floor of 1 keeps the outline from vanishing when the pen's line is thin.
    float ink = std::max(1.0f, pen.ink() * 0.8f);
    pen.polygon(crown).fill(Paint::vertical(shade(gold, 0.4f), gold)).outline(deep, ink);
    pen.box({base.x, base.y - h * 0.12f}, width, h * 0.26f, h * 0.08f)
        .fill(Paint::vertical(gold, shade(gold, -0.15f)))
        .outline(deep, ink);
    pen.circle({base.x, base.y - h * 0.12f}, h * 0.1f).fill(Color{230, 40, 80});
    for (float side : {-1.0f, 0.0f, 1.0f}) {
        // The factors 1.08 and 1.16 repeat those of the outline so that the balls sit on its three
        // tips; change them together.
        float x = base.x + side * w * (side == 0 ? 0 : 1.08f);
        float y = base.y - h * (side == 0 ? 1.16f : 1.0f);
        pen.circle({x, y}, h * 0.1f).fill(shade(gold, 0.5f)).outline(deep, ink * 0.8f);
    }
}

Paint bodyFill(const Palette& palette) {
    return Paint::radial(palette.light, palette.base, {0.38f, 0.3f});
}
