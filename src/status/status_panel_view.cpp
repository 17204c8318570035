/*
 * Builds the status screen itself: the character, the stat card, the four equipment slots, the
 * build button, the inventory's scroll area and the navigation bar. buildPanel calls one helper
 * for each part, and the helpers leave references to the changing widgets in EngineStatus. Taps go
 * to the touch controller, except those on equipment slots, which go to EngineStatus directly. The
 * slots and the inventory are finished by buildSoulChanges and buildGrid. statLines is shared with
 * the build popup.
 */
#include <string>

#include "data/item_master_data.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "menu/bobbing.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_widgets.hpp"
#include "status/engine_status.hpp"
#include "status/status_pictures.hpp"
#include "status/status_scene_parts.hpp"
#include "status/touch_controller_menu_status.hpp"

namespace status_scene_parts {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using namespace menu_widgets;

namespace {

// Common height of the character on the left and the stat card on the right; moving it moves both
// together.
constexpr float kTopCards = 320;
// Base height of the slot row: the well is centred 10 below it and the frames 16 above it, at 20
// and 46.
constexpr float kSlotRow = 30;
constexpr float kNavY = -572;
constexpr Color kStatInk{70, 44, 30};
constexpr Color kPlusInk{40, 150, 60};

// Shield and ball are children of the armor image, so their offsets count from its centre and they
// follow it if it moves. The armor starts with the "base" sprite, while the other two stay blank
// until something is worn.
void buildCharacter(Scene& scene, GameObject& canvas, EngineStatus& status,
                    TouchControllerMenuStatus& tm) {
    GameObject& stage = layer(scene, "Character", canvas);
    image(scene, "Pedestal", stage, {-180, kTopCards - 150}, {280, 76}, status_pictures::kPedestal)
        .setRaycastTarget(false);
    engine::Image& armor = image(scene, "CharArmor", stage, {-180, kTopCards - 10}, {300, 300},
                                 ItemMasterData::getSetArmorSprite("base"));
    // A button only while a set is worn: the set check turns its touches on and off.
    armor.setRaycastTarget(false);
    armor.gameObject().addComponent<engine::Button>().bind(
        ref(tm), &TouchControllerMenuStatus::openPopUpSetView);
    GameObject& a = armor.gameObject();
    // The shield is held in front, low on the left; the ball floats by the right hand.
    engine::Image& shield =
        image(scene, "CharShield", a, {-78, -44}, {104, 104}, status_pictures::kBlank);
    shield.setRaycastTarget(false);
    engine::Image& ball =
        image(scene, "CharBall", a, {104, -10}, {74, 74}, status_pictures::kBlank);
    ball.setRaycastTarget(false);
    // Only the ball bobs; the shield keeps still against the body.
    ball.gameObject().addComponent<Bobbing>().distance = 8;
    status.newCharArmor = ref(armor);
    status.newCharShield = ref(shield);
    status.newCharBall = ref(ball);
}

void buildStats(Scene& scene, GameObject& canvas, EngineStatus& status) {
    engine::Image& card = image(scene, "StatCard", canvas, {180, kTopCards}, {330, 330},
                                status_pictures::kCard, true);
    card.setRaycastTarget(false);
    GameObject& c = card.gameObject();
    image(scene, "LevelRibbon", c, {0, 142}, {300, 84}, menu_art::kRibbon, true)
        .setRaycastTarget(false);
    status.newTextLevel =
        ref(label(scene, "TextLevel", c, {0, 150}, {260, 52}, "", 36, engine::kWhite, true));
    status.newTextExp = ref(label(scene, "TextExp", c, {0, 84}, {316, 40}, "", 26, kStatInk, true));
    // Each text holds two stats, one per line, with the values in a column at the tab stop of 86.
    status.newTextHPATK = ref(statLines(scene, "TextHPATK", c, {-20, 8}, {250, 100}, 34, 86));
    status.newTextDEFSPD = ref(statLines(scene, "TextDEFSPD", c, {-20, -104}, {250, 100}, 34, 86));
    struct Comparison {
        const char* name;
        float y;
        EngineStatus::TextRef EngineStatus::*field;
    };
    // Each pair of heights lies evenly round the centre of its two-line text: 30 and -14 round 8,
    // -82 and -126 round -104. Moving one of those texts means moving its pair by the same amount.
    const Comparison comparisons[] = {{"TextHPPlus", 30, &EngineStatus::newTextHPPlus},
                                      {"TextATKPlus", -14, &EngineStatus::newTextATKPlus},
                                      {"TextDEFPlus", -82, &EngineStatus::newTextDEFPlus},
                                      {"TextSPDPlus", -126, &EngineStatus::newTextSPDPlus}};
    for (const Comparison& cmp : comparisons) {
        // Aligned left from x 73, so a gain starts at the same place however many digits it has.
        status.*cmp.field = ref(label(scene, cmp.name, c, {118, cmp.y}, {90, 40}, "", 26, kPlusInk,
                                      true, engine::TextAlign::MiddleLeft));
    }
}

// One slot's place, its three EngineStatus fields and its tap handler. The handler is a method of
// EngineStatus, unlike those in the tables for the touch controller.
struct SlotFields {
    const char* name;
    float x;
    EngineStatus::ImageRef EngineStatus::*picture;
    EngineStatus::ImageRef EngineStatus::*frame;
    EngineStatus::TextRef EngineStatus::*plus;
    void (EngineStatus::*select)();
};

void buildSlots(Scene& scene, GameObject& canvas, EngineStatus& status) {
    GameObject& slots = layer(scene, "Slots", canvas);
    image(scene, "SlotWell", slots, {0, kSlotRow - 10}, {700, 190}, status_pictures::kWell, true)
        .setRaycastTarget(false);
    // Centres are 170 apart, which leaves 38 between frames of 132. The two soul positions are
    // repeated in the buildSoulChanges call below.
    const SlotFields list[] = {
        {"Shield", -255, &EngineStatus::newEquipedShield, &EngineStatus::newEquipedShieldGrade,
         &EngineStatus::newTextEquipedShieldPlus, &EngineStatus::newSelectEquipedShield},
        {"Ball", -85, &EngineStatus::newEquipedBall, &EngineStatus::newEquipedBallGrade,
         &EngineStatus::newTextEquipedBallPlus, &EngineStatus::newSelectEquipedBall},
        {"Soul1", 85, &EngineStatus::newEquipedSoul1, &EngineStatus::newEquipedSoul1Grade,
         &EngineStatus::newTextEquipedSoul1Plus, &EngineStatus::newSelectEquipedSoul1},
        {"Soul2", 255, &EngineStatus::newEquipedSoul2, &EngineStatus::newEquipedSoul2Grade,
         &EngineStatus::newTextEquipedSoul2Plus, &EngineStatus::newSelectEquipedSoul2},
    };
    for (const SlotFields& s : list) {
        std::string base = std::string("Equiped") + s.name;
        engine::Image& frame = image(scene, base + "Grade", slots, {s.x, kSlotRow + 16}, {132, 132},
                                     status_pictures::kFrameEmpty);
        // The frame takes the tap, and the item picture on it lets touches through, so the slot
        // can be tapped even while it is empty.
        frame.gameObject().addComponent<engine::Button>().bind(ref(status), s.select);
        engine::Image& item =
            image(scene, base, frame.gameObject(), {0, 4}, {96, 96}, status_pictures::kBlank);
        item.setRaycastTarget(false);
        engine::Text& plus = label(scene, base + "Plus", frame.gameObject(), {34, -40}, {70, 36},
                                   "", 28, engine::kWhite, true);
        status.*s.frame = ref(frame);
        status.*s.picture = ref(item);
        status.*s.plus = ref(plus);
    }
    // The centres and the size repeat those of the Soul1 and Soul2 frames above. If a frame is
    // moved or resized there, these must change too, or the trays no longer sit under their slots.
    buildSoulChanges(scene, slots, status, {85, kSlotRow + 16}, {255, kSlotRow + 16}, 132);
}

void buildBuildButton(Scene& scene, GameObject& canvas, EngineStatus& status,
                      TouchControllerMenuStatus& tm) {
    engine::Button& build = button(scene, "BuildButton", canvas, kBuildButtonAt, kBuildButtonSize,
                                   menu_art::kButtonOrange, "", 40);
    build.bind(ref(tm), &TouchControllerMenuStatus::openPopupLevelUp);
    status.textButtonBuild = ref(caption(build));
    // Centred just inside the button's upper right corner, 8 in from the side and 6 down from the
    // top, and worked out from the button's size so that it follows a resize. The object's
    // reference is stored, not the image's, so the marker can be switched as a whole.
    engine::Image& marker = image(scene, "FlagAllocateStatPoint", build.gameObject(),
                                  {kBuildButtonSize.x / 2 - 8, kBuildButtonSize.y / 2 - 6},
                                  {58, 58}, status_pictures::kMarker);
    marker.setRaycastTarget(false);
    marker.gameObject().addComponent<Bobbing>().distance = 6;
    status.flagAllocateStatPoint = marker.gameObject().ref();
}

void buildInventory(Scene& scene, GameObject& canvas) {
    engine::Image& well =
        image(scene, "Inventory", canvas, {0, -345}, {700, 290}, status_pictures::kWell, true);
    GameObject& view = engine::createUiObject(scene, "Grid", well.gameObject(), {0, 0}, {680, 270});
    auto& scroll = view.addComponent<engine::ScrollView>();
    // Scrolls up and down only; the width is fixed at the view's 680.
    scroll.setAxes(false, true);
    scroll.setMovement(engine::ScrollView::Movement::Elastic);
    scroll.setClipsContent(true);
    GameObject& content = engine::createUiObject(scene, "Content", view, {0, 0}, {680, 270});
    auto* rt = content.getComponent<engine::RectTransform>();
    // With the pivot at the top centre and y at 135, half the view's height of 270, the content's
    // top edge meets the view's top. Extra rows then lengthen it downwards; with a central pivot
    // it would grow both ways and push the first row out of sight.
    rt->setPivot({0.5f, 1.0f});
    rt->setAnchoredPosition({0, 135});
    scroll.setContent(*rt);
    buildGrid(scene, content);
}

engine::Button& navButton(Scene& scene, const char* name, GameObject& parent, float x, bool current,
                          const char* icon) {
    float size = current ? 120.0f : 100.0f;
    engine::Image& img =
        image(scene, name, parent, {x, current ? 16.0f : 8.0f}, {size, size},
              current ? menu_art::kButtonOrange : status_pictures::kNavButton, current);
    auto& b = img.gameObject().addComponent<engine::Button>();
    image(scene, "Icon", img.gameObject(), {0, 2}, {size * 0.68f, size * 0.68f}, icon)
        .setRaycastTarget(false);
    return b;
}

void buildNavBar(Scene& scene, GameObject& canvas, TouchControllerMenuStatus& tm) {
    engine::Image& bar = image(scene, "NavBar", canvas, {0, kNavY}, {kCanvasWidth, 140},
                               status_pictures::kNavBar, true);
    struct Nav {
        const char* name;
        const char* icon;
        void (TouchControllerMenuStatus::*handler)();
        bool current;
    };
    // Only the status entry is marked current, since this is the status screen, yet it is still
    // bound to a handler like the rest.
    const Nav items[] = {
        {"MapButton", status_pictures::kIconMap, &TouchControllerMenuStatus::toQuest, false},
        {"StatusButton", status_pictures::kIconStatus, &TouchControllerMenuStatus::toStatus, true},
        {"ShopButton", status_pictures::kIconShop, &TouchControllerMenuStatus::toShop, false},
        {"QuestButton", status_pictures::kIconQuest, &TouchControllerMenuStatus::toTaskReward,
         false},
        {"InfoButton", status_pictures::kIconInfo, &TouchControllerMenuStatus::toInfo, false},
        {"ExitButton", status_pictures::kIconExit, &TouchControllerMenuStatus::toExitCover, false},
    };
    // Six buttons 120 apart run from -300 to 300, centred on the bar. Adding one means moving this
    // start by 60 to the left to keep them centred.
    float x = -300;
    for (const Nav& n : items) {
        navButton(scene, n.name, bar.gameObject(), x, n.current, n.icon).bind(ref(tm), n.handler);
        x += 120;
    }
}

}  // namespace

// Text for lines of a name, a tab and a value: the single tab stop puts the values in one column
// however wide the names are, and this relies on the left alignment. The text starts empty. The
// line spacing is a default that a caller may replace, as the build popup does to match its rows.
engine::Text& statLines(Scene& scene, const char* name, GameObject& parent, Vec2 at, Vec2 size,
                        float fontSize, float tabStop) {
    engine::Text& text = label(scene, name, parent, at, size, "", fontSize, kStatInk, true,
                               engine::TextAlign::MiddleLeft);
    text.setTabStops({tabStop});
    text.setLineSpacing(1.15f);
    return text;
}

// Each part hangs directly on the canvas and fills EngineStatus fields of its own, and none reads
// what another has stored. The inventory and the navigation bar store nothing there.
void buildPanel(Scene& scene, GameObject& canvas, EngineStatus& status,
                TouchControllerMenuStatus& tm) {
    buildCharacter(scene, canvas, status, tm);
    buildStats(scene, canvas, status);
    buildSlots(scene, canvas, status);
    buildBuildButton(scene, canvas, status, tm);
    buildInventory(scene, canvas);
    buildNavBar(scene, canvas, tm);
}

}  // namespace status_scene_parts
