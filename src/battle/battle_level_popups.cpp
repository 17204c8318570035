/*
 * Builds the popups and curtains that interrupt a level, from the tutorial to the gear draft and
 * the level transition. Each builder creates a root on the canvas, fills it, and stores refs to
 * its changing texts, its animators and the root in the matching part of gm.screen. Cards, item
 * pictures and buttons get no ref and no action here, so their object names and numbering are what
 * other code has to find them by.
 */
#include "battle/battle_level_popups.hpp"

#include <string>

#include "battle/battle_pictures.hpp"
#include "battle/battle_tutorial_hints.hpp"
#include "battle/battle_ui.hpp"
#include "data/localization_data.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Text;
using engine::Vec2;
namespace bp = battle_pictures;
namespace ui = battle_ui;

Ref<Text> textRef(Text& text) {
    return text.refAs<Text>();
}

// Content goes into the popup's "Box" child, not onto the popup itself. The result is dereferenced
// at once, so the argument must come from ui::popup.
GameObject& box(GameObject& popup) {
    return *popup.findChild("Box");
}

void buildTransition(engine::Scene& scene, GameObject& canvas, GameManager& gm) {
    GameObject& panel =
        ui::panel(scene, canvas, "TransitionLevel", {0, 0},
                  {engine::Screen::kCanvasWidth, engine::Screen::kCanvasHeight}, bp::kCurtain);
    // The animator sits on the same panel that is switched off below, so the panel has to be
    // active again for the animation to be seen.
    gm.screen.transition.animatorTransitionLevel =
        panel.addComponent<engine::Animator>().refAs<engine::Animator>();
    ui::picture(scene, panel, "Star", {0, 0}, {140, 140}, bp::kStar);
    panel.setActive(false);
    gm.screen.transition.transitionLevelPanel = panel.ref();
}

// The popup for the drawn card is nested inside the popup with the five cards. Only the outer one
// is handed to the controller; the inner one is reached through it by name.
void buildCardChoice(engine::Scene& scene, GameObject& canvas, GameManager& gm) {
    GameObject& popup =
        ui::popup(scene, canvas, "PopupSelectAbility", {660, 700}, ui::Shade::BelowTopBar);
    GameObject& b = box(popup);
    // The ribbon's centre lies 20 below the box's top edge, 330 against 700 / 2 = 350, so with a
    // height of 90 it stands 25 above the edge. The rare monster and dungeon progress titles
    // follow the same sum, with 240 of 260 and 160 of 180.
    GameObject& ribbon = ui::panel(scene, b, "Title", {0, 330}, {520, 90}, bp::kRibbon);
    gm.screen.cards.textTitleSelectCard =
        textRef(ui::label(scene, ribbon, "Label", {0, 4}, {440, 60}, 32));
    for (int i = 0; i < 5; ++i) {
        // The centres run from -220 to 220 in steps of 110, so cards 100 wide leave gaps of 10 and
        // end at 270, inside the box's half width of 330. Names count from 1, the loop from 0.
        const Vec2 at{-220.0f + 110.0f * static_cast<float>(i), 60};
        ui::button(scene, b, "randomCard" + std::to_string(i + 1), at, {100, 137}, bp::kCardBack)
            .object.findChild("Label")
            ->setActive(false);
    }
    GameObject& hint = ui::panel(scene, b, "tutorial5Card", {0, -200}, {560, 110}, bp::kDialogBox);
    gm.screen.cards.textTutorialSelectCard =
        textRef(ui::label(scene, hint, "Label", {0, 0}, {520, 90}, 26));
    // The hint's length depends on its text, so anything wider than 520 must continue on another
    // row.
    gm.screen.cards.textTutorialSelectCard->setWrap(true);
    // The hint has its own active state: opening the card popup does not show it unless it is
    // switched on as well.
    hint.setActive(false);

    GameObject& chosen =
        ui::popup(scene, popup, "PopupChoosenCard", {520, 640}, ui::Shade::BelowTopBar, true);
    // A scale of zero keeps the drawn card's popup out of sight even while it is active, so it has
    // to be scaled up before it can be seen.
    chosen.transform().setLocalScale(0);
    GameObject& c = box(chosen);
    ui::picture(scene, c, "ChoosenCardView", {0, 110}, {200, 274}, bp::kCardBack);
    ui::label(scene, c, "selectedCardAbility", {0, -80}, {460, 60}, 28, ui::kTextDark);
    auto ok = ui::button(scene, c, "ButtonOK", {-110, -220}, {190, 86}, bp::kButtonGreen);
    gm.screen.cards.textButtonOK = textRef(ok.caption);
    auto redraw =
        ui::button(scene, c, "buttonRedraw", {110, -220}, {190, 86}, bp::kButtonGreen, 28);
    gm.screen.cards.textButtonAbilityReSelect = textRef(redraw.caption);
    gm.screen.cards.popupSelectAbility = popup.ref();
}

// The controller gets the title, the description and the root; the picture has no ref and is known
// by its name "imageRareMonster".
void buildRareMonster(engine::Scene& scene, GameObject& canvas, GameManager& gm) {
    GameObject& popup =
        ui::popup(scene, canvas, "PopupRareMonster", {600, 520}, ui::Shade::BelowTopBar);
    GameObject& b = box(popup);
    GameObject& ribbon = ui::panel(scene, b, "Title", {0, 240}, {540, 90}, bp::kRibbon);
    gm.screen.rareMonster.textRareMonsterTitle =
        textRef(ui::label(scene, ribbon, "Label", {0, 4}, {460, 60}, 32));
    ui::picture(scene, b, "imageRareMonster", {0, 30}, {240, 240}, bp::kStar);
    gm.screen.rareMonster.textRareMonsterDesc =
        textRef(ui::label(scene, b, "Desc", {0, -170}, {520, 80}, 28, ui::kTextDark));
    gm.screen.rareMonster.popupRareMonster = popup.ref();
}

void buildDungeonProgress(engine::Scene& scene, GameObject& canvas, GameManager& gm) {
    GameObject& popup =
        ui::popup(scene, canvas, "PopupDungeonProgress", {620, 360}, ui::Shade::BelowTopBar);
    GameObject& b = box(popup);
    GameObject& ribbon = ui::panel(scene, b, "Title", {0, 160}, {520, 90}, bp::kRibbon);
    gm.screen.dungeonProgress.textPopUpProgressDungeonName =
        textRef(ui::label(scene, ribbon, "Label", {0, 4}, {440, 60}, 32));
    GameObject& track = ui::panel(scene, b, "Track", {0, -20}, {540, 60}, bp::kBottomBar);
    // The marker starts in the middle of the track and carries the animator itself, so an
    // animation moves the marker while the track stays in place.
    gm.screen.dungeonProgress.dungeonProgressMoveAnimator =
        ui::picture(scene, track, "Marker", {0, 0}, {54, 54}, bp::kStar)
            .gameObject()
            .addComponent<engine::Animator>()
            .refAs<engine::Animator>();
    gm.screen.dungeonProgress.popupDungeonProgress = popup.ref();
}

// Stacks the equipped items, the four offers with their buttons, and the skip and reroll buttons
// in one box, then nests the soul replacement popup below the same root.
void buildGearDraft(engine::Scene& scene, GameObject& canvas, GameManager& gm) {
    GameObject& popup =
        ui::popup(scene, canvas, "LoadLevelRandomEquip", {680, 1080}, ui::Shade::BelowTopBar);
    GameObject& b = box(popup);
    GameObject& equipped = ui::panel(scene, b, "TitleEquiped", {0, 480}, {520, 84}, bp::kRibbon);
    gm.screen.gearDraft.textDungeonTitleEquipedItem =
        textRef(ui::label(scene, equipped, "Label", {0, 4}, {440, 56}, 30));
    for (int i = 0; i < 4; ++i) {
        // The columns stand at -228, -76, 76 and 228. The offers further down use the same
        // formula, which keeps both rows aligned; their buttons, 140 wide, leave gaps of 12.
        const Vec2 at{-228.0f + 152.0f * static_cast<float>(i), 380};
        ui::picture(scene, b, "equipedItemGrade" + std::to_string(i + 1), at, {100, 100},
                    bp::kItemSlot);
    }
    GameObject& select = ui::panel(scene, b, "TitleSelect", {0, 185}, {560, 84}, bp::kRibbon);
    gm.screen.gearDraft.textDungeonTitleSelectItem =
        textRef(ui::label(scene, select, "Label", {0, 4}, {480, 56}, 30));

    // The controller has fields for three offers, so both tables hold three entries although four
    // offers are built.
    Ref<Text>* setTexts[] = {&gm.screen.gearDraft.textDungeonInfoSetItem1,
                             &gm.screen.gearDraft.textDungeonInfoSetItem2,
                             &gm.screen.gearDraft.textDungeonInfoSetItem3};
    Ref<Text>* selectTexts[] = {&gm.screen.gearDraft.textButtonDungeonSelectItem1,
                                &gm.screen.gearDraft.textButtonDungeonSelectItem2,
                                &gm.screen.gearDraft.textButtonDungeonSelectItem3};
    for (int i = 0; i < 4; ++i) {
        const float x = -228.0f + 152.0f * static_cast<float>(i);
        const std::string n = std::to_string(i + 1);
        ui::picture(scene, b, "randomItemGrade" + n, {x, 80}, {120, 120}, bp::kItemSlot);
        Text& set = ui::label(scene, b, "SetLabel" + n, {x, -90}, {140, 36}, 22, ui::kTextDark);
        auto pick = ui::button(scene, b, "ButtonSelectRandom" + n, {x, -250}, {140, 76},
                               bp::kButtonGreen, 26);
        // This check keeps the fourth pass, with i = 3, from reading past the end of the two
        // tables.
        if (i < 3) {
            *setTexts[i] = textRef(set);
            *selectTexts[i] = textRef(pick.caption);
        } else {
            // The fourth offer has no label fields of its own; it reads as the other three.
            set.setText(LocalizationData::getText("setStat"));
            // These two texts are read while the scene is being built, so the localization data
            // must be available by then.
            pick.caption.setText(LocalizationData::getText("select"));
        }
    }
    gm.screen.gearDraft.textDungeonDescRecoverInfo =
        textRef(ui::label(scene, b, "DescRecover", {0, -340}, {560, 40}, 24, ui::kTextDark));
    auto skip = ui::button(scene, b, "ButtonSkip", {-130, -430}, {220, 86}, bp::kButtonYellow);
    gm.screen.gearDraft.textButtonDungeonSkip = textRef(skip.caption);
    // The centres at -130 and 130 leave 260 between them, so two buttons of 220 stand 40 apart.
    auto reroll =
        ui::button(scene, b, "buttonRerandomItem", {130, -430}, {220, 86}, bp::kButtonGreen, 28);
    gm.screen.gearDraft.textButtonDungeonReSelect = textRef(reroll.caption);

    // As a child of the draft popup, the soul choice belongs to it and gets no ref of its own; the
    // controller is given its title and captions only.
    GameObject& soul =
        ui::popup(scene, popup, "popupSelectRandomSoul", {600, 520}, ui::Shade::BelowTopBar);
    GameObject& s = box(soul);
    gm.screen.gearDraft.textTitleReplaceSoul =
        textRef(ui::label(scene, s, "Title", {0, 200}, {540, 60}, 30, ui::kTextDark));
    // The table's length must match the loop's count of two.
    Ref<Text>* soulTexts[] = {&gm.screen.gearDraft.textButtonDungeonReplaceSoul1,
                              &gm.screen.gearDraft.textButtonDungeonReplaceSoul2};
    for (int i = 0; i < 2; ++i) {
        // The two columns stand at -140 and 140; their 200-wide buttons end at 240, inside the
        // box's half width of 300.
        const float x = -140.0f + 280.0f * static_cast<float>(i);
        const std::string n = std::to_string(i + 1);
        ui::picture(scene, s, "randomEqSoulGrade" + n, {x, 70}, {140, 140}, bp::kItemSlot);
        *soulTexts[i] = textRef(ui::button(scene, s, "ButtonSelectRandomSoul" + n, {x, -170},
                                           {200, 80}, bp::kButtonGreen)
                                    .caption);
    }
    gm.screen.gearDraft.loadLevelRandomEquip = popup.ref();
}

void buildTutorial(engine::Scene& scene, GameObject& canvas, GameManager& gm) {
    buildTutorialPopups(scene, canvas, gm);

    // This curtain spans the whole canvas, so it starts switched off to keep the battle visible.
    // Its ref is stored with the level transition, not with the tutorial's texts.
    GameObject& loading =
        ui::panel(scene, canvas, "LoadTutorial", {0, 0},
                  {engine::Screen::kCanvasWidth, engine::Screen::kCanvasHeight}, bp::kCurtain);
    loading.setActive(false);
    gm.screen.transition.loadTutorialPanel = loading.ref();
}

}  // namespace

// The builders pass nothing to one another, but their order is the order in which the roots are
// added to the canvas. The transition curtain comes last, after every popup; keep it there if the
// canvas draws its children in that order, since it has to cover them.
void buildLevelPopups(engine::Scene& scene, GameObject& canvas, GameManager& gm) {
    buildTutorial(scene, canvas, gm);
    buildCardChoice(scene, canvas, gm);
    buildRareMonster(scene, canvas, gm);
    buildDungeonProgress(scene, canvas, gm);
    buildGearDraft(scene, canvas, gm);
    buildTransition(scene, canvas, gm);
}
