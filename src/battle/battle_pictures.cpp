/*
 * Paints the battle screen's pictures as layered shape recipes and files each under its name from
 * the header. Within a recipe the y axis points down and later shapes cover earlier ones, so
 * shadows come first, then faces, then highlights and symbols. Pictures meant to stretch also get
 * slice borders wide enough to hold their rounded corners. defineBattlePictures runs four groups
 * that do not depend on one another, and each finished recipe is moved into the painter, so it
 * must not be touched after that call.
 */
#include "battle/battle_pictures.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/painter.hpp"

namespace battle_pictures {

namespace {

using engine::Color;
using engine::kBlack;
using engine::kWhite;
using engine::Paint;
using engine::Recipe;
using engine::Vec2;

// A glossy rounded button of one colour, sliced so that it stretches to any width.
Recipe buttonRecipe(Color base) {
    // The shadow reaches down to y 90 while the face ends at 84, so a dark edge shows below the
    // button. The room left under it in the 96 units keeps the softened shadow inside the picture.
    Recipe r(240, 96);
    r.roundedBox({6, 10, 228, 80}, 26).fill(kBlack.withAlpha(80)).soft(4);
    // One base colour drives the whole face: it runs from 1.15 times the brightness at the top to
    // 0.78 at the bottom, with the outline at 0.45. A new button colour therefore needs only a new
    // base.
    r.roundedBox({4, 4, 232, 80}, 26)
        .fill(Paint::vertical(brightness(base, 1.15f), brightness(base, 0.78f)))
        .outline(brightness(base, 0.45f), 4);
    r.highlight({16, 10, 208, 28}, 14, 110);
    // The borders of 32 exceed the corner's reach of 4 + 26 = 30 units, so the rounding stays out
    // of the part that stretches.
    r.slice({32, 32, 32, 32});
    return r;
}

Recipe starRecipe(int size, Color fill, Color edge) {
    Recipe r(size, size);
    const float c = static_cast<float>(size) / 2;
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float radius = (i % 2 == 0 ? 0.46f : 0.2f) * static_cast<float>(size);
        const float angle = (-90.0f + 36.0f * static_cast<float>(i)) * engine::kDegToRad;
        // The extra 2 units push the star down, because its upper point reaches further from the
        // centre than its two lower ones: at size 96 it spans about y 5.8 to 85.7.
        points.push_back({c + radius * std::cos(angle), c + 2 + radius * std::sin(angle)});
    }
    r.polygon(points)
        .fill(Paint::vertical(brightness(fill, 1.1f), brightness(fill, 0.8f)))
        .outline(edge, 3);
    return r;
}

void defineBars() {
    Recipe top(180, 70);
    top.box({0, 0, 180, 70}).fill(Paint::vertical({92, 64, 46}, {58, 38, 28}));
    top.box({0, 62, 180, 8}).fill({36, 22, 16});
    top.box({0, 0, 180, 4}).fill(Color{255, 230, 180, 90});
    // No side borders are needed, as the bar looks the same along its whole width. The upper and
    // lower borders of 8 and 10 are enough for the 4-unit light line and the 8-unit dark band,
    // which keep their thickness.
    top.slice({0, 8, 0, 10});
    engine::Painter::defineOnce(kTopBar, std::move(top));

    Recipe bottom(180, 60);
    // The pale box is 2 units larger on each side than the dark one over it, which leaves a thin
    // rim. Since the dark box is translucent, the pale one also tints it.
    bottom.roundedBox({0, 0, 180, 60}, 20).fill(Color{255, 230, 180, 90});
    bottom.roundedBox({2, 2, 176, 56}, 18).fill(Color{30, 20, 14, 190});
    bottom.slice({24, 24, 24, 24});
    engine::Painter::defineOnce(kBottomBar, std::move(bottom));
}

void defineIcons() {
    Recipe heart(64, 64);
    // Two circles and a triangle overlap to form the heart. They have no outlines, since those
    // would run across the joined shape. The triangle is a little darker and shades the lower
    // part.
    heart.circle({22, 24}, 14).fill({230, 60, 70});
    heart.circle({42, 24}, 14).fill({230, 60, 70});
    heart.polygon({{9, 30}, {55, 30}, {32, 56}}).fill({210, 40, 56});
    heart.circle({20, 20}, 5).fill(kWhite.withAlpha(150));
    engine::Painter::defineOnce(kHeart, std::move(heart));

    Recipe coin(64, 64);
    // The shadow has the disc's radius but sits 1 unit right and 2 down, so only a sliver of it
    // shows. The experience and pause discs use the same offset.
    coin.circle({33, 34}, 26).fill(kBlack.withAlpha(70)).soft(3);
    coin.circle({32, 32}, 26)
        .fill(Paint::radial({255, 236, 130}, {222, 160, 40}, {0.35f, 0.3f}))
        .outline({150, 100, 20}, 3);
    coin.circle({32, 32}, 16)
        .fill(Paint::radial({250, 220, 110}, {226, 168, 48}, {0.4f, 0.35f}))
        .outline({190, 130, 30}, 3);
    coin.text("$", {32, 33}, 22, true).fill({170, 110, 20});
    engine::Painter::defineOnce(kCoin, std::move(coin));

    Recipe gem(64, 64);
    gem.polygon({{32, 6}, {56, 24}, {32, 58}, {8, 24}})
        .fill(Paint::vertical({150, 230, 255}, {60, 140, 230}))
        .outline({30, 80, 150}, 3);
    // A half-clear triangle over the upper part reads as the lit facet of the stone.
    gem.polygon({{32, 10}, {48, 24}, {16, 24}}).fill(kWhite.withAlpha(120));
    engine::Painter::defineOnce(kGem, std::move(gem));

    Recipe exp(64, 64);
    exp.circle({33, 34}, 26).fill(kBlack.withAlpha(70)).soft(3);
    exp.circle({32, 32}, 26)
        .fill(Paint::radial({170, 240, 150}, {60, 160, 80}, {0.35f, 0.3f}))
        .outline({30, 90, 40}, 3);
    exp.text("XP", {32, 33}, 22, true).fill(kWhite);
    engine::Painter::defineOnce(kExp, std::move(exp));

    Recipe badge(180, 50);
    // The radius is half the height, 23 of 46, so the ends are full half circles. The stage badge
    // does the same with 25 of 50.
    badge.roundedBox({2, 2, 176, 46}, 23)
        .fill(Paint::vertical({120, 190, 240}, {60, 120, 200}))
        .outline({30, 60, 110}, 3);
    badge.roundedBox({16, 6, 148, 14}, 7).fill(kWhite.withAlpha(60));
    engine::Painter::defineOnce(kLevelBadge, std::move(badge));

    Recipe stage(180, 54);
    stage.roundedBox({2, 2, 176, 50}, 25)
        .fill(Paint::vertical({250, 210, 110}, {210, 150, 50}))
        .outline({120, 80, 20}, 3);
    stage.roundedBox({16, 6, 148, 15}, 7).fill(kWhite.withAlpha(70));
    engine::Painter::defineOnce(kStageBadge, std::move(stage));

    Recipe pause(72, 72);
    pause.circle({37, 38}, 32).fill(kBlack.withAlpha(80)).soft(3);
    pause.circle({36, 36}, 32)
        .fill(Paint::vertical({250, 200, 100}, {210, 130, 40}))
        .outline({110, 60, 20}, 3);
    // The bars cover x 24 to 33 and 39 to 48, evenly placed around the disc's centre at 36.
    pause.roundedBox({24, 20, 9, 32}, 3).fill(kWhite);
    pause.roundedBox({39, 20, 9, 32}, 3).fill(kWhite);
    engine::Painter::defineOnce(kPauseButton, std::move(pause));

    Recipe slot(80, 80);
    slot.roundedBox({2, 2, 76, 76}, 14).fill(Color{255, 236, 190, 170});
    slot.roundedBox({5, 5, 70, 70}, 11).fill(Color{70, 50, 36, 230});
    engine::Painter::defineOnce(kItemSlot, std::move(slot));

    Recipe card(70, 96);
    card.roundedBox({3, 4, 64, 90}, 10).fill(kBlack.withAlpha(70)).soft(3);
    card.roundedBox({2, 2, 64, 90}, 10).fill(Color{255, 240, 200, 190});
    card.roundedBox({5, 5, 58, 84}, 8).fill(Color{80, 60, 44, 235});
    // The mark is centred on the card's face, whose middle is x 34, and not on the picture's 35,
    // because the shadow takes room on the right.
    card.text("?", {34, 48}, 36, true).fill(Color{255, 240, 200, 150});
    engine::Painter::defineOnce(kCardBase, std::move(card));

    Recipe back(140, 192);
    back.roundedBox({5, 7, 130, 180}, 16).fill(kBlack.withAlpha(80)).soft(4);
    back.roundedBox({4, 4, 130, 180}, 16)
        .fill(Paint::vertical({120, 80, 170}, {70, 40, 120}))
        .outline({250, 210, 110}, 5);
    // Face, inner panel and emblem share the centre (69, 94): 4 + 65 and 20 + 49 both give 69.
    // Moving one of them means moving the others.
    back.roundedBox({20, 20, 98, 148}, 10)
        .fill(Paint::vertical({108, 70, 156}, {80, 48, 130}))
        .outline(Color{250, 210, 110, 200}, 3);
    back.circle({69, 94}, 26).fill(Color{250, 210, 110, 200});
    engine::Painter::defineOnce(kCardBack, std::move(back));

    engine::Painter::defineOnce(kStar, starRecipe(96, {255, 210, 70}, {150, 100, 20}));
}

void definePanels() {
    // A flat colour can be stretched over the full canvas without change, so a tiny picture is
    // enough.
    Recipe shadeRecipe(8, 8);
    shadeRecipe.box({0, 0, 8, 8}).fill(Color{10, 8, 20, 150});
    engine::Painter::defineOnce(kShade, std::move(shadeRecipe));

    Recipe box(160, 160);
    box.roundedBox({4, 8, 152, 150}, 30).fill(kBlack.withAlpha(90)).soft(5);
    box.roundedBox({2, 2, 156, 150}, 30)
        .fill(Paint::vertical({255, 244, 220}, {236, 214, 176}))
        .outline({130, 90, 50}, 6);
    box.roundedBox({14, 14, 132, 126}, 20)
        .fill(Paint::vertical({253, 240, 212}, {238, 218, 182}))
        .outline(Color{190, 150, 100}, 2);
    // Borders of 40 hold both the outer corners, which end at 32, and those of the inner panel,
    // which end at 14 + 20 = 34.
    box.slice({40, 40, 40, 40});
    engine::Painter::defineOnce(kPopupBox, std::move(box));

    Recipe ribbon(240, 80);
    // The tails are drawn before the body, which covers their inner 10 units and hides the joint.
    // Their notches at x 14 and 226 lie within the side borders of 40, so a wider ribbon does not
    // distort them.
    ribbon.polygon({{0, 14}, {30, 14}, {30, 66}, {0, 66}, {14, 40}}).fill({170, 50, 50});
    ribbon.polygon({{240, 14}, {210, 14}, {210, 66}, {240, 66}, {226, 40}}).fill({170, 50, 50});
    ribbon.roundedBox({20, 6, 200, 64}, 10)
        .fill(Paint::vertical({236, 90, 80}, {196, 56, 56}))
        .outline({120, 30, 30}, 3);
    ribbon.highlight({30, 10, 180, 20}, 8, 90);
    ribbon.slice({40, 20, 40, 20});
    engine::Painter::defineOnce(kRibbon, std::move(ribbon));

    Recipe dialog(160, 120);
    dialog.roundedBox({2, 2, 156, 116}, 22)
        .fill(Color{30, 24, 40, 235})
        .outline({250, 220, 150}, 4);
    dialog.slice({30, 30, 30, 30});
    engine::Painter::defineOnce(kDialogBox, std::move(dialog));

    // All five buttons share one recipe, so swapping a button's picture changes its colour but not
    // its shape.
    engine::Painter::defineOnce(kButtonGreen, buttonRecipe({110, 200, 100}));
    engine::Painter::defineOnce(kButtonYellow, buttonRecipe({250, 196, 70}));
    engine::Painter::defineOnce(kButtonBlue, buttonRecipe({90, 150, 230}));
    engine::Painter::defineOnce(kButtonRed, buttonRecipe({226, 90, 80}));
    engine::Painter::defineOnce(kButtonDisabled, buttonRecipe({150, 150, 150}));

    Recipe curtain(90, 160);
    curtain.box({0, 0, 90, 160}).fill(Paint::vertical({40, 30, 60}, {16, 12, 28}));
    curtain.circle({45, 80}, 20).fill(Color{60, 46, 86}).outline(Color{250, 220, 150, 140}, 3);
    engine::Painter::defineOnce(kCurtain, std::move(curtain));

    Recipe clear(8, 8);
    // A fully clear picture lets an image stay in place with nothing to see, as the open loading
    // curtain and an unset item type do.
    clear.box({0, 0, 8, 8}).fill(kWhite.withAlpha(0));
    engine::Painter::defineOnce(kTransparent, std::move(clear));
}

void defineFieldDecor() {
    Recipe houses(360, 120);
    const Color walls[] = {{236, 214, 170}, {220, 190, 150}, {240, 226, 196}};
    const Color roofs[] = {{196, 80, 60}, {90, 120, 180}, {170, 110, 60}};
    for (int i = 0; i < 3; ++i) {
        // The houses start at x 20, 135 and 250. A roof spans x - 10 to x + 100, so neighbours
        // stay 5 units apart and the last ends at 350 of 360. Walls and roofs are paired by index.
        const float x = 20.0f + static_cast<float>(i) * 115;
        houses.roundedBox({x, 56, 90, 60}, 4).fill(walls[i]).outline({110, 80, 50}, 3);
        // The roof's base at y 60 overlaps the wall's top at 56 and covers its upper outline. The
        // peak at x + 45 is in line with the middle of the door.
        houses.polygon({{x - 10, 60}, {x + 45, 14}, {x + 100, 60}})
            .fill(roofs[i])
            .outline(brightness(roofs[i], 0.6f), 3);
        houses.roundedBox({x + 34, 80, 22, 36}, 3).fill({120, 80, 50});
        houses.box({x + 10, 70, 16, 16}).fill({250, 230, 140}).outline({110, 80, 50}, 2);
        houses.box({x + 64, 70, 16, 16}).fill({250, 230, 140}).outline({110, 80, 50}, 2);
    }
    engine::Painter::defineOnce(kHouses, std::move(houses));

    Recipe bubbles(180, 320);
    const Vec2 spots[] = {{30, 60}, {140, 40}, {90, 120}, {40, 200}, {150, 180}, {110, 280}};
    const float sizes[] = {12, 8, 16, 10, 14, 9};
    for (int i = 0; i < 6; ++i) {
        // A bubble is almost clear in the middle and denser at its rim, with alpha going from 30
        // to 190.
        bubbles.circle(spots[i], sizes[i])
            .fill(Paint::radial(Color{220, 245, 255, 30}, Color{235, 250, 255, 190}));
        // The glint scales with its bubble: for the one at (90, 120) with radius 16 it has radius
        // 4 and sits near (84.7, 114.7).
        bubbles.circle({spots[i].x - sizes[i] / 3, spots[i].y - sizes[i] / 3}, sizes[i] / 4)
            .fill(kWhite.withAlpha(180));
    }
    engine::Painter::defineOnce(kBubbles, std::move(bubbles));
}

}  // namespace

void defineBattlePictures() {
    defineBars();
    defineIcons();
    definePanels();
    defineFieldDecor();
}

}  // namespace battle_pictures
