/*
 * Paints a soul in layers, from a soft glow through the wisp and its inner light to the family's
 * motif and a few sparkles. The icon and the battle picture share this painter and differ in the
 * pen's scale. The icon also draws a grade frame before the soul and its gloss afterwards, so the
 * soul sits between the two.
 */
#include "data/soul_pictures.hpp"

#include "data/emblem_features.hpp"
#include "data/family_emblem.hpp"
#include "data/grade_frame.hpp"
#include "data/item_look.hpp"
#include "data/picture_path.hpp"
#include "data/picture_pen.hpp"

using engine::Paint;
using engine::Vec2;

namespace {

constexpr int kSize = 128;

// A flame-like wisp, round below and drawn up into a curling tip.
std::vector<Vec2> wispOutline() {
    PicturePath path({0, 0.9f});
    path.cubicTo({0.56f, 0.9f}, {0.86f, 0.5f}, {0.8f, 0.08f})
        .cubicTo({0.74f, -0.36f}, {0.4f, -0.5f}, {0.34f, -0.98f})
        .cubicTo({0.12f, -0.7f}, {-0.14f, -0.62f}, {-0.36f, -0.5f})
        .cubicTo({-0.7f, -0.3f}, {-0.84f, -0.06f}, {-0.82f, 0.24f})
        .cubicTo({-0.8f, 0.62f}, {-0.46f, 0.9f}, {0, 0.9f});
    return path.points();
}

void paintSoul(const PicturePen& pen, const Item& item) {
    const ItemLook look = itemLook(item.id);
    const Palette& p = paletteOf(look.family);
    const engine::Color glow = shade(p.base, 0.35f);
    // At the larger scale of 56 the glow reaches about 57 pixels from its centre, which just fits
    // the canvas of 128.
    pen.ellipse({0, 0.1f}, 1.02f, 1.02f)
        .fill(Paint::radial(glow.withAlpha(170), glow.withAlpha(0), {0.5f, 0.55f}));
    std::vector<Vec2> wisp = wispOutline();
    pen.polygon(wisp)
        .fill(Paint::radial(shade(p.light, 0.55f), p.base.withAlpha(235), {0.5f, 0.66f}))
        .outline(shade(p.base, -0.3f), pen.ink());
    // A smaller copy of the wisp fades from white to clear and brightens the area behind the
    // motif, so it has to come before it.
    pen.polygon(scaledPoints(wisp, {0, 0.5f}, 0.62f))
        .fill(Paint::radial(engine::kWhite.withAlpha(150), shade(p.light, 0.3f).withAlpha(0)));
    paintSoulMotif(pen.inner({0, 0.26f}, 0.58f), look);
    paintSparkle(pen, {-0.7f, -0.56f}, 0.14f, engine::kWhite);
    paintSparkle(pen, {0.74f, -0.72f}, 0.1f, shade(p.accent, 0.5f));
    paintSparkle(pen, {0.84f, 0.62f}, 0.08f, engine::kWhite);
}

}  // namespace

engine::Recipe soulIcon(const Item& item) {
    engine::Recipe r(kSize, kSize);
    paintGradeFrame(r, item.grade);
    paintSoul(PicturePen(r, {64, 62}, 46), item);
    paintGradeFrameGloss(r);
    return r;
}

engine::Recipe soulUpper(const Item& item) {
    engine::Recipe r(kSize, kSize);
    paintSoul(PicturePen(r, {64, 62}, 56), item);
    return r;
}
