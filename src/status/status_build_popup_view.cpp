/*
 * Builds the popup in which stat points are spent and skills unlocked, and the popup frame that
 * other popups of this scene share. The frame comes first, then a stat half above and a skill half
 * below, both laid out in the panel's coordinates. Tables pair each row, tab and tier with its
 * EngineStatus field and its touch controller handler, so a loop can build the widget, bind the
 * tap and store the reference in one pass. Nothing is computed here from the player's points:
 * counts start at "0" and the signs start with their disabled pictures.
 */
#include <string>

#include "data/localization_data.hpp"
#include "engine/ui/rect_transform.hpp"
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

// Centre of the first stat row; the others follow downwards at 322, 264 and 206.
constexpr float kRowTop = 380;
constexpr float kRowStep = 58;
constexpr Color kGainInk{40, 150, 60};

// One stat's widgets as pointers to members, so the loop in buildStatHalf can store into different
// fields and bind different handlers with the same code.
struct StatRow {
    const char* name;
    EngineStatus::ImageRef EngineStatus::*minusImage;
    EngineStatus::ImageRef EngineStatus::*plusImage;
    EngineStatus::TextRef EngineStatus::*count;
    void (TouchControllerMenuStatus::*minus)();
    void (TouchControllerMenuStatus::*plus)();
};

// The order here is the order on screen. The loop and the height of the text columns both use a
// literal 4, so a new row means changing those as well.
const StatRow kRows[] = {
    {"HP", &EngineStatus::LvUpHPMinus, &EngineStatus::LvUpHPPlus, &EngineStatus::LvUpStatusHP,
     &TouchControllerMenuStatus::buttonLvUpHPMinus, &TouchControllerMenuStatus::buttonLvUpHPPlus},
    {"ATK", &EngineStatus::LvUpATKMinus, &EngineStatus::LvUpATKPlus, &EngineStatus::LvUpStatusATK,
     &TouchControllerMenuStatus::buttonLvUpATKMinus, &TouchControllerMenuStatus::buttonLvUpATKPlus},
    {"DEF", &EngineStatus::LvUpDEFMinus, &EngineStatus::LvUpDEFPlus, &EngineStatus::LvUpStatusDEF,
     &TouchControllerMenuStatus::buttonLvUpDEFMinus, &TouchControllerMenuStatus::buttonLvUpDEFPlus},
    {"SPD", &EngineStatus::LvUpSPDMinus, &EngineStatus::LvUpSPDPlus, &EngineStatus::LvUpStatusSPD,
     &TouchControllerMenuStatus::buttonLvUpSPDMinus, &TouchControllerMenuStatus::buttonLvUpSPDPlus},
};

// A round picture button bound to a handler; its image is what the model changes the look of.
engine::Image& signButton(Scene& scene, const std::string& name, GameObject& parent, Vec2 at,
                          const char* picture, TouchControllerMenuStatus& tm,
                          void (TouchControllerMenuStatus::*handler)()) {
    engine::Image& img = image(scene, name, parent, at, {66, 66}, picture);
    // The image keeps its raycast target, unlike the plain decorations, because the button on the
    // same object needs the touches.
    img.gameObject().addComponent<engine::Button>().bind(ref(tm), handler);
    return img;
}

void buildStatHalf(Scene& scene, GameObject& panel, EngineStatus& status,
                   TouchControllerMenuStatus& tm) {
    GameObject& half = layer(scene, "StatHalf", panel);
    image(scene, "Card", half, {0, 290}, {620, 400}, status_pictures::kCard, true)
        .setRaycastTarget(false);
    // Free points, on a star.
    image(scene, "PointStar", half, {236, 440}, {96, 96}, menu_art::kStar).setRaycastTarget(false);
    status.LvUpPointRemaining =
        ref(label(scene, "LvUpPointRemaining", half, {236, 436}, {80, 44}, "", 32, kInk, true));

    // The two text columns cover the same band as the four rows: from 380 + 29 = 409 down 232
    // units, which puts their centre at 293, midway between the first row at 380 and the last at
    // 206.
    float linesTop = kRowTop + kRowStep / 2;
    float linesHeight = 4 * kRowStep;
    Vec2 linesAt{0, linesTop - linesHeight / 2};
    status.LvUpStatusExisting = ref(statLines(scene, "LvUpStatusExisting", half, {-170, linesAt.y},
                                              {230, linesHeight}, 32, 80));
    status.LvUpStatusAdded =
        ref(label(scene, "LvUpStatusAdded", half, {250, linesAt.y}, {90, linesHeight}, "", 30,
                  kGainInk, true, engine::TextAlign::MiddleLeft));
    // Sets the distance between lines to kRowStep whatever the font size, taking a plain line as
    // 1.2 times the font: 58 / 38.4 is about 1.51 at size 32, and 58 / 36 about 1.61 at size 30.
    // It replaces the spacing that statLines sets, so it must run after it; otherwise the lines
    // drift away from the sign buttons beside them.
    for (engine::Ref<engine::Text> lines : {status.LvUpStatusExisting, status.LvUpStatusAdded}) {
        lines->setLineSpacing(kRowStep / (lines->fontSize() * 1.2f));
    }
    for (int i = 0; i < 4; ++i) {
        const StatRow& row = kRows[i];
        float y = kRowTop - kRowStep * static_cast<float>(i);
        std::string name = row.name;
        // Minus, count and plus sit side by side with gaps of 4: the minus ends at x 53, the count
        // spans 57 to 127 and the plus starts at 131. Widening one means moving its neighbours.
        status.*row.minusImage = ref(signButton(scene, "LvUp" + name + "Minus", half, {20, y},
                                                status_pictures::kMinusDisabled, tm, row.minus));
        status.*row.count =
            ref(label(scene, "LvUpStatus" + name, half, {92, y}, {70, 50}, "0", 34, kInk, true));
        status.*row.plusImage = ref(signButton(scene, "LvUp" + name + "Plus", half, {164, y},
                                               status_pictures::kPlusDisabled, tm, row.plus));
    }

    engine::Button& save =
        button(scene, "SaveButton", half, {-150, 134}, {250, 84}, menu_art::kButtonGreen, "", 34);
    save.bind(ref(tm), &TouchControllerMenuStatus::saveBuildStatus);
    status.textButtonSaveBuild = ref(caption(save));
    engine::Button& reset =
        button(scene, "ResetButton", half, {150, 134}, {250, 84}, menu_art::kButtonPurple, "", 34);
    // Reset opens a further popup instead of clearing the points at once, while save calls its
    // handler directly.
    reset.bind(ref(tm), &TouchControllerMenuStatus::openPopUpSetResetStatPoint);
    status.textButtonResetStat = ref(caption(reset));
}

// The tree string serves both as the key of the tab's picture and as the localization key of its
// caption; the tag only completes the object's name.
struct TabEntry {
    const char* tree;
    const char* tag;
    EngineStatus::ImageRef EngineStatus::*tab;
    void (TouchControllerMenuStatus::*handler)();
};

const TabEntry kTabs[] = {
    {"hp", "HP", &EngineStatus::buttonSkillHP, &TouchControllerMenuStatus::showSkillHP},
    {"atk", "ATK", &EngineStatus::buttonSkillATK, &TouchControllerMenuStatus::showSkillATK},
    {"def", "DEF", &EngineStatus::buttonSkillDEF, &TouchControllerMenuStatus::showSkillDEF},
    {"spd", "SPD", &EngineStatus::buttonSkillSPD, &TouchControllerMenuStatus::showSkillSPD},
};

struct TierEntry {
    EngineStatus::ImageRef EngineStatus::*button;
    void (TouchControllerMenuStatus::*handler)();
};

// Entry 0 belongs to tier 1, so the loop that counts tiers from 1 reads it with i - 1.
const TierEntry kTierEntrys[] = {
    {&EngineStatus::buttonSkill1, &TouchControllerMenuStatus::setInfoSkill1},
    {&EngineStatus::buttonSkill2, &TouchControllerMenuStatus::setInfoSkill2},
    {&EngineStatus::buttonSkill3, &TouchControllerMenuStatus::setInfoSkill3},
    {&EngineStatus::buttonSkill4, &TouchControllerMenuStatus::setInfoSkill4},
};

void buildSkillHalf(Scene& scene, GameObject& panel, EngineStatus& status,
                    TouchControllerMenuStatus& tm) {
    // This half's card spans y 60 to -500 and the stat half's card 490 to 90, which leaves a gap
    // of 30 between them.
    GameObject& half = layer(scene, "SkillHalf", panel);
    image(scene, "Card", half, {0, -220}, {620, 560}, status_pictures::kCard, true)
        .setRaycastTarget(false);
    for (int i = 0; i < 4; ++i) {
        const TabEntry& entry = kTabs[i];
        // Gives -222, -74, 74 and 222: centred on the panel, with 12 units between tabs 136 wide.
        // The tiers below use the same columns.
        float x = -222 + 148 * static_cast<float>(i);
        std::string tree = entry.tree;
        engine::Button& tab =
            button(scene, std::string("buttonSkill") + entry.tag, half, {x, 0}, {136, 66},
                   status_pictures::tabPicture(tree, false), LocalizationData::getText(tree), 28);
        tab.bind(ref(tm), entry.handler);
        // button() returns the Button, but the tab's look belongs to the Image on the same object,
        // so that is what gets stored. The result is dereferenced at once, so button() must have
        // put an Image there.
        status.*entry.tab = ref(*tab.gameObject().getComponent<engine::Image>());
    }
    for (int i = 1; i <= 4; ++i) {
        const TierEntry& entry = kTierEntrys[i - 1];
        float x = -222 + 148 * static_cast<float>(i - 1);
        engine::Image& well = image(scene, "TierWell" + std::to_string(i), half, {x, -108},
                                    {116, 116}, status_pictures::kFrameEmpty);
        well.setRaycastTarget(false);
        // The tap area is the 96 unit icon, not the 116 unit well round it, whose touches are
        // turned off. The icon starts blank, and it is the icon that EngineStatus keeps.
        engine::Image& icon = image(scene, "buttonSkill" + std::to_string(i), well.gameObject(),
                                    {0, 0}, {96, 96}, status_pictures::kBlank);
        icon.gameObject().addComponent<engine::Button>().bind(ref(tm), entry.handler);
        status.*entry.button = ref(icon);
    }
    status.skillName =
        ref(label(scene, "skillName", half, {0, -196}, {560, 44}, "", 32, kInk, true));
    status.skillReq =
        ref(label(scene, "skillReq", half, {0, -250}, {560, 78}, "", 19, kInk, false));
    status.skillEffect =
        ref(label(scene, "skillEffect", half, {0, -326}, {560, 70}, "", 19, kInk, false));
    status.skillEffectUpgrade = ref(
        label(scene, "skillEffectUpgrade", half, {0, -372}, {560, 26}, "", 19, kGainInk, false));
    // The caption is aligned right and the value left so that they read as one line: the caption's
    // box ends at x 50 and the value's starts at 64, whatever the length of either text.
    status.allocatedPointText =
        ref(label(scene, "allocatedPointText", half, {-110, -404}, {320, 32}, "", 20, kInk, false,
                  engine::TextAlign::MiddleRight));
    status.allocatedPointValue =
        ref(label(scene, "allocatedPointValue", half, {104, -404}, {80, 32}, "", 22, kInk, true,
                  engine::TextAlign::MiddleLeft));
    status.skillCost =
        ref(label(scene, "skillCost", half, {-110, -458}, {300, 44}, "", 24, kInk, true));
    engine::Button& unlock = button(scene, "buttonUnlock", half, {150, -458}, {230, 70},
                                    status_pictures::kButtonEnabled, "", 32);
    unlock.bind(ref(tm), &TouchControllerMenuStatus::unlockSkill);
    // Both image and caption are kept, so the button's picture and its wording can change
    // separately.
    status.buttonUnlock = ref(*unlock.gameObject().getComponent<engine::Image>());
    status.textButtonUnlock = ref(caption(unlock));
}

}  // namespace

// Returns the panel, to which the caller adds its content, but puts the popup's root in the last
// parameter. Showing or hiding must go through that root, since it holds the blocker as well as
// the panel. The position moves only the panel; the blocker stays centred. The popup is already
// inactive when this returns, so the content is added while it is hidden.
GameObject& popupPanel(Scene& scene, GameObject& canvas, const char* name, Vec2 at, Vec2 size,
                       engine::ObjectRef& root) {
    GameObject& popup = layer(scene, name, canvas);
    fill(scene, "Blocker", popup, {0, 0}, kFull, kDim);
    engine::Image& panel = image(scene, "Panel", popup, at, size, menu_art::kPanel, true);
    popup.setActive(false);
    root = popup.ref();
    return panel.gameObject();
}

// Must run before anything uses tm.popupUpLevelup, which is set here. The title is localized at
// once, while the back button's caption is left empty and its reference stored.
void buildBuildPopup(Scene& scene, GameObject& canvas, EngineStatus& status,
                     TouchControllerMenuStatus& tm) {
    GameObject& panel =
        popupPanel(scene, canvas, "PopupLevelUp", {0, -10}, {700, 1180}, tm.popupUpLevelup);
    image(scene, "TitleRibbon", panel, {0, 560}, {440, 96}, menu_art::kRibbon, true)
        .setRaycastTarget(false);
    label(scene, "Title", panel, {0, 568}, {380, 56}, LocalizationData::getText("build"), 38,
          engine::kWhite, true);
    buildStatHalf(scene, panel, status, tm);
    buildSkillHalf(scene, panel, status, tm);
    engine::Button& back =
        button(scene, "BackButton", panel, {0, -540}, {240, 76}, menu_art::kButtonGrey, "", 30);
    back.bind(ref(tm), &TouchControllerMenuStatus::closePopupLevelUp);
    status.textButtonBackBuild = ref(caption(back));
}

}  // namespace status_scene_parts
