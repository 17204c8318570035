/*
 * Builds drawing recipes out of simple shapes and hands each to the painter under a fixed name.
 * The ability cards start from one shared face, coloured from a single base colour, and then get
 * their own emblem on top, placed relative to a common centre. The glow, the shine and the empty
 * slot frame are drawn from scratch. Shapes are layered in the order they are added, so shadows
 * and soft underlays come before what they lie under.
 */
#include "battle/choice_pictures.hpp"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/render/painter.hpp"

namespace choice_pictures {

namespace {

using engine::Color;
using engine::kBlack;
using engine::kWhite;
using engine::Paint;
using engine::Recipe;
using engine::Vec2;

constexpr int kCardWidth = 140;
constexpr int kCardHeight = 192;
// Every emblem is placed by offsets from this point, so moving it moves the round window and the
// emblems together.
constexpr Vec2 kEmblemCentre{70, 84};

// Walks once round the centre, switching between the outer and inner radius, so a star has twice
// as many points as tips. The walk starts at -90 degrees, straight up because y grows downwards;
// with 5 tips it takes 10 steps of 36 degrees.
std::vector<Vec2> starPoints(Vec2 centre, float outer, float inner, int tips) {
    std::vector<Vec2> points;
    for (int i = 0; i < tips * 2; ++i) {
        const float radius = i % 2 == 0 ? outer : inner;
        const float angle = (-90.0f + 180.0f / static_cast<float>(tips) * static_cast<float>(i)) *
                            engine::kDegToRad;
        points.push_back(
            {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return points;
}

// A card face: a framed card in the ability's colours with its emblem in a round window and
// its name on a banner across the foot.
Recipe cardFace(Color base, const char* name) {
    Recipe r(kCardWidth, kCardHeight);
    // The shadow sits 1 right of and 3 below the card's box, so it shows mainly along the foot.
    r.roundedBox({5, 7, 130, 180}, 16).fill(kBlack.withAlpha(80)).soft(4);
    r.roundedBox({4, 4, 130, 180}, 16)
        .fill(Paint::vertical(brightness(base, 1.25f), brightness(base, 0.7f)))
        .outline({250, 214, 120}, 5);
    r.roundedBox({14, 14, 110, 160}, 10).fill(Color{255, 255, 255, 40});
    r.circle(kEmblemCentre, 44)
        .fill(Paint::radial({255, 252, 236}, brightness(base, 0.9f)))
        .outline(brightness(base, 0.5f), 3);
    r.roundedBox({12, 142, 114, 34}, 10).fill(brightness(base, 0.45f)).outline({250, 214, 120}, 2);
    // The text point is the middle of the banner: 12 + 114 / 2 = 69 and 142 + 34 / 2 = 159. A
    // banner moved or resized needs this point changed too.
    r.text(name, {69, 159}, 18, true).fill(kWhite);
    r.highlight({12, 10, 114, 50}, 12, 70);
    return r;
}

void defineCards() {
    const Vec2 c = kEmblemCentre;

    Recipe atk = cardFace({200, 70, 60}, "ATK UP");
    atk.polygon({{c.x - 6, c.y + 30},
                 {c.x + 6, c.y + 30},
                 {c.x + 6, c.y - 14},
                 {c.x + 16, c.y - 14},
                 {c.x, c.y - 34},
                 {c.x - 16, c.y - 14},
                 {c.x - 6, c.y - 14}})
        .fill(Paint::vertical({255, 120, 90}, {170, 30, 30}))
        .outline({110, 20, 20}, 2);
    engine::Painter::defineOnce(kCardAtkUp, std::move(atk));

    Recipe heal = cardFace({70, 170, 90}, "HEAL");
    // Two circles and a triangle pointing down overlap to make a heart; the two white boxes then
    // cross at its middle, both centred 2 above the emblem's centre.
    heal.circle({c.x - 13, c.y - 8}, 15).fill({232, 64, 80});
    heal.circle({c.x + 13, c.y - 8}, 15).fill({232, 64, 80});
    heal.polygon({{c.x - 27, c.y - 2}, {c.x + 27, c.y - 2}, {c.x, c.y + 28}}).fill({214, 44, 64});
    heal.roundedBox({c.x - 4, c.y - 14, 8, 24}, 2).fill(kWhite);
    heal.roundedBox({c.x - 12, c.y - 6, 24, 8}, 2).fill(kWhite);
    engine::Painter::defineOnce(kCardHeal, std::move(heal));

    Recipe fire = cardFace({230, 120, 40}, "FIRE");
    fire.polygon({{c.x, c.y - 36},
                  {c.x + 22, c.y - 4},
                  {c.x + 20, c.y + 18},
                  {c.x, c.y + 32},
                  {c.x - 20, c.y + 18},
                  {c.x - 22, c.y - 4},
                  {c.x - 8, c.y - 14}})
        .fill(Paint::vertical({255, 210, 80}, {230, 60, 20}))
        .outline({150, 40, 10}, 2);
    fire.ellipse({c.x, c.y + 14}, {9, 14}).fill({255, 240, 170});
    engine::Painter::defineOnce(kCardFire, std::move(fire));

    Recipe laser = cardFace({60, 120, 220}, "LASER");
    // The wide, blurred beam goes down first so that the narrow white core stays sharp over it.
    laser.roundedBox({c.x - 7, c.y - 38, 14, 76}, 7).fill(Color{140, 230, 255, 200}).soft(5);
    laser.roundedBox({c.x - 3, c.y - 38, 6, 76}, 3).fill(kWhite);
    laser.polygon(starPoints({c.x, c.y + 24}, 16, 6, 4)).fill({200, 250, 255});
    engine::Painter::defineOnce(kCardLaser, std::move(laser));

    Recipe exp = cardFace({130, 80, 200}, "EXP UP");
    exp.polygon(starPoints(c, 32, 14, 5))
        .fill(Paint::vertical({200, 170, 255}, {110, 60, 200}))
        .outline({70, 30, 140}, 2);
    exp.text("XP", {c.x, c.y + 3}, 18, true).fill(kWhite);
    engine::Painter::defineOnce(kCardExpUp, std::move(exp));

    Recipe gold = cardFace({210, 160, 40}, "GOLD UP");
    gold.circle({c.x + 2, c.y + 2}, 28).fill(kBlack.withAlpha(60)).soft(3);
    gold.circle(c, 28)
        .fill(Paint::radial({255, 236, 130}, {222, 160, 40}, {0.35f, 0.3f}))
        .outline({150, 100, 20}, 3);
    gold.text("G", {c.x, c.y + 1}, 30, true).fill({150, 100, 20});
    engine::Painter::defineOnce(kCardGoldUp, std::move(gold));

    Recipe no = cardFace({120, 110, 110}, "NO CARD");
    // The fill is fully transparent, so the window shows through and only the ring is seen.
    no.circle(c, 26).fill(Color{0, 0, 0, 0}).outline({200, 60, 60}, 7);
    // The bar is about 7 thick, like the ring, and its ends lie about 25 from the centre, so they
    // meet the ring of radius 26.
    no.polygon(
          {{c.x - 20, c.y - 15}, {c.x - 15, c.y - 20}, {c.x + 20, c.y + 15}, {c.x + 15, c.y + 20}})
        .fill({200, 60, 60});
    engine::Painter::defineOnce(kCardNo, std::move(no));

    // The canvas matches a card's size so that both line up, while the box starts at 2 instead of
    // the card's 4 and so reaches past its edge. Being hollow, it leaves the middle open.
    Recipe glow(kCardWidth, kCardHeight);
    glow.roundedBox({2, 2, 136, 188}, 18).fill(Color{255, 240, 150, 230}).hollow(6).soft(5);
    engine::Painter::defineOnce(kCardGlow, std::move(glow));

    Recipe shine(256, 256);
    // The outer colour has alpha 0, so the light fades out before the circle's edge.
    shine.circle({128, 128}, 126)
        .fill(Paint::radial(Color{255, 250, 200, 190}, Color{255, 220, 120, 0}));
    shine.polygon(starPoints({128, 128}, 124, 40, 8)).fill(Color{255, 250, 220, 70}).soft(8);
    engine::Painter::defineOnce(kCardShine, std::move(shine));
}

// The frame of an empty soul slot: a dim, open box where an item's grade frame would be.
void defineEmptyFrame() {
    Recipe empty(128, 128);
    // The same box is drawn twice: a translucent fill, then a hollow rim 5 thick over it.
    empty.roundedBox({6, 6, 116, 116}, 22).fill(Color{70, 50, 36, 140});
    empty.roundedBox({6, 6, 116, 116}, 22).fill(Color{200, 180, 150, 200}).hollow(5);
    engine::Painter::defineOnce(kGradeBlank, std::move(empty));
}

}  // namespace

void defineChoicePictures() {
    defineCards();
    defineEmptyFrame();
}

}  // namespace choice_pictures
