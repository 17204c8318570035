/*
 * Builds shields as recipes of layered shapes, once as a square icon and once as the wide plate on
 * the paddle. Both entry points look up the family by item id, take its palette and set up a pen
 * that turns unit coordinates into pixels. They then paint body, rivets and emblem in that order,
 * because later shapes cover earlier ones. Only the icon uses the item's grade, for a frame
 * beneath the shield and a gloss above it.
 */
#include "data/shield_pictures.hpp"

#include "data/emblem_features.hpp"
#include "data/family_emblem.hpp"
#include "data/grade_frame.hpp"
#include "data/item_look.hpp"
#include "data/picture_path.hpp"
#include "data/picture_pen.hpp"

using engine::Paint;
using engine::Vec2;

namespace {

constexpr int kIconSize = 128;
constexpr int kUpperWidth = 200;
constexpr int kUpperHeight = 88;

// A heater shield in units: a gently arched top, straight upper sides, a pointed foot.
std::vector<Vec2> heaterOutline() {
    PicturePath path({-0.8f, -0.8f});
    path.curveTo({0, -0.96f}, {0.8f, -0.8f})
        .lineTo({0.82f, -0.12f})
        .cubicTo({0.82f, 0.38f}, {0.46f, 0.72f}, {0, 0.96f})
        .cubicTo({-0.46f, 0.72f}, {-0.82f, 0.38f}, {-0.82f, -0.12f});
    return path.points();
}

// The paddle's shield: a long arched plate, thicker in the middle.
std::vector<Vec2> paddleOutline() {
    PicturePath path({-2.3f, -0.46f});
    path.curveTo({0, -1.02f}, {2.3f, -0.46f})
        .curveTo({2.52f, -0.14f}, {2.26f, 0.2f})
        .cubicTo({1.5f, 0.78f}, {-1.5f, 0.78f}, {-2.26f, 0.2f})
        .curveTo({-2.52f, -0.14f}, {-2.3f, -0.46f});
    return path.points();
}

// Rim, face, rivets and shine of a shield outline; the emblem goes on the face afterwards.
// A wooden shield shows the seams of its planks.
void paintShieldBody(const PicturePen& pen, const std::vector<Vec2>& outline, Vec2 faceCenter,
                     float faceScale, const Palette& p, bool planks) {
    // The shadow is the outline moved down by 0.07 units. It goes first, so that the rim hides all
    // but its lower edge.
    std::vector<Vec2> shadow;
    for (Vec2 q : outline) shadow.push_back({q.x, q.y + 0.07f});
    pen.polygon(shadow).fill(engine::kBlack.withAlpha(80)).soft(pen.px(0.08f));
    pen.polygon(outline)
        .fill(Paint::vertical(shade(p.trim, 0.35f), shade(p.trim, -0.35f)))
        .outline(p.ink, pen.ink() * 1.2f);
    std::vector<Vec2> face = scaledPoints(outline, faceCenter, faceScale);
    pen.polygon(face)
        .fill(Paint::radial(p.light, p.base, {0.38f, 0.3f}))
        .outline(shade(p.trim, -0.45f), pen.ink() * 0.9f);
    if (planks) {
        // Seams lie 0.45 apart and mirror around the middle: the seventh is at -2.925 + 6 * 0.45 =
        // -0.225 and the eighth at 0.225, so none runs through x = 0. The range is wide enough for
        // the paddle; on the narrow heater the outer strips clip to nothing and are skipped. The
        // clip works against a convex face, which both outlines give.
        for (float x = -2.925f; x < 3; x += 0.45f) {
            std::vector<Vec2> seam = clipToConvex(
                {{x - 0.03f, -3}, {x + 0.03f, -3}, {x + 0.03f, 3}, {x - 0.03f, 3}}, face);
            if (!seam.empty()) pen.polygon(seam).fill(p.dark.withAlpha(190));
        }
    }
    // The lower edge of the shine slants, from 0.55 above the face centre at x = -3 to 0.25 above
    // it at x = 3.
    std::vector<Vec2> shine = clipToConvex(
        {{-3, -3}, {3, -3}, {3, faceCenter.y - 0.25f}, {-3, faceCenter.y - 0.55f}}, face);
    if (!shine.empty()) pen.polygon(shine).fill(engine::kWhite.withAlpha(46));
}

void paintRivet(const PicturePen& pen, Vec2 c, float r, const Palette& p) {
    pen.circle(c, r)
        .fill(Paint::radial(shade(p.trim, 0.7f), shade(p.trim, -0.3f), {0.35f, 0.3f}))
        .outline(p.ink, pen.ink() * 0.6f);
}

}  // namespace

engine::Recipe shieldIcon(const Item& item) {
    engine::Recipe r(kIconSize, kIconSize);
    paintGradeFrame(r, item.grade);
    const Family family = itemLook(item.id).family;
    const Palette& p = paletteOf(family);
    PicturePen pen(r, {64, 60}, 50);
    paintShieldBody(pen, heaterOutline(), {0, -0.02f}, 0.82f, p, family == Family::Wood);
    for (Vec2 c : {Vec2{-0.66f, -0.68f}, Vec2{0.66f, -0.68f}, Vec2{0, 0.8f}}) {
        paintRivet(pen, c, 0.07f, p);
    }
    paintEmblem(pen.inner({0, -0.04f}, 0.58f), family);
    paintGradeFrameGloss(r);
    return r;
}

engine::Recipe shieldUpper(const Item& item) {
    engine::Recipe r(kUpperWidth, kUpperHeight);
    const Family family = itemLook(item.id).family;
    const Palette& p = paletteOf(family);
    // At 38 pixels a unit the corners at 2.3 lie about 87 pixels from the centre at 100, which
    // keeps the plate inside the width of 200.
    PicturePen pen(r, {100, 46}, 38);
    paintShieldBody(pen, paddleOutline(), {0, -0.1f}, 0.86f, p, family == Family::Wood);
    // The rivets leave the stretch between -1.1 and 1.1 free for the emblem, whose square reaches
    // 0.48 to either side.
    for (float x : {-1.75f, -1.1f, 1.1f, 1.75f}) paintRivet(pen, {x, -0.12f}, 0.1f, p);
    paintEmblem(pen.inner({0, -0.14f}, 0.48f), family);
    return r;
}
