/*
 * Paints the status screen's pictures in code: each helper returns a Recipe, a sized canvas on
 * which shapes are laid in drawing order, and defineStatusPictures hands the recipes to the
 * Painter under string keys. Most keys are constants from the header, while those of tabs and
 * grade frames are put together by tabPicture and framePicture. The scene asks for its pictures
 * through the same constants and functions, so both sides agree on the spelling. Recipes that end
 * in a slice keep their corners when an image is stretched, so their rounded corners have to fit
 * inside the slice margins.
 */
#include "status/status_pictures.hpp"

#include "data/grade_frame.hpp"
#include "data/skill_icon_pictures.hpp"
#include "engine/render/painter.hpp"
#include "menu/menu_art.hpp"
#include "status/armor_set_pictures.hpp"
#include "status/status_grid_pictures.hpp"

namespace status_pictures {

using engine::Color;
using engine::Paint;
using engine::Recipe;
using engine::Vec2;
using menu_art::kShadow;

namespace {

// The tree name becomes part of the tab's picture key, so it has to match the names setPictures
// asks for; renaming one here without the other leaves that tab's key undefined.
struct TreeColour {
    const char* tree;
    Color colour;
};

// The trees' colours, the same as their skill badges.
constexpr TreeColour kTreeColours[] = {{"hp", {226, 70, 84}},
                                       {"atk", {240, 140, 50}},
                                       {"def", {70, 130, 220}},
                                       {"spd", {80, 190, 110}}};

// The enabled, disabled and green buttons differ in their base colour alone, so swapping one
// picture for another on a live button leaves its shape as it was.
Recipe plainButton(Color base) {
    Recipe r(240, 96);
    menu_art::glossyButton(r, base, 26);
    r.slice({36, 36, 36, 36});
    return r;
}

// A tab: the tree's colour, lit while its tree is open and dimmed while another is.
Recipe tab(Color colour, bool selected) {
    // Both looks share one size, gloss and slice, so choosing a tree changes the tab's brightness
    // and nothing else.
    Recipe r(160, 80);
    menu_art::glossyButton(r, engine::shade(colour, selected ? 0.2f : -0.45f), 22);
    r.slice({30, 30, 30, 30});
    return r;
}

Recipe backdrop() {
    Recipe r(180, 320);
    r.box({0, 0, 180, 320}).fill(Paint::vertical({72, 58, 128}, {32, 26, 62}));
    // A soft light behind the character, and a few faint diamonds in the dark.
    r.ellipse({60, 80}, {90, 80}).fill(Color{150, 130, 230, 70}).soft(60);
    // The two remainders scatter the diamonds in a fixed pattern, the same on each run. For i = 4,
    // x is 14 + 212 % 170 = 56 and y is 130 + 284 % 180 = 234. The largest centres are x = 173 and
    // y = 305, so with the tips 4 and 5 away no diamond leaves the 180 by 320 canvas.
    for (int i = 0; i < 9; ++i) {
        float x = 14.0f + static_cast<float>((i * 53) % 170);
        float y = 130.0f + static_cast<float>((i * 71) % 180);
        r.polygon({{x, y - 5}, {x + 4, y}, {x, y + 5}, {x - 4, y}}).fill(Color{255, 255, 255, 28});
    }
    return r;
}

Recipe card() {
    Recipe r(96, 96);
    // The shadow goes first so that the card covers most of it. It reaches down to 94 and the card
    // only to 90, which leaves a thin soft edge below.
    r.roundedBox({2, 4, 92, 90}, 22).fill(kShadow).soft(4);
    r.roundedBox({2, 2, 92, 88}, 22)
        .fill(Paint::vertical({255, 250, 240}, {236, 226, 214}))
        .outline(Color{150, 120, 90}, 3);
    r.highlight({6, 6, 84, 30}, 18, 70);
    // The card's corners start at 2 and curve for 22, ending at 24, inside the margin of 30. A
    // larger radius needs a larger margin, or the curve is stretched with the middle.
    return r.slice({30, 30, 30, 30});
}

Recipe well() {
    Recipe r(96, 96);
    r.roundedBox({0, 0, 96, 96}, 24).fill(Color{18, 14, 40, 170}).outline(Color{120, 100, 190}, 3);
    // The pale strip spans 4 to 26 from the top, within the margin of 30, so it keeps its height
    // however tall the well is drawn.
    r.roundedBox({4, 4, 88, 22}, 18).fill(Color{255, 255, 255, 16});
    return r.slice({30, 30, 30, 30});
}

Recipe pedestal() {
    Recipe r(260, 70);
    r.ellipse({130, 40}, {124, 26}).fill(kShadow).soft(8);
    r.ellipse({130, 34}, {118, 24})
        .fill(Paint::vertical({180, 160, 230}, {96, 78, 160}))
        .outline(Color{60, 44, 110}, 3);
    r.ellipse({130, 30}, {90, 12}).fill(Color{255, 255, 255, 50});
    return r;
}

Recipe frameEmpty() {
    Recipe r(128, 128);
    r.roundedBox({6, 6, 116, 116}, 22)
        .fill(Color{255, 255, 255, 14})
        .outline(Color{220, 210, 255, 110}, 4);
    r.circle({64, 64}, 14).fill(Color{220, 210, 255, 40});
    return r;
}

Recipe frame(const std::string& grade) {
    // The canvas has the size of frameEmpty's, so a slot can change between the empty frame and a
    // graded one without a shift in proportion.
    Recipe r(128, 128);
    paintGradeFrame(r, grade);
    return r;
}

// A round button with a plus or minus sign, bright when it can be used and grey when not.
Recipe signButton(bool plus, bool enabled) {
    Recipe r(80, 80);
    // Only the enabled looks tell plus from minus by colour, green against orange; disabled, both
    // share one grey and the sign alone sets them apart.
    Color top =
        enabled ? (plus ? Color{130, 220, 110} : Color{250, 150, 110}) : Color{190, 190, 200};
    Color bottom =
        enabled ? (plus ? Color{46, 150, 60} : Color{200, 70, 50}) : Color{120, 120, 134};
    r.circle({40, 43}, 36).fill(kShadow).soft(4);
    r.circle({40, 40}, 36).fill(Paint::vertical(top, bottom)).outline(Color{40, 40, 60, 160}, 3);
    r.ellipse({40, 24}, {24, 11})
        .fill(Color{255, 255, 255, enabled ? std::uint8_t{110} : std::uint8_t{60}});
    Color sign = enabled ? engine::kWhite : Color{235, 235, 240};
    // The minus is this bar alone. The plus adds the same bar turned upright, and both are centred
    // on 40, 40, the middle of the button.
    r.roundedBox({20, 35, 40, 10}, 4).fill(sign);
    if (plus) r.roundedBox({35, 20, 10, 40}, 4).fill(sign);
    return r;
}

Recipe marker() {
    Recipe r(64, 64);
    r.circle({32, 34}, 28).fill(kShadow).soft(4);
    r.circle({32, 32}, 28)
        .fill(Paint::radial({255, 120, 110}, {200, 30, 40}, {0.4f, 0.3f}))
        .outline(engine::kWhite, 4);
    r.text("!", {32, 33}, 38, true).fill(engine::kWhite);
    return r;
}

Recipe highlight() {
    Recipe r(96, 96);
    // Both boxes are hollow, a soft glow outside and a sharp line inside, so the control being
    // pointed out stays visible through the middle.
    r.roundedBox({2, 2, 92, 92}, 26).fill(Color{255, 230, 90, 120}).soft(8).hollow(12);
    r.roundedBox({8, 8, 80, 80}, 22).fill(Color{255, 240, 120}).hollow(5);
    return r.slice({34, 34, 34, 34});
}

Recipe dialogBox() {
    Recipe r(120, 120);
    r.roundedBox({2, 6, 116, 112}, 28).fill(kShadow).soft(6);
    r.roundedBox({2, 2, 116, 110}, 28)
        .fill(Paint::vertical({255, 252, 244}, {240, 230, 250}))
        .outline(Color{130, 90, 170}, 5);
    r.roundedBox({10, 10, 100, 94}, 22).fill(Color{190, 160, 230}).hollow(2);
    // The outer corners end at 30 from the left and, at the bottom, 36 from the edge, so the
    // margin of 40 holds them whole.
    return r.slice({40, 40, 40, 40});
}

Recipe navBar() {
    Recipe r(180, 150);
    r.box({0, 0, 180, 150}).fill(Paint::vertical({70, 52, 120}, {34, 24, 66}));
    r.box({0, 0, 180, 5}).fill(Color{200, 170, 255, 160});
    return r.slice({0, 20, 0, 20});
}

Recipe navButton() {
    Recipe r(110, 110);
    r.circle({55, 59}, 50).fill(kShadow).soft(5);
    r.circle({55, 55}, 50)
        .fill(Paint::vertical({160, 126, 230}, {92, 64, 170}))
        .outline(Color{50, 30, 96}, 4);
    r.ellipse({55, 30}, {34, 14}).fill(Color{255, 255, 255, 80});
    return r;
}

// The dark outline shared by the icons. The status shield and the info disc use a dark shade of
// their own body colour for their outer edge instead.
constexpr Color kIconInk{60, 36, 20};

Recipe iconMap() {
    Recipe r(96, 96);
    r.polygon({{10, 22}, {36, 12}, {60, 22}, {86, 12}, {86, 76}, {60, 86}, {36, 76}, {10, 86}})
        .fill(Paint::vertical({250, 236, 190}, {222, 190, 130}))
        .outline(kIconInk, 3);
    // Darkens the strip between the folds at x = 36 and x = 60, reusing the corner points of the
    // sheet; move both together. The route and its end point are drawn afterwards so the shade
    // does not dull them.
    r.polygon({{36, 12}, {36, 76}, {60, 86}, {60, 22}}).fill(Color{0, 0, 0, 30});
    menu_art::stroke(r, {22, 64}, {44, 44}, 4, Color{200, 60, 50});
    menu_art::stroke(r, {44, 44}, {64, 56}, 4, Color{200, 60, 50});
    r.circle({70, 38}, 9).fill(Color{220, 50, 50}).outline(engine::kWhite, 2);
    return r;
}

Recipe iconQuest() {
    Recipe r(96, 96);
    r.roundedBox({20, 10, 56, 76}, 8)
        .fill(Paint::vertical({255, 246, 214}, {232, 206, 150}))
        .outline(kIconInk, 3);
    r.roundedBox({14, 6, 68, 14}, 7).fill(Color{190, 120, 60}).outline(kIconInk, 2);
    r.roundedBox({14, 78, 68, 14}, 7).fill(Color{190, 120, 60}).outline(kIconInk, 2);
    // Three rows at y = 34, 48 and 62, each a green dot with a bar centred on the same height.
    for (int i = 0; i < 3; ++i) {
        float y = 34.0f + 14.0f * static_cast<float>(i);
        r.circle({32, y}, 4).fill(Color{60, 160, 70});
        r.roundedBox({40, y - 3, 26, 6}, 3).fill(Color{140, 110, 80});
    }
    return r;
}

Recipe iconStatus() {
    Recipe r(96, 96);
    r.polygon({{48, 8}, {84, 20}, {80, 56}, {48, 90}, {16, 56}, {12, 20}})
        .fill(Paint::vertical({120, 200, 255}, {40, 100, 200}))
        .outline(Color{20, 40, 90}, 3);
    r.polygon(menu_art::starPoints({48, 46}, 22, 10))
        .fill(Color{255, 226, 90})
        .outline(kIconInk, 2);
    return r;
}

Recipe iconShop() {
    Recipe r(96, 96);
    r.roundedBox({16, 34, 64, 52}, 10)
        .fill(Paint::vertical({255, 190, 90}, {210, 120, 40}))
        .outline(kIconInk, 3);
    // The handle is an outline without a fill. It is drawn after the bag, so its lower half
    // crosses the bag's front, which starts at y = 34.
    r.ellipse({48, 34}, {18, 16}).fill(engine::kClear).outline(kIconInk, 5);
    r.circle({48, 60}, 11).fill(Color{255, 232, 110}).outline(kIconInk, 2);
    return r;
}

Recipe iconInfo() {
    Recipe r(96, 96);
    r.circle({48, 48}, 38)
        .fill(Paint::vertical({130, 230, 200}, {30, 150, 130}))
        .outline(Color{20, 70, 60}, 3);
    r.text("i", {48, 50}, 56, true).fill(engine::kWhite);
    return r;
}

Recipe iconExit() {
    Recipe r(96, 96);
    r.roundedBox({16, 12, 44, 74}, 6)
        .fill(Paint::vertical({200, 140, 90}, {140, 86, 50}))
        .outline(kIconInk, 3);
    r.circle({50, 50}, 4).fill(Color{255, 220, 100});
    // The arrow starts at x = 58, just inside the door's right edge at 60, and is drawn last so
    // that it seems to lead out of the door.
    r.polygon({{58, 40}, {72, 40}, {72, 30}, {90, 48}, {72, 66}, {72, 56}, {58, 56}})
        .fill(Color{255, 255, 255})
        .outline(kIconInk, 3);
    return r;
}

}  // namespace

// Only builds the key and checks nothing: "hp" with true gives "status/tab/hp_selected", and a
// tree outside kTreeColours gives a key that defineStatusPictures does not define.
std::string tabPicture(const std::string& tree, bool selected) {
    return "status/tab/" + tree + (selected ? "_selected" : "");
}

std::string framePicture(const std::string& grade) {
    return "status/frame/" + grade;
}

// Also defines the menu, armour set, skill icon and grid pictures that the status screen draws on,
// so this one call prepares them all.
void defineStatusPictures() {
    using engine::Painter;
    menu_art::defineMenuPictures();
    armor_set_pictures::defineArmorSetPictures();
    // A recipe with no shapes at all. Images that wait for the model to choose their picture start
    // with it.
    Painter::define(kBlank, Recipe(4, 4));
    Painter::define(kBackdrop, backdrop());
    Painter::define(kCard, card());
    Painter::define(kWell, well());
    Painter::define(kPedestal, pedestal());
    Painter::define(kFrameEmpty, frameEmpty());
    // The grades are strings because they go straight into the key as well as to the frame
    // painter; "3" is defined as "status/frame/3".
    for (const char* grade : {"1", "2", "3", "4", "5"}) {
        Painter::define(framePicture(grade), frame(grade));
    }
    Painter::define(kPlusEnabled, signButton(true, true));
    Painter::define(kPlusDisabled, signButton(true, false));
    Painter::define(kMinusEnabled, signButton(false, true));
    Painter::define(kMinusDisabled, signButton(false, false));
    Painter::define(kMarker, marker());
    Painter::define(kHighlight, highlight());
    Painter::define(kDialogBox, dialogBox());
    Painter::define(kNavBar, navBar());
    Painter::define(kNavButton, navButton());
    Painter::define(kIconMap, iconMap());
    Painter::define(kIconQuest, iconQuest());
    Painter::define(kIconStatus, iconStatus());
    Painter::define(kIconShop, iconShop());
    Painter::define(kIconInfo, iconInfo());
    Painter::define(kIconExit, iconExit());
    Painter::define(kButtonEnabled, plainButton({240, 160, 40}));
    Painter::define(kButtonDisabled, plainButton({150, 146, 160}));
    Painter::define(kButtonEnabledGreen, plainButton({70, 180, 80}));
    // Two pictures for each tree, eight in all, so switching tabs at run time is a change of key
    // and needs no painting with another colour.
    for (const TreeColour& t : kTreeColours) {
        Painter::define(tabPicture(t.tree, false), tab(t.colour, false));
        Painter::define(tabPicture(t.tree, true), tab(t.colour, true));
    }
    skill_icon_pictures::defineSkillIconPictures();
    status_grid_pictures::defineGridPictures();
}

}  // namespace status_pictures
