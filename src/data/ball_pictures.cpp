/*
 * Paints a ball item as a sphere inside a ring: the item's grade picks the ring's colours, its
 * family the sphere's palette and the emblem. The shapes go from back to front, so the two
 * highlights added last shine over the emblem.
 */
#include "data/ball_pictures.hpp"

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

}  // namespace

engine::Recipe ballPicture(const Item& item) {
    engine::Recipe r(kSize, kSize);
    const GradeColors& g = gradeColors(item.grade);
    const Family family = itemLook(item.id).family;
    const Palette& p = paletteOf(family);
    // At 60 pixels a unit the widest circle, 1.04, has a radius of 62.4 pixels and just fits the
    // 64 from centre to edge.
    PicturePen pen(r, {64, 64}, 60);

    // The grade ring: a soft glow, then a bright band around the sphere.
    pen.circle({0, 0}, 1.04f).fill(Paint::radial(g.light.withAlpha(0), g.base.withAlpha(150)));
    pen.circle({0, 0}, 0.98f).fill(shade(g.dark, -0.3f)).hollow(pen.px(0.14f));
    pen.circle({0, 0}, 0.955f).fill(g.base).hollow(pen.px(0.09f));
    // With y growing downward 270 degrees is straight up, so this band lights the upper part of
    // the ring.
    pen.polygon(bandPoints({0, 0}, 0.88f, 0.95f, 200, 340)).fill(g.light);

    pen.circle({0, 0}, 0.84f)
        .fill(Paint::radial(shade(p.light, 0.2f), p.dark, {0.36f, 0.3f}))
        .outline(p.ink, pen.ink());
    pen.circle({0, 0}, 0.84f).fill(shade(p.trim, 0.1f).withAlpha(150)).hollow(pen.px(0.08f));
    paintEmblem(pen.inner({0, 0.02f}, 0.52f), family);
    paintGloss(pen, {-0.26f, -0.44f}, 0.4f, 0.22f, 170);
    pen.ellipse({0.36f, 0.5f}, 0.22f, 0.1f).fill(engine::kWhite.withAlpha(60)).soft(pen.px(0.08f));
    return r;
}
