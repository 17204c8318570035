/*
 * Draws the knight who wears an armor set on a canvas of 160 by 200 pixels. armorPicture turns the
 * set key into a family, takes that family's palette and builds one pen whose origin lies at the
 * bottom of the helmet, then paints legs and cape, body and head. This order is the depth: a later
 * part covers an earlier one. paintHead gives the crest painters a second pen, centred on the
 * helmet, and calls them before and after the helmet itself.
 */
#include "data/armor_pictures.hpp"

#include "data/armor_crests.hpp"
#include "data/emblem_features.hpp"
#include "data/family_emblem.hpp"
#include "data/picture_family.hpp"
#include "data/picture_path.hpp"
#include "data/picture_pen.hpp"

using engine::Color;
using engine::Paint;
using engine::Vec2;

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 200;
// The centre lies exactly one radius above the pen's origin, so the helmet spans y -1.24 to 0 and
// rests on the shoulders. Changing the radius alone would lift it off the body or sink it in.
constexpr Vec2 kHelmet{0, -0.62f};
constexpr float kHelmetRadius = 0.62f;

void paintLegsAndCape(const PicturePen& pen, const Palette& p) {
    pen.ellipse({0, 1.56f}, 0.82f, 0.14f).fill(engine::kBlack.withAlpha(70)).soft(pen.px(0.1f));
    PicturePath cape({-0.46f, 0.0f});
    cape.lineTo({0.46f, 0.0f})
        .lineTo({0.8f, 1.28f})
        .curveTo({0.56f, 1.2f}, {0.4f, 1.32f})
        .curveTo({0.2f, 1.22f}, {0, 1.32f})
        .curveTo({-0.2f, 1.22f}, {-0.4f, 1.32f})
        .curveTo({-0.56f, 1.2f}, {-0.8f, 1.28f});
    pen.polygon(cape.points())
        .fill(Paint::vertical(shade(p.trim, -0.05f), shade(p.trim, -0.5f)))
        .outline(p.ink, pen.ink());
    for (float side : {-1.0f, 1.0f}) {
        pen.box({side * 0.24f, 1.2f}, 0.3f, 0.5f, 0.08f)
            .fill(Paint::vertical(p.dark, shade(p.dark, -0.3f)))
            .outline(p.ink, pen.ink());
        pen.box({side * 0.27f, 1.45f}, 0.44f, 0.22f, 0.1f)
            .fill(Paint::vertical(shade(p.trim, 0.1f), shade(p.trim, -0.45f)))
            .outline(p.ink, pen.ink());
    }
}

void paintBody(const PicturePen& pen, Family family, const Palette& p) {
    for (float side : {-1.0f, 1.0f}) {
        pen.box({side * 0.62f, 0.52f}, 0.26f, 0.56f, 0.12f)
            .fill(Paint::vertical(p.base, p.dark))
            .outline(p.ink, pen.ink());
        pen.circle({side * 0.64f, 0.84f}, 0.16f)
            .fill(Paint::radial(shade(p.trim, 0.4f), shade(p.trim, -0.3f)))
            .outline(p.ink, pen.ink());
    }
    pen.box({0, 0.46f}, 1.02f, 0.86f, 0.3f)
        .fill(Paint::vertical(shade(p.light, 0.1f), p.dark))
        .outline(p.ink, pen.ink());
    pen.box({0, 0.4f}, 0.72f, 0.58f, 0.22f)
        .fill(Paint::radial(p.light, p.base, {0.4f, 0.3f}))
        .outline(shade(p.dark, -0.2f), pen.ink() * 0.8f);
    paintEmblem(pen.inner({0, 0.4f}, 0.25f), family);
    pen.box({0, 0.83f}, 1.0f, 0.15f, 0.05f)
        .fill(Paint::vertical(shade(p.trim, -0.2f), shade(p.trim, -0.5f)))
        .outline(p.ink, pen.ink() * 0.8f);
    pen.box({0, 0.83f}, 0.2f, 0.17f, 0.04f).fill(p.accent).outline(p.ink, pen.ink() * 0.7f);
    // The shoulder plates come last because they cover the tops of the arms and the upper corners
    // of the torso.
    for (float side : {-1.0f, 1.0f}) {
        pen.ellipse({side * 0.55f, 0.12f}, 0.27f, 0.2f)
            .fill(Paint::radial(p.light, p.base, {0.4f, 0.3f}))
            .outline(p.ink, pen.ink());
    }
}

// What looks out of the visor: most sets have bright friendly eyes, spirits glow, the cyclop
// has one eye and the pumpkin its carved ones.
void paintVisorEyes(const PicturePen& pen, Family family, const Palette& p) {
    // Matches the centre of the visor box in paintHead; the two have to move together, or the eyes
    // leave the dark opening.
    const Vec2 eyes{0, -0.52f};
    switch (family) {
        case Family::Cyclop:
            pen.circle(eyes, 0.14f).fill(engine::kWhite).outline(p.ink, pen.ink() * 0.7f);
            pen.circle({0.02f, -0.51f}, 0.08f).fill(p.accent);
            pen.circle({0.02f, -0.51f}, 0.04f).fill(p.ink);
            return;
        case Family::Halloween:
            for (float side : {-1.0f, 1.0f}) {
                pen.polygon({{side * 0.1f, -0.46f}, {side * 0.3f, -0.46f}, {side * 0.2f, -0.62f}})
                    .fill(p.accent);
            }
            pen.circle(eyes, 0.36f)
                .fill(Paint::radial(p.accent.withAlpha(70), p.accent.withAlpha(0)));
            return;
        case Family::Golem:
        case Family::Ghost:
        case Family::Skull:
        case Family::Terror:
            paintGlowEyes(pen, eyes, 0.36f, 0.075f, p.accent);
            return;
        default:
            break;
    }
    for (float side : {-1.0f, 1.0f}) {
        // The pupils are shifted 0.015 right and 0.02 down in both eyes rather than mirrored, so
        // the knight looks one way: their x is -0.165 on the left and 0.195 on the right.
        Vec2 c{side * 0.18f, eyes.y};
        pen.ellipse(c, 0.075f, 0.095f).fill(engine::kWhite);
        pen.circle({c.x + 0.015f, c.y + 0.02f}, 0.04f).fill(Color{40, 40, 60});
    }
}

void paintHead(const PicturePen& pen, Family family, const Palette& p) {
    PicturePen helmet = pen.inner(kHelmet, kHelmetRadius);
    paintCrest(helmet, family, CrestLayer::BehindHelmet);
    pen.circle(kHelmet, kHelmetRadius)
        .fill(Paint::radial(shade(p.light, 0.2f), p.base, {0.38f, 0.3f}))
        .outline(p.ink, pen.ink());
    pen.box({0, -0.52f}, 0.86f, 0.38f, 0.17f)
        .fill(Paint::vertical(shade(p.ink, -0.3f), shade(p.ink, 0.1f)))
        .outline(shade(p.trim, -0.1f), pen.ink() * 1.1f);
    paintVisorEyes(pen, family, p);
    paintGloss(pen, {-0.2f, -0.98f}, 0.26f, 0.12f, 150);
    paintCrest(helmet, family, CrestLayer::OverHelmet);
}

}  // namespace

engine::Recipe armorPicture(const std::string& setKey) {
    const Family family = familyOfArmorSet(setKey);
    const Palette& p = paletteOf(family);
    engine::Recipe r(kWidth, kHeight);
    // One unit is 46 pixels, with the origin in the middle column and 112 pixels down. That leaves
    // about 2.4 units above the origin for helmet and crest and 1.9 below it, enough for the
    // ground shadow, whose ellipse ends at 1.7.
    PicturePen pen(r, {80, 112}, 46);
    paintLegsAndCape(pen, p);
    paintBody(pen, family, p);
    paintHead(pen, family, p);
    return r;
}
