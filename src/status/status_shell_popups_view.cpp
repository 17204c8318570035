/*
 * Builds the status screen's popups, all hidden at first: enhancement, item info, soul choice,
 * confirmations, stat reset and the notice of a learned skill. Each builder opens a Shell around a
 * popup's panel and uses it to add labels, frames and buttons, storing references to them in the
 * model's fields. Most labels start empty and most item images blank, to be filled through those
 * references later. Buttons are bound to methods of the controller or the model, whichever also
 * holds the reference to the popup's root. buildShellPopups runs the builders in drawing order.
 */
#include <string>

#include "data/localization_data.hpp"
#include "engine/ui/rect_transform.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_widgets.hpp"
#include "status/engine_status.hpp"
#include "status/skill_tiers.hpp"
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

// Builds one popup's parts into the model's fields.
struct Shell {
    // A Shell only borrows these and lives no longer than the builder that made it. It is filled
    // by position in shell and buildEnhancePanel, so the order of the members matters there.
    Scene& scene;
    EngineStatus& status;
    GameObject& panel;

    // The field is required here: it is written without a test, unlike in text. The object is
    // called "Title" in each popup, so a second bold label in the same panel is better made with
    // label and a name of its own.
    void title(Vec2 at, Vec2 size, TextField field, float fontSize = 32) {
        status.*field = ref(label(scene, "Title", panel, at, size, "", fontSize, kInk, true));
    }
    // Without a field the label is still created, but the model keeps no reference through which
    // to change it.
    void text(const char* name, Vec2 at, Vec2 size, float fontSize, TextField field = nullptr) {
        engine::Text& t = label(scene, name, panel, at, size, "", fontSize, kInk, false);
        if (field) status.*field = ref(t);
    }
    // Stores the caption, not the button, since the caption is what gets its text later. The
    // button itself is returned so that the caller can bind its handler and, where the look
    // changes, keep its image.
    engine::Button& action(const char* name, Vec2 at, const char* picture, TextField field,
                           Vec2 size = {220, 80}) {
        engine::Button& b = button(scene, name, panel, at, size, picture, "", 32);
        status.*field = ref(caption(b));
        return b;
    }
    // A square slot that starts with the empty frame. Touches are left as they are: the soul and
    // enhancement boxes keep them, while purely decorative frames switch them off at the call.
    engine::Image& frame(const std::string& name, Vec2 at, float size) {
        return image(scene, name, panel, at, {size, size}, status_pictures::kFrameEmpty);
    }
};

// The popup's root is stored in the reference passed as root, which its owner needs to show and
// hide the popup; the Shell itself only works on the panel inside it.
Shell shell(Scene& scene, GameObject& canvas, EngineStatus& status, const char* name, Vec2 size,
            engine::ObjectRef& root) {
    return {scene, status, popupPanel(scene, canvas, name, {0, 0}, size, root)};
}

void buildResetPopups(Scene& scene, GameObject& canvas, EngineStatus& status,
                      TouchControllerMenuStatus& tm) {
    // The offer and the success notice are two popups with separate roots in the controller, so
    // the notice can be shown after the offer has closed.
    Shell offer =
        shell(scene, canvas, status, "PopupResetStatPoint", {600, 640}, tm.popupUpResetStatPoint);
    offer.title({0, 240}, {520, 56}, &EngineStatus::textPopupTitleResetStat);
    // Made with label because text gives no bold letters and title would name the object "Title" a
    // second time.
    status.textPopupTotalskillPoint =
        ref(label(scene, "TotalSkillPoint", offer.panel, {0, 160}, {300, 80}, "", 60, kInk, true));
    offer.text("Desc", {0, 60}, {520, 90}, 24, &EngineStatus::textPopupResetStatDesc);
    offer.text("CostLabel", {-60, -40}, {200, 44}, 28, &EngineStatus::textPopupCostResetStat);
    // The price is a constant, so the label is written once, here, and no field of the model
    // refers to it. The word for gem is the one getText returns during the build.
    label(scene, "Cost", offer.panel, {90, -40}, {200, 44},
          std::to_string(skill_tiers::kResetGems) + " " + LocalizationData::getText("gem"), 30,
          kInk, true);
    // The button starts in the disabled look, but that is only a picture: the handler is bound all
    // the same, so a grey button does not by itself stop resetStatProceed from being called.
    engine::Button& proceed =
        offer.action("buttonResetProcced", {-130, -200}, status_pictures::kButtonDisabled,
                     &EngineStatus::textPopupResetStatButtonReset);
    proceed.bind(ref(tm), &TouchControllerMenuStatus::resetStatProceed);
    // Keeps the button's own image so the model can swap the disabled look for an enabled one. The
    // result of getComponent is used unchecked, which relies on button giving its object an Image.
    status.buttonResetProcced = ref(*proceed.gameObject().getComponent<engine::Image>());
    offer
        .action("BackButton", {130, -200}, menu_art::kButtonGrey,
                &EngineStatus::textPopupResetStatButtonBack)
        .bind(ref(tm), &TouchControllerMenuStatus::closePopUpSetResetStatPoint);

    Shell notice = shell(scene, canvas, status, "PopupResetStatSuccess", {560, 460},
                         tm.popupUpResetStatSuccess);
    notice.title({0, 150}, {500, 56}, &EngineStatus::textResetSuccessTitle);
    notice.text("Desc", {0, 30}, {480, 120}, 26, &EngineStatus::textResetSuccessDesc);
    notice
        .action("OKButton", {0, -140}, menu_art::kButtonGreen,
                &EngineStatus::textResetSuccessButton)
        .bind(ref(tm), &TouchControllerMenuStatus::closePopUpSetResetSuccess);
}

// A popup of its own over the build popup: the back key that hides the build popup leaves it
// shown until its OK.
void buildSkillSuccess(Scene& scene, GameObject& canvas, EngineStatus& status) {
    // The root goes to the model rather than the controller, as the OK button below closes the
    // popup through a method of the model.
    Shell learned =
        shell(scene, canvas, status, "PopupSkillSuccess", {560, 560}, status.popupUpSkillSuccess);
    // Has to run before skillLearnedTitle is set below: this call fills textPopupLearnNewSkill,
    // and the line below copies the reference it stored.
    learned.title({0, 200}, {500, 56}, &EngineStatus::textPopupLearnNewSkill);
    engine::Image& well = learned.frame("SkillWell", {0, 60}, 150);
    well.setRaycastTarget(false);
    // A child of the well, so its position is measured from the well's centre; 124 inside 150
    // leaves a rim of 13 on each side.
    engine::Image& icon = image(scene, "skillLearnedImage", well.gameObject(), {0, 0}, {124, 124},
                                status_pictures::kBlank);
    icon.setRaycastTarget(false);
    status.skillLearnedImage = ref(icon);
    // The fixed caption is the title a learn rewrites, so the notice has one title.
    status.skillLearnedTitle = status.textPopupLearnNewSkill;
    learned.text("skillLearnedText", {0, -80}, {480, 50}, 30, &EngineStatus::skillLearnedText);
    learned
        .action("OKButton", {0, -200}, menu_art::kButtonGreen,
                &EngineStatus::textButtonOKLearnSkill)
        .bind(ref(status), &EngineStatus::closePopupSuccessLearnSkill);
}

// The item in its grade frame with its type in the corner, its name and stat lines, its set's
// picture and bonus in a well, the price a sale earns, and the four buttons.
void buildItemInfo(Scene& scene, GameObject& canvas, EngineStatus& status,
                   TouchControllerMenuStatus& tm) {
    // As with the skill notice, the model holds this root, and the Back button closes the popup
    // through the model, while the three actions go to the controller.
    Shell info = shell(scene, canvas, status, "PopupInfo", {620, 780}, status.popupInfo);
    info.text("newInfoItemName", {0, 330}, {560, 56}, 34, &EngineStatus::newInfoItemName);
    // Goes through the reference that the call above has just stored, so the two lines cannot
    // change places.
    status.newInfoItemName->setBold(true);
    engine::Image& frame = info.frame("newInfoGrade", {-150, 180}, 190);
    frame.setRaycastTarget(false);
    status.newInfoGrade = ref(frame);
    engine::Image& item = image(scene, "newInfoItem", frame.gameObject(), {0, 6}, {140, 140},
                                status_pictures::kBlank);
    item.setRaycastTarget(false);
    status.newInfoItem = ref(item);
    // Centred 78 left of and 78 above the frame's centre with a half size of 29, it reaches 107
    // out where the frame ends at 95, so the badge overhangs the corner by 12.
    engine::Image& type = image(scene, "previewSelectedType", frame.gameObject(), {-78, 78},
                                {58, 58}, status_pictures::kBlank);
    type.setRaycastTarget(false);
    status.previewSelectedType = ref(type);
    status.newInfoItemStat =
        ref(statLines(scene, "newInfoItemStat", info.panel, {120, 180}, {260, 180}, 32, 0));

    // The set picture and its text are children of this well. The picture covers x from -265 to
    // -115 and the text from -95 to 255, which leaves 20 between them and keeps both inside the
    // well's 560.
    engine::Image& well =
        image(scene, "SetWell", info.panel, {0, -20}, {560, 180}, status_pictures::kCard, true);
    well.setRaycastTarget(false);
    engine::Image& set = image(scene, "previewSelectedArmorSet", well.gameObject(), {-190, 0},
                               {150, 150}, status_pictures::kBlank);
    set.setRaycastTarget(false);
    status.previewSelectedArmorSet = ref(set);
    status.newInfoItemSetStat =
        ref(label(scene, "newInfoItemSetStat", well.gameObject(), {80, 0}, {350, 150}, "", 26, kInk,
                  false, engine::TextAlign::MiddleLeft));

    info.text("sellPriceText", {0, -148}, {540, 44}, 30, &EngineStatus::sellPriceText);
    // One row of the button table. The look is the model field that keeps the button's image, and
    // it may be null when the model needs no access to it.
    struct Action {
        const char* name;
        float x;
        const char* picture;
        TextField caption;
        EngineStatus::ImageRef EngineStatus::*look;
        void (TouchControllerMenuStatus::*handler)();
    };
    const Action actions[] = {
        {"SellButton", -195, status_pictures::kButtonEnabled, &EngineStatus::textButtonInfoSell,
         &EngineStatus::newButtonSell, &TouchControllerMenuStatus::openPopupSellItem},
        {"EquipButton", 0, status_pictures::kButtonEnabled, &EngineStatus::textButtonInfoEquip,
         &EngineStatus::newButtonEquip, &TouchControllerMenuStatus::equipItem},
        {"EnhanceButton", 195, menu_art::kButtonBlue, &EngineStatus::textButtonInfoEnhance, nullptr,
         &TouchControllerMenuStatus::newOpenEnhance},
    };
    // Buttons 180 wide with centres 195 apart leave gaps of 15, and the row runs from -285 to 285
    // inside a panel 620 wide.
    for (const Action& a : actions) {
        engine::Button& b = info.action(a.name, {a.x, -235}, a.picture, a.caption, {180, 76});
        // The test is needed because the Enhance row has no look, and writing through a null
        // pointer to member is undefined behaviour.
        if (a.look) status.*a.look = ref(*b.gameObject().getComponent<engine::Image>());
        if (a.handler) b.bind(ref(tm), a.handler);
    }
    // A second name for the same image, so a change through either field shows on the one Sell
    // button. It has to follow the loop, which fills newButtonSell.
    status.buttonSell = status.newButtonSell;
    info.action("BackButton", {0, -330}, menu_art::kButtonGrey, &EngineStatus::textButtonInfoBack)
        .bind(ref(status), &EngineStatus::popupInfoWithIDClosed);
}

void buildSoulChoice(Scene& scene, GameObject& canvas, EngineStatus& status,
                     TouchControllerMenuStatus& tm) {
    Shell choice =
        shell(scene, canvas, status, "PopupChoiceSoul", {620, 620}, tm.popupUpChoiceSoul);
    choice.title({0, 240}, {540, 56}, &EngineStatus::textTitleReplaceSoul, 28);
    // All that differs between the two soul choices: the side of the panel, the model fields to
    // fill and the method that a tap calls.
    struct Entry {
        int soul;
        float x;
        EngineStatus::ImageRef EngineStatus::*box;
        EngineStatus::ImageRef EngineStatus::*item;
        TextField plus;
        TextField stats;
        void (TouchControllerMenuStatus::*choose)();
    };
    const Entry entries[] = {
        {1, -140, &EngineStatus::equipedChoseBoxSoul1, &EngineStatus::equipedChoseItemSoul1,
         &EngineStatus::plusStatChoseSoul1, &EngineStatus::equipedChoseStatSoul1,
         &TouchControllerMenuStatus::chooseEquipedSoul1},
        {2, 140, &EngineStatus::equipedChoseBoxSoul2, &EngineStatus::equipedChoseItemSoul2,
         &EngineStatus::plusStatChoseSoul2, &EngineStatus::equipedChoseStatSoul2,
         &TouchControllerMenuStatus::chooseEquipedSoul2},
    };
    for (const Entry& e : entries) {
        std::string n = std::to_string(e.soul);
        engine::Image& box = choice.frame("equipedChoseBoxSoul" + n, {e.x, 90}, 150);
        // The whole frame acts as the button, so it keeps taking touches, and the item picture on
        // top gives them up below; otherwise a tap on the picture would not land on the frame.
        box.gameObject().addComponent<engine::Button>().bind(ref(tm), e.choose);
        engine::Image& item = image(scene, "equipedChoseItemSoul" + n, box.gameObject(), {0, 4},
                                    {110, 110}, status_pictures::kBlank);
        item.setRaycastTarget(false);
        status.*e.box = ref(box);
        status.*e.item = ref(item);
        status.*e.plus = ref(label(scene, "plusStatChoseSoul" + n, box.gameObject(), {40, -50},
                                   {70, 36}, "", 26, engine::kWhite, true));
        // The stat text hangs on the panel, not on the box, because at 240 it is wider than the
        // 150 frame. With centres at -140 and 140 the two texts span -260 to -20 and 20 to 260, so
        // they do not meet.
        status.*e.stats = ref(label(scene, "equipedChoseStatSoul" + n, choice.panel, {e.x, -70},
                                    {240, 130}, "", 24, kInk, true));
    }
    choice
        .action("BackButton", {0, -230}, menu_art::kButtonGrey,
                &EngineStatus::textButtonBackReplaceSoul)
        .bind(ref(tm), &TouchControllerMenuStatus::closePopupChoiceSoul);
}

void buildConfirmations(Scene& scene, GameObject& canvas, EngineStatus& status,
                        TouchControllerMenuStatus& tm) {
    // Both confirmations have the same form: OK on the left carries out the action, Back on the
    // right returns, and the controller holds the roots and handles all four buttons.
    Shell sell = shell(scene, canvas, status, "PopupConfirmationSell", {580, 420},
                       tm.popupUpConfirmationSell);
    sell.title({0, 90}, {500, 110}, &EngineStatus::textTitleSell, 30);
    sell.action("OKButton", {-120, -110}, menu_art::kButtonGreen,
                &EngineStatus::textButtonOKSellConfirm)
        .bind(ref(tm), &TouchControllerMenuStatus::popupConfirmSellOK);
    sell.action("BackButton", {120, -110}, menu_art::kButtonGrey,
                &EngineStatus::textButtonBackSellConfirm)
        .bind(ref(tm), &TouchControllerMenuStatus::closePopupSellItem);

    Shell enhance = shell(scene, canvas, status, "PopupConfirmationEnhance", {580, 460},
                          tm.popupUpConfirmationEnhance);
    enhance.title({0, 110}, {500, 110}, &EngineStatus::textTitleEnhance, 30);
    // Only the enhancement asks with its cost on a line of its own; the sale has just its title,
    // so all it has to say must go there.
    enhance.text("enhanceCostConfirmationText", {0, 10}, {500, 44}, 28,
                 &EngineStatus::enhanceCostConfirmationText);
    enhance
        .action("OKButton", {-120, -130}, menu_art::kButtonGreen,
                &EngineStatus::textButtonOKEnhanceConfirm)
        .bind(ref(tm), &TouchControllerMenuStatus::popupConfirmEnhanceOK);
    enhance
        .action("BackButton", {120, -130}, menu_art::kButtonGrey,
                &EngineStatus::textButtonBackEnhanceConfirm)
        .bind(ref(tm), &TouchControllerMenuStatus::popupConfirmEnhanceBack);
}

// The enhancement panel sits over the upper screen and leaves the grid and the navigation bar
// free, so it has no blocker.
void buildEnhancePanel(Scene& scene, GameObject& canvas, EngineStatus& status,
                       TouchControllerMenuStatus& tm) {
    // Made with layer instead of popupPanel, which would add the blocker. What popupPanel does
    // besides that, hiding the root and handing out its reference, is therefore done by hand at
    // the end.
    GameObject& popup = layer(scene, "NewEnhancePopup", canvas);
    engine::Image& p = image(scene, "Panel", popup, {0, 235}, {700, 590}, menu_art::kPanel, true);
    // Wraps the hand-made panel so that the same helpers work on it as on the other popups.
    Shell panel{scene, status, p.gameObject()};
    panel.title({0, 250}, {560, 56}, &EngineStatus::textTitleEnhanceProcess);
    using ImageField = EngineStatus::ImageRef EngineStatus::*;
    // One of the three boxes. closeSign and remove belong together: both are null for the base and
    // both set for the copies, and the loop tests closeSign alone before it uses remove.
    struct Box {
        ImageField frame;
        ImageField item;
        TextField plus;
        ImageField closeSign;  // none for the base
        void (TouchControllerMenuStatus::*remove)();
    };
    const Box boxes[] = {
        {&EngineStatus::enhanceBox1, &EngineStatus::enhanceItem1, &EngineStatus::plusStatEnhance1,
         nullptr, nullptr},
        {&EngineStatus::enhanceBox2, &EngineStatus::enhanceItem2, &EngineStatus::plusStatEnhance2,
         &EngineStatus::closeSignItem2, &TouchControllerMenuStatus::removeEnhanceSelected2},
        {&EngineStatus::enhanceBox3, &EngineStatus::enhanceItem3, &EngineStatus::plusStatEnhance3,
         &EngineStatus::closeSignItem3, &TouchControllerMenuStatus::removeEnhanceSelected3},
    };
    // Counts from 1 so that the object names match the model's fields, enhanceBox1 to enhanceBox3,
    // and hence the table is read at i - 1.
    for (int i = 1; i <= 3; ++i) {
        const Box& b = boxes[i - 1];
        std::string n = std::to_string(i);
        // Gives centres at -200, 0 and 200. Boxes 150 wide leave gaps of 50 between them, and the
        // plus label at -100, itself 50 wide, fills the first gap exactly, so a new spacing has to
        // move it too.
        float x = -200 + 200 * static_cast<float>(i - 1);
        engine::Image& box = panel.frame("enhanceBox" + n, {x, 135}, 150);
        status.*b.frame = ref(box);
        engine::Image& item = image(scene, "enhanceItem" + n, box.gameObject(), {0, 4}, {110, 110},
                                    status_pictures::kBlank);
        item.setRaycastTarget(false);
        status.*b.item = ref(item);
        status.*b.plus = ref(label(scene, "plusStatEnhance" + n, box.gameObject(), {40, -50},
                                   {70, 36}, "", 28, engine::kWhite, true));
        // Only the two copies get a remove sign. It starts blank, but its button is there from the
        // start, and it sits on the box's upper right corner, reaching 88 where the box ends at
        // 75.
        if (b.closeSign) {
            engine::Image& sign = image(scene, "closeSignItem" + n, box.gameObject(), {62, 62},
                                        {52, 52}, status_pictures::kBlank);
            sign.gameObject().addComponent<engine::Button>().bind(ref(tm), b.remove);
            status.*b.closeSign = ref(sign);
        }
    }
    // The base takes the two copies: a plus between the base and the first copy's box.
    label(scene, "Plus", panel.panel, {-100, 135}, {50, 50}, "+", 48, kInk, true);
    panel.text("AddedStatLabel", {-170, -15}, {220, 40}, 26, &EngineStatus::textEnhanceAddedStat);
    status.enhanceEffect =
        ref(statLines(scene, "enhanceEffect", panel.panel, {110, -15}, {300, 100}, 24, 0));
    panel.text("CostLabel", {-170, -120}, {220, 40}, 26, &EngineStatus::textEnhanceCost);
    panel.text("enhanceCostText", {40, -120}, {220, 44}, 30, &EngineStatus::enhanceCostText);
    status.enhanceCostText->setBold(true);
    // Like the reset button, it begins in the disabled look with its handler already bound, and
    // its image is kept below so that the look can change.
    engine::Button& enhanceButton =
        panel.action("buttonEnhance", {-130, -215}, status_pictures::kButtonDisabled,
                     &EngineStatus::textButtonEnhanceProcced);
    enhanceButton.bind(ref(tm), &TouchControllerMenuStatus::enhanceExecuteCheck);
    status.buttonEnhance = ref(*enhanceButton.gameObject().getComponent<engine::Image>());
    panel
        .action("BackButton", {130, -215}, menu_art::kButtonGrey,
                &EngineStatus::textButtonEnhanceBack)
        .bind(ref(tm), &TouchControllerMenuStatus::newCloseEnhance);
    // Hidden once the content is complete; the reference given to the controller below is how the
    // panel is shown later.
    popup.setActive(false);
    tm.newEnhancePopup = popup.ref();
}

}  // namespace

// Later popups lie over earlier ones, so the order matters. The enhancement panel comes first,
// beneath all the others. The confirmations follow the item info and the enhancement panel, from
// which a sale or an enhancement starts, or else their questions would be hidden behind them.
void buildShellPopups(Scene& scene, GameObject& canvas, EngineStatus& status,
                      TouchControllerMenuStatus& tm) {
    buildEnhancePanel(scene, canvas, status, tm);
    buildItemInfo(scene, canvas, status, tm);
    buildSoulChoice(scene, canvas, status, tm);
    buildSetView(scene, canvas, status, tm);
    buildConfirmations(scene, canvas, status, tm);
    buildResetPopups(scene, canvas, status, tm);
    buildSkillSuccess(scene, canvas, status);
}

}  // namespace status_scene_parts
