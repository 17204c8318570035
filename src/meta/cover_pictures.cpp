/*
 * Describes the title screen's pictures as vector recipes and registers each one under its key.
 * Every builder makes a Recipe of a fixed size and adds shapes from back to front, so the order of
 * the calls decides what covers what. Coordinates start at the top left and y grows downwards.
 * Small tables of rows drive the repeated shapes, and hills() and tower() supply outlines used
 * more than once. defineCoverPictures() runs the builders and has to be called before the keys are
 * used.
 */
#include "meta/cover_pictures.hpp"

#include <cmath>
#include <initializer_list>

#include "engine/render/painter.hpp"
#include "menu/menu_art.hpp"

namespace cover_pictures {

using engine::brightness;
using engine::Color;
using engine::Paint;
using engine::Recipe;
using engine::Vec2;

namespace {

constexpr Color kInk{52, 36, 70};

// Rows of the small tables of positions below.
struct P2 {
    float x, y;
};
struct P3 {
    // The third value is a size whose meaning depends on the loop: a radius for stars and smoke, a
    // half width for clouds and slimes.
    float x, y, s;
};
struct PC {
    float x, y;
    Color c;
};
struct P4 {
    // The left edge, width and height of a house. There is no y, because the houses share one
    // ground line.
    float x, w, h;
    Color c;
};

// A band of hills along the bottom of a picture: a wavy top edge from `y` with the given swell.
std::vector<Vec2> hills(float width, float height, float y, float swell, float waves, float phase) {
    // The outline starts at the bottom left corner, follows the wavy edge through 37 points and
    // ends at the bottom right, so the fill reaches the bottom of the picture.
    std::vector<Vec2> points{{0, height}};
    for (int i = 0; i <= 36; ++i) {
        float x = width * static_cast<float>(i) / 36;
        // The factor is a full turn in radians, so `waves` is the number of cycles of the slower
        // sine across the width, and `phase` shifts them.
        float t = static_cast<float>(i) / 36 * waves * 6.2831853f + phase;
        // The weights add up to 1, so the edge stays within `swell` of `y`: 420 with a swell of 14
        // lies between 406 and 434. The second sine runs 2.3 times as fast, which keeps the crests
        // uneven.
        points.push_back({x, y - swell * (0.6f * std::sin(t) + 0.4f * std::sin(t * 2.3f + 1))});
    }
    points.push_back({width, height});
    return points;
}

// `x` is the left edge of the wall, and `bottom` is a y position, not a height. The roof overhangs
// by 6 on each side and rises 0.9 of the width: for x 46, top 330 and width 22 it runs from 40 to
// 74 with its tip at (57, 310.2). The window is centred, as 0.35 + 0.3 + 0.35 makes the whole
// width.
void tower(Recipe& r, float x, float top, float w, float bottom, Color wall, Color roof) {
    r.box({x, top, w, bottom - top}).fill(wall);
    r.polygon({{x - 6, top}, {x + w / 2, top - w * 0.9f}, {x + w + 6, top}}).fill(roof);
    r.box({x + w * 0.35f, top + 14, w * 0.3f, 12}).fill(Color{255, 220, 120, 220});
}

Recipe backdrop() {
    // Painted at half size and drawn over the whole screen.
    Recipe r(360, 640);
    // The sky can stop at 460 because the first band of hills, whose edge is never lower than 434,
    // covers everything beneath it.
    r.box({0, 0, 360, 460}).fill(Paint::vertical({34, 48, 120}, {250, 168, 128}));
    // The glow fades to alpha 0 at its rim, so no circle edge shows against the sky. The solid sun
    // is painted over it.
    r.circle({250, 330}, 150)
        .fill(Paint::radial(Color{255, 230, 160, 160}, Color{255, 200, 140, 0}));
    r.circle({250, 336}, 36).fill(Paint::radial({255, 252, 220}, {255, 214, 120}));
    for (auto [x, y, s] : std::initializer_list<P3>{{30.f, 40.f, 3.f},
                                                    {90.f, 90.f, 2.f},
                                                    {160.f, 30.f, 2.5f},
                                                    {300.f, 60.f, 3.f},
                                                    {330.f, 140.f, 2.f},
                                                    {60.f, 170.f, 2.f},
                                                    {210.f, 120.f, 1.8f},
                                                    {130.f, 200.f, 1.5f}}) {
        r.circle({x, y}, s).fill(Color{255, 255, 230, 220}).soft(1.5f);
    }
    // Clouds.
    for (auto [x, y, w] : std::initializer_list<P3>{
             {70.f, 250.f, 70.f}, {290.f, 210.f, 56.f}, {170.f, 290.f, 40.f}}) {
        // Each cloud is a flat body with a smaller puff up and to the left. A half width of 70
        // gives a body of 70 by 19.6 and a puff moved by 21 and 11.2.
        r.ellipse({x, y}, {w, w * 0.28f}).fill(Color{255, 236, 230, 150}).soft(6);
        r.ellipse({x - w * 0.3f, y - w * 0.16f}, {w * 0.45f, w * 0.3f})
            .fill(Color{255, 240, 236, 150})
            .soft(6);
    }
    // Far mountains and the castle on its hill.
    r.polygon({{0, 420},
               {40, 350},
               {80, 380},
               {130, 320},
               {190, 390},
               {240, 340},
               {300, 380},
               {360, 330},
               {360, 460},
               {0, 460}})
        .fill(Paint::vertical({120, 104, 176}, {160, 120, 170}));
    // The snow caps repeat the peaks (240, 340) and (130, 320) of the mountain outline above, so
    // they have to move together with it.
    r.polygon({{230, 352}, {240, 340}, {252, 354}}).fill(Color{240, 236, 255, 200});
    r.polygon({{122, 330}, {130, 320}, {140, 334}}).fill(Color{240, 236, 255, 200});
    r.polygon(hills(360, 640, 420, 14, 1.2f, 0.4f))
        .fill(Paint::vertical({110, 150, 140}, {90, 130, 110}));
    Color wall{96, 84, 140};
    Color roof{70, 56, 110};
    // The towers come before the wall between them, which has the same colour and joins them into
    // one silhouette.
    tower(r, 46, 330, 22, 420, wall, roof);
    tower(r, 76, 310, 26, 420, wall, roof);
    tower(r, 110, 336, 20, 420, wall, roof);
    r.box({40, 360, 96, 62}).fill(wall);
    // The battlements are 7 wide at a step of 12, leaving gaps of 5. They end at 362, two below
    // the top of the wall, so no seam shows.
    for (int i = 0; i < 8; ++i) r.box({40 + static_cast<float>(i) * 12, 352, 7, 10}).fill(wall);
    r.roundedBox({78, 388, 22, 34}, 10).fill(roof);
    // Rolling hills in front.
    r.polygon(hills(360, 640, 470, 18, 1.6f, 2.0f))
        .fill(Paint::vertical({136, 206, 102}, {96, 168, 80}));
    r.polygon(hills(360, 640, 540, 22, 1.1f, 4.1f))
        .fill(Paint::vertical({110, 190, 90}, {64, 140, 70}));
    // Flowers and bushes on the front hill.
    for (auto [x, y] :
         std::initializer_list<P2>{{30.f, 560.f}, {320.f, 580.f}, {60.f, 610.f}, {290.f, 620.f}}) {
        r.circle({x, y}, 16).fill(Color{70, 150, 70}).outline(Color{40, 100, 50}, 2);
        r.circle({x + 14, y + 4}, 12).fill(Color{80, 164, 76}).outline(Color{40, 100, 50}, 2);
    }
    for (auto [x, y, c] : std::initializer_list<PC>{{110.f, 590.f, Color{255, 120, 140}},
                                                    {140.f, 610.f, Color{255, 220, 90}},
                                                    {230.f, 596.f, Color{255, 255, 255}},
                                                    {260.f, 630.f, Color{170, 140, 255}},
                                                    {190.f, 624.f, Color{255, 150, 90}}}) {
        // The outline is derived from the flower's own colour, so a new row needs no second
        // colour.
        r.circle({x, y}, 4).fill(c).outline(brightness(c, 0.6f), 1);
    }
    // Floating bricks and a ball with its trail, the game's own things in the sky.
    menu_art::brick(r, {318, 222}, 40, 18, -12, {230, 90, 90});
    menu_art::brick(r, {46, 236}, 38, 17, 14, {90, 160, 240});
    menu_art::brick(r, {296, 296}, 34, 16, -8, {250, 200, 80});
    for (int i = 0; i < 6; ++i) {
        // The trail grows and brightens towards the ball: from (150, 250) with radius 3 and alpha
        // 30 to (220, 205) with radius 8 and alpha 130, just short of the ball at (240, 192).
        float t = static_cast<float>(i);
        r.circle({150 + t * 14, 250 - t * 9}, 3 + t)
            .fill(engine::kWhite.withAlpha(static_cast<std::uint8_t>(30 + t * 20)));
    }
    menu_art::ball(r, {240, 192}, 12, {120, 200, 255});
    return r;
}

Recipe logo() {
    Recipe r(640, 300);
    // A wide ribbon of bricks behind the word.
    Color colours[] = {{230, 90, 90},   {246, 160, 60}, {250, 210, 80},
                       {120, 200, 100}, {80, 150, 230}, {160, 110, 220}};
    for (int i = 0; i < 6; ++i) {
        // The bricks step by 92 from 90 to 550. Odd ones sit 8 lower and take 4 where even ones
        // take -4, so the row looks uneven. The loop's count must match the colours above.
        float x = 90 + static_cast<float>(i) * 92;
        menu_art::brick(r, {x, 70 + (i % 2 ? 8.0f : 0.0f)}, 84, 36, i % 2 ? 4.0f : -4.0f,
                        colours[i]);
    }
    // The shadow goes first, moved by 4 and 8, with a wider outline than the word itself (14
    // against 10) so that it shows all round.
    r.text("Clatterfall", {324, 176}, 98, true)
        .fill(engine::kBlack.withAlpha(110))
        .outline(engine::kBlack.withAlpha(110), 14);
    r.text("Clatterfall", {320, 168}, 98, true)
        .fill(Paint::vertical({255, 246, 170}, {250, 160, 40}))
        .outline(kInk, 10);
    // A gloss over the same letters, fading out downwards. It has no outline, so it stays inside
    // them; its text, position and size must equal those of the pass before.
    r.text("Clatterfall", {320, 168}, 98, true)
        .fill(Paint::vertical(Color{255, 255, 255, 120}, Color{255, 255, 255, 0}));
    for (int i = 0; i < 4; ++i) {
        float t = static_cast<float>(i);
        // Here the trail shrinks and fades away from the ball: from (560, 58) with radius 10 and
        // alpha 150 to (512, 76) with radius 4 and alpha 60.
        r.circle({560 - t * 16, 58 + t * 6}, 10 - t * 2)
            .fill(engine::kWhite.withAlpha(static_cast<std::uint8_t>(150 - t * 30)));
    }
    menu_art::ball(r, {600, 40}, 24, {120, 200, 255});
    r.polygon(menu_art::starPoints({40, 44}, 22, 9))
        .fill(Color{255, 240, 150})
        .outline(Color{170, 110, 30}, 3);
    r.polygon(menu_art::starPoints({90, 250}, 12, 5)).fill(Color{255, 255, 255, 220});
    r.polygon(menu_art::starPoints({560, 256}, 14, 6)).fill(Color{255, 255, 255, 220});
    return r;
}

Recipe pedestal() {
    Recipe r(320, 80);
    // The dark ellipse lies 6 lower and is larger than the light one, so it shows around it as a
    // shadow. The light one fades to nothing at its rim.
    r.ellipse({160, 44}, {150, 30}).fill(engine::kBlack.withAlpha(90)).soft(10);
    r.ellipse({160, 38}, {130, 22})
        .fill(Paint::radial(Color{255, 255, 210, 140}, Color{255, 255, 210, 0}))
        .soft(6);
    return r;
}

Recipe storyScene() {
    // The village under attack, painted at half size.
    Recipe r(360, 640);
    r.box({0, 0, 360, 640}).fill(Paint::vertical({40, 20, 50}, {190, 70, 50}));
    // The fire's glow is centred at 420, close to the edge of the hill that is painted over its
    // lower half, so the light seems to come from behind the village.
    r.circle({180, 420}, 260).fill(Paint::radial(Color{255, 140, 60, 150}, Color{255, 120, 60, 0}));
    r.circle({280, 110}, 30).fill(Color{255, 236, 200, 230}).soft(2);
    // Bites into the moon to leave a crescent at its lower left. Its colour is close to the sky at
    // this height, so a change of the sky gradient needs a change here too.
    r.circle({292, 102}, 26).fill(Color{60, 26, 56}).soft(2);
    // Smoke columns.
    for (auto [x, y, s] : std::initializer_list<P3>{{90.f, 300.f, 40.f},
                                                    {110.f, 240.f, 50.f},
                                                    {80.f, 180.f, 56.f},
                                                    {250.f, 320.f, 36.f},
                                                    {270.f, 260.f, 44.f}}) {
        r.circle({x, y}, s).fill(Color{40, 30, 40, 110}).soft(12);
    }
    // Hills and houses.
    r.polygon(hills(360, 640, 430, 20, 1.3f, 1.0f)).fill(Color{50, 40, 60});
    for (auto [x, w, h, c] : std::initializer_list<P4>{{40.f, 70.f, 60.f, Color{150, 100, 80}},
                                                       {130.f, 80.f, 80.f, Color{170, 120, 90}},
                                                       {230.f, 90.f, 64.f, Color{140, 96, 80}}}) {
        // The hill's edge lies between 410 and 450, so a ground line at 470 keeps every house
        // standing on it. The first house has walls from 410 to 470 and its roof tip at (75, 368).
        float base = 470;
        r.box({x, base - h, w, h}).fill(c).outline(brightness(c, 0.5f), 3);
        r.polygon({{x - 10, base - h}, {x + w / 2, base - h - w * 0.6f}, {x + w + 10, base - h}})
            .fill(Color{120, 50, 50})
            .outline(Color{70, 30, 30}, 3);
        r.box({x + w * 0.35f, base - h * 0.55f, w * 0.3f, h * 0.35f}).fill(Color{255, 200, 90});
    }
    // Flames on the roofs.
    for (auto [x, y] : std::initializer_list<P2>{{160.f, 330.f}, {60.f, 380.f}, {280.f, 372.f}}) {
        // A flame is 40 wide and runs from 24 above its point to 30 below. The one at (160, 330)
        // spans 306 to 360 and so covers the roof tip at (170, 342); moving a house means moving
        // its flame.
        r.polygon({{x - 20, y + 30},
                   {x - 14, y},
                   {x - 4, y + 12},
                   {x, y - 24},
                   {x + 8, y + 8},
                   {x + 16, y - 6},
                   {x + 20, y + 30}})
            .fill(Paint::vertical({255, 240, 120}, {250, 90, 40}));
    }
    r.polygon(hills(360, 640, 520, 16, 1.8f, 3.0f))
        .fill(Paint::vertical({60, 90, 60}, {30, 50, 40}));
    // Monsters marching in: slimes and a bat.
    for (auto [x, y, s] : std::initializer_list<P3>{
             {70.f, 560.f, 34.f}, {180.f, 590.f, 42.f}, {290.f, 556.f, 30.f}}) {
        // The shadow is centred on the slime's base line, 0.8 of its size below its point. For the
        // largest one that is 623.6, and the shadow ends at 632, still inside the picture's 640.
        r.ellipse({x, y + s * 0.8f}, {s, s * 0.2f}).fill(engine::kBlack.withAlpha(90)).soft(4);
        r.polygon({{x - s, y + s * 0.8f},
                   {x - s * 0.8f, y - s * 0.2f},
                   {x - s * 0.3f, y - s * 0.8f},
                   {x + s * 0.3f, y - s * 0.8f},
                   {x + s * 0.8f, y - s * 0.2f},
                   {x + s, y + s * 0.8f}})
            .fill(Paint::vertical({150, 220, 120}, {60, 140, 70}))
            .outline(Color{30, 70, 40}, 3);
        r.circle({x - s * 0.35f, y}, s * 0.2f).fill(engine::kWhite);
        r.circle({x + s * 0.35f, y}, s * 0.2f).fill(engine::kWhite);
        // Both pupils are shifted to the right by 0.05 of the size from the centres of their eyes,
        // so the two look the same way.
        r.circle({x - s * 0.3f, y + 2}, s * 0.1f).fill(Color{200, 30, 40});
        r.circle({x + s * 0.4f, y + 2}, s * 0.1f).fill(Color{200, 30, 40});
    }
    Color bat{70, 40, 90};
    r.polygon({{150, 200}, {120, 180}, {100, 196}, {130, 206}}).fill(bat);
    // Mirrors the wing above about x = 160: 150 becomes 170 and 100 becomes 220. The body is
    // painted afterwards and hides both wing roots.
    r.polygon({{170, 200}, {200, 180}, {220, 196}, {190, 206}}).fill(bat);
    r.circle({160, 202}, 12).fill(bat);
    r.circle({156, 200}, 3).fill(Color{255, 220, 60});
    r.circle({164, 200}, 3).fill(Color{255, 220, 60});
    return r;
}

Recipe night() {
    // The story screen: a quiet night sky, painted at a quarter size.
    Recipe r(180, 320);
    r.box({0, 0, 180, 320}).fill(Paint::vertical({10, 8, 30}, {34, 24, 70}));
    r.circle({90, 160}, 150).fill(Paint::radial(Color{90, 70, 160, 70}, Color{90, 70, 160, 0}));
    for (int i = 0; i < 40; ++i) {
        // Fixed arithmetic scatters the stars, so the sky is the same each time. 67 shares no
        // factor with 180, nor 113 with 320, so no two of the 40 stars share an x or a y. Star 3
        // lands at (21, 19).
        float x = static_cast<float>((i * 67) % 180);
        float y = static_cast<float>((i * 113) % 320);
        float size = 0.6f + static_cast<float>(i % 3) * 0.4f;
        r.circle({x, y}, size).fill(Color{255, 250, 220, 200}).soft(1);
    }
    return r;
}

Recipe dialogBox() {
    Recipe r(200, 160);
    r.roundedBox({4, 10, 192, 146}, 30).fill(engine::kBlack.withAlpha(110)).soft(6);
    r.roundedBox({4, 4, 192, 146}, 28).fill(Color{255, 250, 236}).outline(Color{80, 56, 110}, 6);
    // Only a ring 3 wide stays visible of this shape, because the cream one after it is inset by 3
    // on each side.
    r.roundedBox({14, 14, 172, 126}, 20).fill(Color{214, 196, 236});
    r.roundedBox({17, 17, 166, 120}, 17).fill(Color{255, 250, 236});
    // The margins must hold all the rounding, or the corners would stretch with the box. The inner
    // ring's corners end at 34 (14 + 20), within the 44.
    r.slice({44, 44, 44, 44});
    return r;
}

Recipe namePlate() {
    Recipe r(160, 64);
    r.roundedBox({2, 4, 156, 58}, 22).fill(engine::kBlack.withAlpha(80)).soft(3);
    r.roundedBox({2, 2, 156, 56}, 22)
        .fill(Paint::vertical({160, 110, 230}, {110, 70, 180}))
        .outline(Color{60, 36, 100}, 4);
    r.highlight({12, 6, 136, 18}, 8, 90);
    // The corners end at 24 (2 + 22), inside the margin of 28. Only 8 rows remain between the top
    // and bottom margins, so the plate suits widening more than heightening.
    r.slice({28, 28, 28, 28});
    return r;
}

Recipe codeField() {
    Recipe r(160, 64);
    r.roundedBox({2, 2, 156, 60}, 14).fill(engine::kWhite).outline(Color{160, 130, 100}, 4);
    // A faint shade under the top edge makes the field look sunken. It ends at 14, inside the top
    // margin of 24, so it keeps its thickness when the field is made taller.
    r.box({10, 8, 140, 6}).fill(engine::kBlack.withAlpha(30)).soft(3);
    r.slice({24, 24, 24, 24});
    return r;
}

Recipe glow() {
    Recipe r(128, 128);
    // The rim has alpha 0 and stays 2 inside the picture, so the glow has no visible edge over
    // whatever lies behind it.
    r.circle({64, 64}, 62).fill(Paint::radial(Color{255, 250, 200, 200}, Color{255, 230, 150, 0}));
    return r;
}

// Fill, outline and the rim of the inner panel are all shades of the one colour passed in, so the
// frames differ in hue alone and a new grade needs a single colour.
Recipe gradeFrame(Color c) {
    Recipe r(128, 128);
    r.roundedBox({4, 6, 120, 120}, 22).fill(engine::kBlack.withAlpha(70)).soft(4);
    r.roundedBox({4, 4, 120, 120}, 22)
        .fill(Paint::vertical(brightness(c, 1.2f), brightness(c, 0.75f)))
        .outline(brightness(c, 0.45f), 5);
    r.roundedBox({16, 16, 96, 96}, 14)
        .fill(Paint::radial(Color{255, 255, 255, 90}, brightness(c, 0.6f)));
    return r;
}

}  // namespace

void defineCoverPictures() {
    // The cover scene also draws pictures from menu_art, so those are defined along with its own.
    menu_art::defineMenuPictures();
    // The recipe is an argument, so it is built on every call, before defineOnce looks at the key.
    engine::Painter::defineOnce(kBackdrop, backdrop());
    engine::Painter::defineOnce(kLogo, logo());
    engine::Painter::defineOnce(kPedestal, pedestal());
    engine::Painter::defineOnce(kStoryScene, storyScene());
    engine::Painter::defineOnce(kNight, night());
    engine::Painter::defineOnce(kDialogBox, dialogBox());
    engine::Painter::defineOnce(kNamePlate, namePlate());
    engine::Painter::defineOnce(kCodeField, codeField());
    engine::Painter::defineOnce(kGlow, glow());
    engine::Painter::defineOnce(kGradeGreen, gradeFrame({90, 190, 90}));
    engine::Painter::defineOnce(kGradeBlue, gradeFrame({70, 140, 230}));
    engine::Painter::defineOnce(kGradeRed, gradeFrame({220, 70, 70}));
    engine::Painter::defineOnce(kGradeYellow, gradeFrame({240, 200, 60}));
    engine::Painter::defineOnce(kGradePurple, gradeFrame({160, 90, 220}));
}

}  // namespace cover_pictures
