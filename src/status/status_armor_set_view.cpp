/*
 * Builds two parts of the status scene: the popup that shows an armor set, and the trays of stat
 * changes under the two soul slots. Both functions create their pictures blank and their texts
 * empty where the content varies, and leave references to them in EngineStatus fields. The popup's
 * root is also kept by the touch controller, whose handler the OK button calls.
 */
#include <string>

#include "menu/menu_art.hpp"
#include "menu/menu_widgets.hpp"
#include "status/armor_set_pictures.hpp"
#include "status/change_tray.hpp"
#include "status/engine_status.hpp"
#include "status/item_comparison.hpp"
#include "status/status_pictures.hpp"
#include "status/status_scene_parts.hpp"
#include "status/touch_controller_menu_status.hpp"

namespace status_scene_parts {

using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using namespace menu_widgets;
using TextField = EngineStatus::TextRef EngineStatus::*;

namespace {

// Hands back the image it was given, so it can wrap a creation call in place and the result can
// still go on to ref().
engine::Image& still(engine::Image& image) {
    image.setRaycastTarget(false);
    return image;
}

}  // namespace

// The set's name on a ribbon, its armor in a ring of light on a pedestal between its shield and
// its ball, and the bonus the set gives under the fixed title.
void buildSetView(Scene& scene, GameObject& canvas, EngineStatus& status,
                  TouchControllerMenuStatus& tm) {
    GameObject& panel =
        popupPanel(scene, canvas, "PopupSetView", {0, 0}, {620, 780}, tm.popupUpSetView);
    // popupPanel writes the root into tm through its last parameter, so this copy has to come
    // after that call.
    status.popupUpSetView = tm.popupUpSetView;
    still(image(scene, "NameRibbon", panel, {0, 350}, {520, 104}, menu_art::kRibbon, true));
    status.setViewArmorName = ref(
        label(scene, "setViewArmorName", panel, {0, 358}, {440, 56}, "", 34, engine::kWhite, true));

    // Glow and armor share the centre {0, 150}: 400 against 270 leaves 65 units of light showing
    // on each side.
    still(image(scene, "Glow", panel, {0, 150}, {400, 400}, armor_set_pictures::kSetGlow));
    still(image(scene, "Pedestal", panel, {0, 20}, {280, 76}, status_pictures::kPedestal));
    status.setViewArmor = ref(
        still(image(scene, "setViewArmor", panel, {0, 150}, {270, 270}, status_pictures::kBlank)));
    struct Piece {
        const char* well;
        const char* name;
        float x;
        float size;
        EngineStatus::ImageRef EngineStatus::*field;
    };
    const Piece pieces[] = {{"ShieldWell", "setViewShield", -210, 96, &EngineStatus::setViewShield},
                            {"BallWell", "setViewBall", 210, 80, &EngineStatus::setViewBall}};
    for (const Piece& p : pieces) {
        engine::Image& well = still(
            image(scene, p.well, panel, {p.x, 70}, {128, 128}, armor_set_pictures::kPieceWell));
        // Each piece is a child of its well, so {0, 0} is the well's centre: the shield's 96 in
        // 128 leaves a margin of 16, the ball's 80 leaves 24.
        status.*p.field = ref(still(image(scene, p.name, well.gameObject(), {0, 0},
                                          {p.size, p.size}, status_pictures::kBlank)));
    }

    status.textTitleSetStatGet =
        ref(label(scene, "textTitleSetStatGet", panel, {0, -60}, {540, 44}, "", 28, kInk, true));
    status.setViewArmorEffect = ref(label(scene, "setViewArmorEffect", panel, {0, -160}, {540, 130},
                                          "", 38, item_comparison::kGainColour, true));
    engine::Button& ok =
        button(scene, "OKButton", panel, {0, -300}, {240, 84}, menu_art::kButtonGreen, "", 32);
    ok.bind(ref(tm), &TouchControllerMenuStatus::closePopUpSetView);
    status.textButtonOKSetConfirm = ref(caption(ok));
}

void buildSoulChanges(Scene& scene, GameObject& slots, EngineStatus& status, Vec2 soul1, Vec2 soul2,
                      float slotSize) {
    struct Soul {
        int number;
        Vec2 slot;
        TextField lines[4];
    };
    const Soul souls[] = {
        {1,
         soul1,
         {&EngineStatus::newSoul1PlusStat1, &EngineStatus::newSoul1PlusStat2,
          &EngineStatus::newSoul1PlusStat3, &EngineStatus::newSoul1PlusStat4}},
        {2,
         soul2,
         {&EngineStatus::newSoul2PlusStat1, &EngineStatus::newSoul2PlusStat2,
          &EngineStatus::newSoul2PlusStat3, &EngineStatus::newSoul2PlusStat4}},
    };
    constexpr Vec2 kTray{160, 52};
    for (const Soul& soul : souls) {
        std::string n = std::to_string(soul.number);
        // Centres the tray under its slot with a gap of 2. For a slot at y 46 and size 132 the y
        // is 46 - 66 - 26 - 2 = -48, so the tray's top edge is at -22 and the slot's bottom edge
        // at -20.
        Vec2 at{soul.slot.x, soul.slot.y - slotSize / 2 - kTray.y / 2 - 2};
        engine::Image& tray = still(image(scene, "Soul" + n + "Changes", slots, at, kTray,
                                          armor_set_pictures::kChangeTray, true));
        auto& shows = tray.gameObject().addComponent<ChangeTray>();
        shows.tray = ref(tray);
        // Two lines of two, in reading order: line 1 top left, line 4 bottom right.
        for (int i = 0; i < 4; ++i) {
            // For i = 2 this gives {-39, -12}, the bottom left. Cells of 78 by 24 at these offsets
            // meet without overlapping and fill 156 by 48 of the 160 by 52 tray.
            Vec2 cell{i % 2 == 0 ? -39.0f : 39.0f, i < 2 ? 12.0f : -12.0f};
            engine::Text& line =
                label(scene, "newSoul" + n + "PlusStat" + std::to_string(i + 1), tray.gameObject(),
                      cell, {78, 24}, "", 20, item_comparison::kGainColour, true);
            // The same line is reached by two ways, its own EngineStatus field and the tray's
            // list, so the list index must keep matching the field: entry 0 is PlusStat1.
            status.*soul.lines[i] = ref(line);
            shows.lines.push_back(ref(line));
        }
    }
}

}  // namespace status_scene_parts
