/*
 * Draws the tutorial's fairy, name plate, pointing hand, arrows and hint frame from plain shapes
 * and registers each under its key. A recipe paints in the order of its calls, so the order of the
 * lines decides what covers what: shadows and wings first, faces and glints last. The name plate
 * and the hint frame also set slice margins, as they are meant to be stretched.
 */
#include "battle/tutorial_pictures.hpp"

#include <utility>

#include "engine/render/painter.hpp"

namespace tutorial_pictures {

namespace {

using engine::Color;
using engine::kBlack;
using engine::kWhite;
using engine::Paint;
using engine::Recipe;

// Shared by the fairy and the hand, so a change recolours both.
constexpr Color kSkin{255, 224, 196};
constexpr Color kHair{255, 196, 90};
constexpr Color kDress{120, 200, 170};
constexpr Color kWing{190, 236, 255, 190};
// Colours the glow on the fairy's wand as well as both arrows.
constexpr Color kArrowGold{255, 214, 90};
constexpr Color kArrowEdge{150, 96, 20};

Recipe fairy() {
    Recipe r(200, 240);
    r.ellipse({100, 228}, {56, 10}).fill(kBlack.withAlpha(50)).soft(6);
    // Wings behind the body.
    r.ellipse({52, 96}, {46, 62}).fill(kWing).outline(Color{120, 190, 230}, 3);
    // The right wings mirror the left ones about x 100, the middle of the picture: 52 pairs with
    // 148, and 64 with 136.
    r.ellipse({148, 96}, {46, 62}).fill(kWing).outline(Color{120, 190, 230}, 3);
    r.ellipse({64, 158}, {30, 36}).fill(kWing).outline(Color{120, 190, 230}, 3);
    r.ellipse({136, 158}, {30, 36}).fill(kWing).outline(Color{120, 190, 230}, 3);
    // Dress and arms.
    r.polygon({{100, 108}, {146, 214}, {54, 214}})
        .fill(Paint::vertical(brightness(kDress, 1.15f), brightness(kDress, 0.8f)))
        .outline(brightness(kDress, 0.5f), 3);
    r.ellipse({70, 140}, {9, 24}).fill(kSkin).outline(Color{200, 150, 120}, 2);
    r.ellipse({130, 140}, {9, 24}).fill(kSkin).outline(Color{200, 150, 120}, 2);
    // Head, hair and face.
    r.circle({100, 74}, 42).fill(kHair).outline(brightness(kHair, 0.6f), 3);
    // The face is smaller than the hair circle and 8 units lower, which leaves a rim of hair that
    // is thickest on top.
    r.circle({100, 82}, 32).fill(kSkin);
    // Drawn after the face so that it covers the forehead down to y 66 as a fringe; before it, the
    // face would hide it.
    r.ellipse({100, 50}, {36, 16}).fill(kHair);
    r.circle({88, 84}, 5).fill(Color{60, 40, 70});
    r.circle({112, 84}, 5).fill(Color{60, 40, 70});
    // Each glint sits 1 unit right of and 2 above its eye's centre, the same for both eyes, so
    // they seem lit from one side.
    r.circle({89, 82}, 1.8f).fill(kWhite);
    r.circle({113, 82}, 1.8f).fill(kWhite);
    r.ellipse({80, 96}, {6, 4}).fill(Color{255, 150, 160, 150});
    r.ellipse({120, 96}, {6, 4}).fill(Color{255, 150, 160, 150});
    r.ellipse({100, 100}, {7, 4}).fill(Color{200, 80, 90});
    // A star on the wand in her hand.
    r.box({127, 108, 4, 40}).fill(Color{150, 110, 60});
    // The star is centred over the wand, whose box spans x 127 to 131, and reaches down to y 114
    // to cover its upper end at 108.
    r.circle({129, 104}, 10).fill(Paint::radial(kWhite, kArrowGold)).soft(2);
    return r;
}

Recipe namePlate() {
    Recipe r(200, 60);
    r.roundedBox({2, 4, 196, 54}, 20).fill(kBlack.withAlpha(70)).soft(3);
    r.roundedBox({0, 0, 196, 54}, 20)
        .fill(Paint::vertical({190, 120, 220}, {130, 70, 170}))
        .outline({80, 40, 110}, 3);
    r.highlight({10, 4, 176, 20}, 10, 90);
    // Margins of 24 hold the corner radius of 20, so stretching the plate does not distort its
    // corners.
    r.slice({24, 24, 24, 24});
    return r;
}

Recipe hand() {
    Recipe r(120, 150);
    const Color edge{190, 130, 100};
    // A pointing finger over a closed fist, the fingertip at the top.
    r.roundedBox({44, 6, 30, 80}, 15).fill(kSkin).outline(edge, 3);
    // The fist begins at y 62 and the finger ends at 86, so the fist hides the finger's lower end
    // and its outline there.
    r.roundedBox({22, 62, 80, 72}, 26).fill(kSkin).outline(edge, 3);
    r.roundedBox({12, 74, 26, 40}, 13).fill(kSkin).outline(edge, 3);
    r.roundedBox({40, 134, 52, 14}, 5).fill(Color{110, 160, 230}).outline({60, 100, 170}, 2);
    // The fingernail shares the finger's centre line: 44 + 30 / 2 = 59.
    r.circle({59, 22}, 6).fill(kWhite.withAlpha(120));
    return r;
}

Recipe arrowUp() {
    Recipe r(80, 110);
    // The points run clockwise from the tip and mirror about x 40: the shaft spans 26 to 54 and
    // the head 4 to 76.
    r.polygon({{40, 4}, {76, 50}, {54, 50}, {54, 106}, {26, 106}, {26, 50}, {4, 50}})
        .fill(Paint::vertical(brightness(kArrowGold, 1.1f), brightness(kArrowGold, 0.8f)))
        .outline(kArrowEdge, 4);
    return r;
}

Recipe arrowSides() {
    Recipe r(200, 70);
    // Both heads share the tip height of 35 and mirror about x 100, so the arrow points equally
    // far to each side.
    r.polygon({{4, 35},
               {44, 4},
               {44, 22},
               {156, 22},
               {156, 4},
               {196, 35},
               {156, 66},
               {156, 48},
               {44, 48},
               {44, 66}})
        .fill(Paint::vertical(brightness(kArrowGold, 1.1f), brightness(kArrowGold, 0.8f)))
        .outline(kArrowEdge, 4);
    return r;
}

Recipe hintFrame() {
    Recipe r(160, 160);
    r.roundedBox({4, 8, 152, 148}, 30).fill(kBlack.withAlpha(70)).soft(6);
    r.roundedBox({2, 2, 152, 148}, 30)
        .fill(Paint::radial({255, 252, 236}, {236, 222, 190}))
        .outline({150, 110, 70}, 5);
    // Margins of 40 contain the corner radius of 30 with its inset and outline, leaving a middle
    // of 80 by 80 to stretch.
    r.slice({40, 40, 40, 40});
    return r;
}

}  // namespace

void defineTutorialPictures() {
    engine::Painter::defineOnce(kFairy, fairy());
    engine::Painter::defineOnce(kNamePlate, namePlate());
    engine::Painter::defineOnce(kHand, hand());
    engine::Painter::defineOnce(kArrowUp, arrowUp());
    engine::Painter::defineOnce(kArrowSides, arrowSides());
    engine::Painter::defineOnce(kHintFrame, hintFrame());
}

}  // namespace tutorial_pictures
