/*
 * Builds the quest screen's pictures from shapes in code. Each builder in the unnamed namespace
 * fills a Recipe on a canvas of its own size, laying shadows down first and details last, and
 * returns it. defineQuestPictures hands the finished recipes to the Painter under the keys from
 * the header, and the scene code then names pictures by key alone. Nothing here keeps state
 * between calls.
 */
#include "meta/quest_pictures.hpp"

#include "data/resource_bar_pictures.hpp"
#include "engine/render/painter.hpp"
#include "menu/menu_art.hpp"

namespace quest_pictures {

using engine::brightness;
using engine::Color;
using engine::Paint;
using engine::Recipe;
using engine::Vec2;

namespace {

// Dark line colour shared by the clock hands and the navigation icons, so that they look like one
// set.
constexpr Color kInk{52, 36, 70};

Recipe backdrop() {
    // Painted at half size and drawn over the whole screen: a dusk sky with soft bands of
    // bricks, as if seen through a window of the guild hall.
    Recipe r(360, 640);
    // The top colour equals the camera background set in buildQuestScene, so change both together.
    r.box({0, 0, 360, 640}).fill(Paint::vertical({58, 44, 104}, {118, 72, 120}));
    // Seven rows, 92 apart; the last starts at 592 and ends at 618, inside the 640 height. The
    // remainder shifts each row unevenly: row 1 starts at 53 - 30 = 23, row 3 at 159 % 120 - 30 =
    // 9.
    for (int i = 0; i < 7; ++i) {
        float y = 40 + static_cast<float>(i) * 92;
        float x = static_cast<float>((i * 53) % 120) - 30;
        // Bricks are 70 wide at a step of 86, which leaves gaps of 16. Some run past the canvas:
        // in row 0 the last spans 314 to 384, and in row 2 it starts at 420, wholly outside the
        // 360 width.
        for (int k = 0; k < 5; ++k) {
            r.roundedBox({x + static_cast<float>(k) * 86, y, 70, 26}, 6)
                .fill(Color{255, 255, 255, 14});
        }
    }
    // The outer colour has alpha 0, so the glow fades out without a visible rim.
    r.circle({300, 70}, 110).fill(Paint::radial(Color{255, 220, 160, 70}, Color{255, 200, 140, 0}));
    return r;
}

Recipe row() {
    Recipe r(120, 80);
    // The shadow goes first and sits 2 lower than the face, so that only its soft lower edge
    // shows.
    r.roundedBox({2, 4, 116, 74}, 18).fill(engine::kBlack.withAlpha(50)).soft(4);
    r.roundedBox({2, 2, 116, 72}, 18)
        .fill(Paint::vertical({255, 251, 238}, {246, 232, 204}))
        .outline(Color{206, 176, 130}, 3);
    // The rounded corners end 20 from the left and right edges, inside the 28 margins, so
    // stretching the row does not distort them. A middle of 64 by 24 is left to stretch.
    r.slice({28, 28, 28, 28});
    return r;
}

Recipe check() {
    Recipe r(72, 72);
    r.circle({36, 39}, 32).fill(engine::kBlack.withAlpha(70)).soft(4);
    r.circle({36, 36}, 32)
        .fill(Paint::radial({150, 236, 120}, {52, 160, 60}, {0.4f, 0.3f}))
        .outline(Color{30, 100, 40}, 3);
    // The two strokes share the point {31, 49}; move it in both or the tick breaks apart.
    menu_art::stroke(r, {20, 37}, {31, 49}, 9, engine::kWhite);
    menu_art::stroke(r, {31, 49}, {53, 24}, 9, engine::kWhite);
    return r;
}

Recipe clock() {
    Recipe r(48, 48);
    r.circle({24, 24}, 21)
        .fill(Paint::vertical({255, 236, 150}, {236, 170, 60}))
        .outline(Color{150, 90, 30}, 3);
    // The upright hand is 13 long and the other about 10, so they read as minute and hour hands at
    // roughly four o'clock.
    menu_art::stroke(r, {24, 24}, {24, 11}, 4, kInk);
    menu_art::stroke(r, {24, 24}, {33, 28}, 4, kInk);
    // Painted after the hands to cover the joint where they meet.
    r.circle({24, 24}, 3).fill(kInk);
    return r;
}

// The common disc of the three type badges. Highlight and outline are both derived from base, so a
// new type needs one colour; the caller then paints its symbol on the returned recipe.
Recipe typeBadge(Color base) {
    Recipe r(48, 48);
    r.circle({24, 26}, 21).fill(engine::kBlack.withAlpha(70)).soft(3);
    r.circle({24, 24}, 21)
        .fill(Paint::radial(brightness(base, 1.3f), base, {0.4f, 0.3f}))
        .outline(brightness(base, 0.5f), 3);
    return r;
}

Recipe typeBall() {
    Recipe r = typeBadge({70, 130, 230});
    menu_art::ball(r, {24, 24}, 11, Color{250, 250, 255});
    return r;
}

Recipe typeSoul() {
    Recipe r = typeBadge({170, 80, 210});
    r.polygon({{24, 9}, {34, 24}, {30, 36}, {18, 36}, {14, 24}})
        .fill(Paint::vertical({255, 240, 255}, {220, 180, 250}));
    r.circle({24, 30}, 6).fill(Color{140, 60, 190});
    return r;
}

Recipe typeShield() {
    Recipe r = typeBadge({220, 130, 50});
    // The farthest corners, such as {13, 13}, lie about 15.6 from the disc's centre, within its
    // radius of 21, so the badge's rim stays visible around the shield.
    r.polygon({{13, 13}, {35, 13}, {35, 25}, {24, 38}, {13, 25}})
        .fill(Paint::vertical({255, 250, 236}, {214, 210, 220}))
        .outline(Color{120, 80, 40}, 2);
    return r;
}

Recipe prizeFrame() {
    Recipe r(120, 120);
    r.roundedBox({4, 8, 112, 108}, 22).fill(engine::kBlack.withAlpha(70)).soft(5);
    r.roundedBox({4, 4, 112, 108}, 22)
        .fill(Paint::radial({255, 246, 200}, {250, 196, 90}))
        .outline(Color{170, 110, 30}, 4);
    return r;
}

Recipe rewardBox() {
    Recipe r(180, 180);
    r.roundedBox({6, 12, 168, 162}, 30).fill(engine::kBlack.withAlpha(80)).soft(6);
    r.roundedBox({6, 6, 168, 162}, 30)
        .fill(Paint::vertical({110, 84, 170}, {70, 50, 120}))
        .outline(Color{250, 214, 100}, 5);
    // A glow behind whatever the popup places on the box; it fades to alpha 0 before the frame's
    // edge.
    r.circle({90, 78}, 64).fill(Paint::radial(Color{255, 240, 170, 150}, Color{255, 220, 120, 0}));
    return r;
}

Recipe navBar() {
    Recipe r(180, 80);
    r.roundedBox({0, 0, 180, 80}, 24)
        .fill(Paint::vertical({88, 60, 130}, {52, 34, 84}))
        .outline(Color{36, 22, 60}, 4);
    r.highlight({4, 4, 172, 40}, 20, 40);
    // Margins of 30 hold the 24 radius corners whole and leave 120 by 20 to stretch.
    r.slice({30, 30, 30, 30});
    return r;
}

// One shape for both navigation buttons. As only the colours differ, the two pictures can replace
// each other without any shift in outline or shadow.
Recipe roundButton(Color top, Color bottom, Color edge) {
    Recipe r(112, 112);
    r.circle({56, 60}, 50).fill(engine::kBlack.withAlpha(80)).soft(5);
    r.circle({56, 56}, 50).fill(Paint::vertical(top, bottom)).outline(edge, 4);
    r.ellipse({46, 34}, {24, 10}).fill(engine::kWhite.withAlpha(80));
    return r;
}

Recipe iconWorld() {
    Recipe r(80, 80);
    r.circle({40, 40}, 32)
        .fill(Paint::radial({150, 220, 255}, {60, 130, 220}, {0.4f, 0.35f}))
        .outline(Color{20, 60, 130}, 3);
    r.polygon({{20, 32}, {34, 20}, {46, 30}, {40, 44}, {28, 48}}).fill(Color{100, 200, 90});
    r.polygon({{46, 50}, {60, 42}, {64, 54}, {52, 64}}).fill(Color{100, 200, 90});
    r.ellipse({32, 24}, {10, 4}).fill(engine::kWhite.withAlpha(110));
    return r;
}

Recipe iconStatus() {
    Recipe r(80, 80);
    r.circle({40, 26}, 14).fill(Color{255, 214, 170}).outline(kInk, 3);
    r.roundedBox({16, 42, 48, 28}, 14).fill(Color{90, 150, 230}).outline(kInk, 3);
    return r;
}

Recipe iconShop() {
    Recipe r(80, 80);
    r.roundedBox({14, 30, 52, 38}, 6).fill(Color{230, 150, 60}).outline(kInk, 3);
    // The roof comes after the wall and reaches down to 32, past the wall's top at 30, so no gap
    // shows between them.
    r.polygon({{10, 32}, {40, 12}, {70, 32}}).fill(Color{220, 70, 80}).outline(kInk, 3);
    r.roundedBox({32, 44, 16, 24}, 4).fill(Color{120, 70, 30});
    return r;
}

Recipe iconInfo() {
    Recipe r(80, 80);
    r.circle({40, 40}, 30).fill(Color{80, 180, 230}).outline(kInk, 3);
    // Dot and bar form a letter i: the dot ends at 30 and the bar starts at 34.
    r.circle({40, 25}, 5).fill(engine::kWhite);
    r.roundedBox({35, 34, 10, 26}, 4).fill(engine::kWhite);
    return r;
}

Recipe iconQuest() {
    Recipe r(80, 80);
    r.roundedBox({18, 10, 44, 60}, 6).fill(Color{255, 246, 222}).outline(kInk, 3);
    // Three ticked lines at y 24, 38 and 52. Each tick spans 4 above and below its y, so the last
    // ends at 56, well inside the sheet, which ends at 70.
    for (int i = 0; i < 3; ++i) {
        float y = 24 + static_cast<float>(i) * 14;
        menu_art::stroke(r, {26, y}, {30, y + 4}, 4, Color{60, 160, 70});
        menu_art::stroke(r, {30, y + 4}, {36, y - 4}, 4, Color{60, 160, 70});
        r.box({40, y - 2, 16, 4}).fill(kInk);
    }
    return r;
}

}  // namespace

// The shared menu and resource bar pictures are defined here too, because the quest scene names
// their keys for its panel, buttons and reward icons.
void defineQuestPictures() {
    menu_art::defineMenuPictures();
    ResourceBarPictures::define();
    engine::Painter::define(kBackdrop, backdrop());
    engine::Painter::define(kRow, row());
    engine::Painter::define(kCheck, check());
    engine::Painter::define(kClock, clock());
    engine::Painter::define(kTypeBall, typeBall());
    engine::Painter::define(kTypeSoul, typeSoul());
    engine::Painter::define(kTypeShield, typeShield());
    engine::Painter::define(kPrizeFrame, prizeFrame());
    engine::Painter::define(kRewardBox, rewardBox());
    engine::Painter::define(kNavBar, navBar());
    engine::Painter::define(kNavButton,
                            roundButton({130, 100, 190}, {86, 60, 140}, Color{40, 26, 70}));
    engine::Painter::define(kNavHere,
                            roundButton({255, 226, 120}, {236, 150, 50}, Color{140, 80, 20}));
    engine::Painter::define(kIconWorld, iconWorld());
    engine::Painter::define(kIconStatus, iconStatus());
    engine::Painter::define(kIconShop, iconShop());
    engine::Painter::define(kIconInfo, iconInfo());
    engine::Painter::define(kIconQuest, iconQuest());
}

}  // namespace quest_pictures
