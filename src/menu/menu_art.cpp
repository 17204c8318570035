/*
 * Builds the shared menu pictures as vector recipes and registers them with the painter under
 * their keys. Each picture function fills a recipe of fixed size from back to front, since a later
 * shape covers an earlier one: shadow first, then body, then highlight. The helpers at the end
 * work out polygon points or add a whole shaded shape, and other screens can use them too.
 * Coordinates are in picture space with y down, so a shadow is the same shape at a larger y.
 */
#include "menu/menu_art.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/painter.hpp"

namespace menu_art {

using engine::Color;
using engine::Paint;
using engine::Recipe;
using engine::Vec2;

namespace {

Recipe buttonPicture(Color base) {
    Recipe r(240, 96);
    glossyButton(r, base, 26);
    // Slice margins must hold the whole rounded corner, or it distorts when the button is
    // stretched. Here the body starts at 4 with a corner of 26, so the curve ends at 30, inside
    // 36.
    r.slice({36, 36, 36, 36});
    return r;
}

// Three nested boxes: a soft shadow, a brown frame and a cream sheet. The sheet starts at 14 with
// a radius of 24, so its curve ends at 38, inside the slice margin of 48.
Recipe panelPicture() {
    Recipe r(160, 160);
    r.roundedBox({4, 8, 152, 148}, 34).fill(engine::kBlack.withAlpha(90)).soft(6);
    r.roundedBox({4, 4, 152, 148}, 32).fill(Color{120, 78, 48}).outline(Color{70, 44, 30}, 4);
    r.roundedBox({14, 14, 132, 128}, 24)
        .fill(Paint::vertical({255, 246, 222}, {240, 222, 186}))
        .outline(Color{214, 186, 140}, 2);
    r.slice({48, 48, 48, 48});
    return r;
}

// The tails are painted before the band so that it hides their inner ends: a tail reaches x 44
// while the band begins at 26. The right tail is the left one mirrored, each x becoming 320 - x.
Recipe ribbonPicture() {
    Recipe r(320, 96);
    Color red{206, 64, 72};
    r.polygon({{0, 30}, {44, 30}, {44, 88}, {0, 88}, {18, 59}}).fill(brightness(red, 0.7f));
    r.polygon({{320, 30}, {276, 30}, {276, 88}, {320, 88}, {302, 59}}).fill(brightness(red, 0.7f));
    r.roundedBox({26, 10, 268, 66}, 10)
        .fill(Paint::vertical(brightness(red, 1.15f), brightness(red, 0.85f)))
        .outline(brightness(red, 0.5f), 3);
    r.highlight({36, 14, 248, 20}, 8, 90);
    // The side margins of 60 take in the tails, which end at 44, so a wider ribbon stretches only
    // the band between them.
    r.slice({60, 30, 60, 30});
    return r;
}

Recipe closePicture() {
    Recipe r(80, 80);
    r.circle({40, 43}, 36).fill(engine::kBlack.withAlpha(80)).soft(4);
    r.circle({40, 40}, 34)
        .fill(Paint::radial({250, 110, 100}, {190, 50, 56}, {0.4f, 0.3f}))
        .outline({110, 30, 40}, 4);
    // The two strokes cross at (40, 40), the centre of the disc; moving the disc means moving them
    // as well.
    stroke(r, {27, 27}, {53, 53}, 10, engine::kWhite);
    stroke(r, {53, 27}, {27, 53}, 10, engine::kWhite);
    r.highlight({18, 10, 44, 16}, 8, 90);
    return r;
}

// Both versions use the same star points, so a filled star laid over an empty one matches its
// outline. The empty one has translucent colours and neither shadow nor highlight.
Recipe starPicture(bool filled) {
    Recipe r(64, 64);
    if (filled) {
        r.polygon(starPoints({32, 35}, 30, 13)).fill(engine::kBlack.withAlpha(70)).soft(3);
        r.polygon(starPoints({32, 32}, 30, 13))
            .fill(Paint::radial({255, 246, 150}, {246, 172, 40}, {0.45f, 0.35f}))
            .outline({150, 90, 20}, 3);
        r.polygon(starPoints({28, 26}, 9, 4)).fill(engine::kWhite.withAlpha(150));
    } else {
        r.polygon(starPoints({32, 32}, 30, 13))
            .fill(Color{90, 84, 110, 170})
            .outline(Color{60, 54, 80, 200}, 3);
    }
    return r;
}

// The finger, palm, thumb and cuff are separate outlined boxes. Each covers the end of the one it
// joins: the palm starts at y 62 over a finger that runs to 90, and the cuff at 118 over a palm
// that runs to 128.
Recipe pointerPicture() {
    // A pointing glove, finger up, as tutorials point at what to press.
    Recipe r(120, 150);
    Color glove{255, 255, 255};
    Color edge{70, 60, 90};
    r.ellipse({62, 142}, {34, 7}).fill(engine::kBlack.withAlpha(60)).soft(4);
    r.roundedBox({44, 8, 30, 82}, 15).fill(glove).outline(edge, 4);
    r.roundedBox({26, 62, 74, 66}, 24).fill(glove).outline(edge, 4);
    r.roundedBox({14, 70, 26, 40}, 13).fill(glove).outline(edge, 4);
    r.roundedBox({30, 118, 62, 22}, 8).fill(Color{246, 120, 96}).outline(edge, 4);
    r.highlight({50, 14, 14, 40}, 7, 120);
    return r;
}

// Paints either half with its light end and gold band at the seam. The two halves differ only in
// the gradient's direction and in which edge the band sits on, so a change to one branch of a
// choice on `top` usually needs its mirror in the other.
Recipe curtainHalf(bool top) {
    Recipe r(360, 360);
    Color deep{44, 30, 92};
    Color light{92, 62, 168};
    r.box({0, 0, 360, 360}).fill(top ? Paint::vertical(deep, light) : Paint::vertical(light, deep));
    // A lattice of soft diamonds.
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 7; ++col) {
            // Odd rows shift by half a column, 30 of 60, which staggers the diamonds. The seventh
            // column lands on x 360 or 390, so the pattern reaches the right edge in both kinds of
            // row.
            float x = static_cast<float>(col) * 60 + (row % 2 ? 30.0f : 0.0f);
            float y = static_cast<float>(row) * 54 + 20;
            r.polygon({{x, y - 20}, {x + 16, y}, {x, y + 20}, {x - 16, y}})
                .fill(engine::kWhite.withAlpha(22));
        }
    }
    // The band is 42 high and touches the seam edge: 318 + 42 = 360 for the upper half, 0 to 42
    // for the lower. Shown 720 units tall, a half doubles these sizes, so the band is 84 high
    // against the 80 by which the closed halves overlap, and the two bands nearly coincide.
    float band = top ? 318 : 0;
    r.box({0, band, 360, 42}).fill(Paint::vertical(kGold, kGoldDark));
    // The bright line runs 4 in from the band's side away from the seam: 322 to 330 in the upper
    // half, 30 to 38 in the lower. The shadow after it falls on the cloth just beyond that side.
    r.box({0, top ? band + 4 : band + 30, 360, 8}).fill(Color{255, 236, 150});
    r.box({0, top ? band - 6 : band + 42, 360, 6}).fill(engine::kBlack.withAlpha(70)).soft(4);
    for (int i = 0; i < 12; ++i) {
        // Starting at half a step puts the studs at 15 to 345, so the margins match on both sides.
        float x = static_cast<float>(i) * 30 + 15;
        r.circle({x, band + 21}, 6).fill(brightness(kGoldDark, 0.8f));
    }
    return r;
}

// A dark disc of radius 76 over a gold one of 96 leaves a gold rim 20 wide, and the ball and stars
// go on top of the dark part.
Recipe curtainEmblem() {
    Recipe r(220, 220);
    r.circle({110, 116}, 96).fill(engine::kBlack.withAlpha(90)).soft(8);
    r.circle({110, 110}, 96)
        .fill(Paint::vertical(kGold, kGoldDark))
        .outline(brightness(kGoldDark, 0.6f), 5);
    r.circle({110, 110}, 76)
        .fill(Paint::radial({110, 80, 200}, {36, 24, 80}))
        .outline(kGoldDark, 4);
    ball(r, {110, 104}, 38, {120, 200, 255});
    r.polygon(starPoints({58, 60}, 14, 5)).fill(engine::kWhite.withAlpha(220));
    r.polygon(starPoints({166, 156}, 10, 4)).fill(engine::kWhite.withAlpha(200));
    r.polygon(starPoints({160, 62}, 8, 3)).fill(engine::kWhite.withAlpha(180));
    return r;
}

// The figure is mirrored about x 130, so a limb at x with width w has its twin at 260 - x - w: the
// left leg at 96, 30 wide, gives 134. Legs come first so that the cape and tunic cover their tops.
Recipe heroPicture() {
    Recipe r(260, 320);
    Color skin{255, 222, 190};
    Color skinEdge{170, 110, 90};
    Color hair{132, 78, 44};
    Color tunic{70, 130, 220};
    r.ellipse({130, 306}, {82, 12}).fill(engine::kBlack.withAlpha(70)).soft(5);
    // Legs and boots.
    r.roundedBox({96, 246, 30, 50}, 12).fill(Color{90, 70, 60}).outline(kInk, 3);
    r.roundedBox({134, 246, 30, 50}, 12).fill(Color{90, 70, 60}).outline(kInk, 3);
    r.roundedBox({88, 282, 44, 20}, 10).fill(Color{120, 74, 44}).outline(kInk, 3);
    r.roundedBox({128, 282, 44, 20}, 10).fill(Color{120, 74, 44}).outline(kInk, 3);
    // Cape behind the body.
    r.polygon({{84, 170}, {176, 170}, {196, 270}, {64, 270}})
        .fill(Color{200, 56, 64})
        .outline(kInk, 3);
    // Arms.
    r.roundedBox({56, 178, 34, 70}, 16).fill(tunic).outline(kInk, 3);
    r.roundedBox({170, 178, 34, 70}, 16).fill(tunic).outline(kInk, 3);
    r.circle({72, 250}, 14).fill(skin).outline(skinEdge, 3);
    r.circle({188, 250}, 14).fill(skin).outline(skinEdge, 3);
    // Tunic and belt.
    r.roundedBox({82, 166, 96, 94}, 28)
        .fill(Paint::vertical(brightness(tunic, 1.2f), brightness(tunic, 0.8f)))
        .outline(kInk, 4);
    r.box({84, 226, 92, 14}).fill(Color{110, 70, 40});
    r.roundedBox({120, 224, 20, 18}, 4).fill(kGold).outline(kGoldDark, 2);
    // Scarf.
    r.roundedBox({90, 160, 80, 20}, 10).fill(Color{230, 80, 80}).outline(kInk, 3);
    // Head.
    r.circle({130, 104}, 70).fill(skin).outline(skinEdge, 4);
    // The outlined ellipse is the crown of the hair. The polygon after it has no outline, so it
    // covers the ellipse's lower edge and ends in a jagged fringe. The eyes are painted later and
    // stay in front of the hair.
    r.ellipse({130, 58}, {76, 40}).fill(hair).outline(brightness(hair, 0.6f), 4);
    r.polygon({{64, 70},
               {86, 106},
               {98, 72},
               {118, 100},
               {130, 70},
               {146, 100},
               {160, 72},
               {176, 104},
               {196, 70},
               {180, 44},
               {80, 44}})
        .fill(hair);
    r.ellipse({104, 118}, {9, 13}).fill(kInk);
    r.ellipse({156, 118}, {9, 13}).fill(kInk);
    r.circle({107, 112}, 4).fill(engine::kWhite);
    r.circle({159, 112}, 4).fill(engine::kWhite);
    r.ellipse({88, 140}, {12, 7}).fill(Color{255, 140, 150, 120}).soft(4);
    r.ellipse({172, 140}, {12, 7}).fill(Color{255, 140, 150, 120}).soft(4);
    r.ellipse({130, 146}, {12, 7}).fill(Color{170, 70, 70});
    r.highlight({90, 40, 60, 20}, 10, 60);
    return r;
}

// Mirrored about x 120 in the same way as the hero about 130. The wings are painted before the
// dress and arms, so they appear behind the body.
Recipe fairyPicture() {
    Recipe r(240, 300);
    Color skin{255, 226, 200};
    Color dress{120, 210, 150};
    Color hair{255, 214, 110};
    // The glow fades to alpha 0 at its rim, which leaves no visible edge, and its radius of 118
    // keeps it 2 inside the picture at the left and right.
    r.circle({120, 140}, 118)
        .fill(Paint::radial(Color{200, 255, 230, 120}, Color{200, 255, 230, 0}));
    // Wings.
    Color wing{190, 240, 255, 150};
    r.ellipse({62, 120}, {52, 34}).fill(wing).outline(engine::kWhite.withAlpha(220), 3);
    r.ellipse({178, 120}, {52, 34}).fill(wing).outline(engine::kWhite.withAlpha(220), 3);
    r.ellipse({72, 170}, {36, 22}).fill(wing).outline(engine::kWhite.withAlpha(220), 3);
    r.ellipse({168, 170}, {36, 22}).fill(wing).outline(engine::kWhite.withAlpha(220), 3);
    // Dress and arms.
    r.polygon({{120, 140}, {164, 236}, {76, 236}})
        .fill(Paint::vertical(brightness(dress, 1.2f), brightness(dress, 0.8f)))
        .outline(kInk, 3);
    r.roundedBox({86, 150, 16, 50}, 8).fill(skin).outline(kInk, 2);
    r.roundedBox({138, 150, 16, 50}, 8).fill(skin).outline(kInk, 2);
    r.roundedBox({106, 230, 10, 36}, 5).fill(skin).outline(kInk, 2);
    r.roundedBox({124, 230, 10, 36}, 5).fill(skin).outline(kInk, 2);
    // Head.
    r.circle({120, 98}, 46).fill(skin).outline(Color{180, 120, 100}, 3);
    r.ellipse({120, 70}, {52, 30}).fill(hair).outline(brightness(hair, 0.7f), 3);
    r.ellipse({76, 106}, {14, 30}).fill(hair);
    r.ellipse({164, 106}, {14, 30}).fill(hair);
    r.ellipse({104, 104}, {6, 9}).fill(kInk);
    r.ellipse({136, 104}, {6, 9}).fill(kInk);
    r.circle({106, 100}, 3).fill(engine::kWhite);
    r.circle({138, 100}, 3).fill(engine::kWhite);
    r.ellipse({120, 122}, {8, 4}).fill(Color{210, 90, 100});
    r.polygon(starPoints({120, 44}, 14, 6)).fill(kGold).outline(kGoldDark, 2);
    r.polygon(starPoints({40, 60}, 8, 3)).fill(engine::kWhite.withAlpha(220));
    r.polygon(starPoints({204, 228}, 9, 3)).fill(engine::kWhite.withAlpha(200));
    r.polygon(starPoints({30, 230}, 6, 2)).fill(engine::kWhite.withAlpha(180));
    return r;
}

}  // namespace

// Rotates the four corners about the centre and returns them in order around the shape, as a
// polygon needs. With y down a positive angle turns clockwise: for a 4 x 2 box at the origin
// turned by 90, the corner (-2, -1) goes to (1, -2).
std::vector<Vec2> turnedBox(Vec2 c, float w, float h, float degrees) {
    float a = degrees * engine::kDegToRad;
    float cs = std::cos(a), sn = std::sin(a);
    std::vector<Vec2> points;
    for (Vec2 corner :
         {Vec2{-w / 2, -h / 2}, Vec2{w / 2, -h / 2}, Vec2{w / 2, h / 2}, Vec2{-w / 2, h / 2}}) {
        points.push_back(
            {c.x + corner.x * cs - corner.y * sn, c.y + corner.x * sn + corner.y * cs});
    }
    return points;
}

std::vector<Vec2> starPoints(Vec2 c, float outer, float inner, float degrees) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        float radius = i % 2 == 0 ? outer : inner;
        // Ten points, 36 degrees apart, alternate between tip and notch. The -90 puts the first
        // tip straight up: centre (32, 32) with outer 30 gives (32, 2), then inner 13 gives about
        // (39.6, 21.5).
        float a = (degrees - 90 + static_cast<float>(i) * 36) * engine::kDegToRad;
        points.push_back({c.x + radius * std::cos(a), c.y + radius * std::sin(a)});
    }
    return points;
}

// Sizes everything from the recipe, so it fits a picture of other dimensions. At 240 x 96 the body
// is 232 x 84 from (4, 4) and its shadow lies 6 lower, ending at 94. The highlight is 32 narrower
// than the recipe, which therefore has to be wider than that.
void glossyButton(Recipe& r, Color base, float corner) {
    auto w = static_cast<float>(r.width());
    auto h = static_cast<float>(r.height());
    r.roundedBox({4, 10, w - 8, h - 12}, corner).fill(engine::kBlack.withAlpha(90)).soft(4);
    r.roundedBox({4, 4, w - 8, h - 12}, corner)
        .fill(Paint::vertical(brightness(base, 1.25f), brightness(base, 0.8f)))
        .outline(brightness(base, 0.45f), 4);
    r.highlight({16, 10, w - 32, (h - 12) * 0.36f}, corner * 0.6f, 110);
}

void brick(Recipe& r, Vec2 c, float w, float h, float degrees, Color base) {
    r.polygon(turnedBox({c.x + 3, c.y + 5}, w, h, degrees))
        .fill(engine::kBlack.withAlpha(60))
        .soft(3);
    r.polygon(turnedBox(c, w, h, degrees))
        .fill(Paint::vertical(brightness(base, 1.25f), brightness(base, 0.8f)))
        .outline(brightness(base, 0.5f), 3);
    // The offset is straight up in the picture whatever the angle, as the shadow's is straight to
    // its side and down; only the shapes themselves turn.
    r.polygon(turnedBox({c.x, c.y - h * 0.22f}, w * 0.8f, h * 0.22f, degrees))
        .fill(engine::kWhite.withAlpha(80));
}

void ball(Recipe& r, Vec2 c, float radius, Color base) {
    r.circle({c.x + radius * 0.12f, c.y + radius * 0.16f}, radius)
        .fill(engine::kBlack.withAlpha(70))
        .soft(3);
    // The gradient's bright point is up and to the left, on the side of the highlight and opposite
    // the shadow. The outline grows with the ball but stays at least 2 wide: radius 38 gives 3.04,
    // while anything below 25 gets 2.
    r.circle(c, radius)
        .fill(Paint::radial(engine::kWhite, base, {0.35f, 0.3f}))
        .outline(brightness(base, 0.5f), std::max(2.0f, radius * 0.08f));
    r.ellipse({c.x - radius * 0.35f, c.y - radius * 0.4f}, {radius * 0.3f, radius * 0.18f})
        .fill(engine::kWhite.withAlpha(200));
}

void stroke(Recipe& r, Vec2 a, Vec2 b, float width, Color color) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float length = std::sqrt(dx * dx + dy * dy);
    // Points that coincide give no direction to turn a bar to, so the stroke becomes a single
    // round dot.
    if (length <= 0) {
        r.circle(a, width / 2).fill(color);
        return;
    }
    float degrees = std::atan2(dy, dx) / engine::kDegToRad;
    // The bar is a flat box centred between the points, and the circles round its ends. From (27,
    // 27) to (53, 53) it is centred on (40, 40), about 36.8 long and turned by 45 degrees. Each
    // circle adds half the width beyond its point.
    r.polygon(turnedBox({(a.x + b.x) / 2, (a.y + b.y) / 2}, length, width, degrees)).fill(color);
    r.circle(a, width / 2).fill(color);
    r.circle(b, width / 2).fill(color);
}

// The buttons differ only in base colour, and the star and curtain pairs come from one function
// with a flag, so a change there alters each picture of the group. A new shared key needs its own
// definition here.
void defineMenuPictures() {
    engine::Painter::defineOnce(kButtonGreen, buttonPicture({96, 196, 92}));
    engine::Painter::defineOnce(kButtonOrange, buttonPicture({246, 160, 60}));
    engine::Painter::defineOnce(kButtonBlue, buttonPicture({76, 150, 230}));
    engine::Painter::defineOnce(kButtonPurple, buttonPicture({150, 96, 210}));
    engine::Painter::defineOnce(kButtonGrey, buttonPicture({150, 150, 160}));
    engine::Painter::defineOnce(kPanel, panelPicture());
    engine::Painter::defineOnce(kRibbon, ribbonPicture());
    engine::Painter::defineOnce(kClose, closePicture());
    engine::Painter::defineOnce(kStar, starPicture(true));
    engine::Painter::defineOnce(kStarEmpty, starPicture(false));
    engine::Painter::defineOnce(kPointer, pointerPicture());
    engine::Painter::defineOnce(kCurtainTop, curtainHalf(true));
    engine::Painter::defineOnce(kCurtainBottom, curtainHalf(false));
    engine::Painter::defineOnce(kCurtainEmblem, curtainEmblem());
    engine::Painter::defineOnce(kHero, heroPicture());
    engine::Painter::defineOnce(kFairy, fairyPicture());
}

}  // namespace menu_art
