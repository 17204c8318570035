/*
 * Builds the shop's part of the tutorial, all of it hidden: a hint on the gem chest's card, a
 * dialog and a hint to the status screen. The references to popups, texts and animators go into
 * TouchControllerMenuShop, which shows the dialog at tutorial step 2 and the status hint at step
 * 3. The hint on the card is built apart from the other two because it hangs on the card, not on
 * the canvas, and so moves with it.
 */
#include "engine/core/game_object.hpp"
#include "engine/render/animator.hpp"
#include "menu/bobbing.hpp"
#include "menu/dialog_figure.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_layout.hpp"
#include "menu/menu_widgets.hpp"
#include "shop/shop_goods_pictures.hpp"
#include "shop/shop_scene_parts.hpp"
#include "shop/shop_view_kit.hpp"
#include "shop/touch_controller_menu_shop.hpp"

namespace shop_scene_parts {

using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using namespace menu_widgets;

namespace {

// A glove pointing at something, bobbing towards it; its picture points up unturned.
void pointer(Scene& scene, GameObject& parent, Vec2 at, float degrees) {
    engine::Image& glove = image(scene, "Pointer", parent, at, {100, 100}, menu_art::kPointer);
    glove.setRaycastTarget(false);
    glove.transform().setLocalRotation(degrees);
    auto& bob = glove.gameObject().addComponent<Bobbing>();
    // Only an angle of exactly 0 bobs upwards and every other one downwards, so this suits the two
    // angles passed here, 0 and 180; a sideways glove would need its own direction.
    bob.direction = degrees == 0 ? Vec2{0, 1} : Vec2{0, -1};
}

// Returns the empty text, not the box, for the caller to keep and fill. The text has 20 free on
// each side and 12 above and below: a box of 600 by 170 holds 560 by 146.
engine::Text& bubble(Scene& scene, GameObject& parent, Vec2 at, Vec2 size, float fontSize) {
    engine::Image& box = image(scene, "Bubble", parent, at, size, shop_pictures::kSpeechBox, true);
    box.setRaycastTarget(false);
    return label(scene, "Text", box.gameObject(), {0, 0}, {size.x - 40, size.y - 24}, "", fontSize,
                 menu_art::kInk, true);
}

void buildDialog(Scene& scene, GameObject& canvas, TouchControllerMenuShop& tm) {
    // The cover holds the dialog, so the dialog always draws over it; the cover takes every
    // touch, so only the dialog's button moves it on.
    GameObject& cover =
        hiddenLayer(scene, canvas, "PopupTutorialDialogCover", tm.popupTutorialDialogCover);
    fill(scene, "Blocker", cover, {0, 0}, kFull, {10, 6, 20, 120});
    // Hidden on its own as well as through its cover, so both must be shown before the dialog can
    // be seen, as the controller's onStart does.
    GameObject& dialog = hiddenLayer(scene, cover, "PopupTutorialDialog", tm.popupTutorialDialog);
    tm.char2Animator = dialogFigure(scene, dialog, "Fairy", {200, -120}, {250, 314},
                                    menu_art::kFairy, {140, 0}, 0.6f);
    tm.item1Animator = dialogFigure(scene, dialog, "GemGift", {-40, -40}, {300, 262},
                                    shop_pictures::kGemGift, {0, -80}, 0.6f);

    engine::Image& box =
        image(scene, "Box", dialog, {0, -400}, {680, 280}, shop_pictures::kSpeechBox, true);
    // A touch on the box passes through to the blocker beneath, which takes it without effect.
    box.setRaycastTarget(false);
    GameObject& b = box.gameObject();
    image(scene, "NamePlate", b, {-200, 138}, {240, 70}, menu_art::kRibbon, true)
        .setRaycastTarget(false);
    // Like the button's caption below, this is written in the controller's onCreate, so both
    // references must be set before that runs.
    tm.dialogName =
        ref(label(scene, "Name", b, {-200, 146}, {200, 50}, "", 32, engine::kWhite, true));
    engine::Text& desc = label(scene, "Desc", b, {-10, 10}, {600, 170}, "", 32, menu_art::kInk,
                               false, engine::TextAlign::UpperLeft);
    desc.setLineSpacing(1.2f);
    tm.dialogDesc = ref(desc);
    engine::Button& next =
        button(scene, "DialogButton", b, {230, -100}, {170, 70}, menu_art::kButtonGreen, "", 30);
    next.bind(ref(tm), &TouchControllerMenuShop::buttonDialogClick);
    tm.textButtonDialog = ref(caption(next));
}

void buildStatusHint(Scene& scene, GameObject& canvas, TouchControllerMenuShop& tm) {
    GameObject& hint =
        hiddenLayer(scene, canvas, "PopupTutorialGoToStatus", tm.popupTutorialGoToStatus);
    // No blocker is added here, unlike in the dialog, so this hint does not itself close off the
    // shop.
    tm.texTutorClickStatus = ref(bubble(scene, hint, {0, -300}, {600, 170}, 32));
    button(scene, "ToStatusButton", hint, {0, -400}, {300, 80}, menu_art::kButtonGreen,
           "Go to Status", 32)
        .bind(ref(tm), &TouchControllerMenuShop::toStatus);
    // Over the navigation bar's status button.
    pointer(scene, hint, {-60, -490}, 180);
}

}  // namespace

void buildChestHint(Scene& scene, GameObject& gemCard, TouchControllerMenuShop& tm) {
    GameObject& hint = hiddenLayer(scene, gemCard, "PopupTutorialDraw", tm.popupTutorialDraw);
    tm.texTutorClickChest = ref(bubble(scene, hint, {-150, 130}, {330, 110}, 26));
    // Under the chest's open button, pointing up at it.
    pointer(scene, hint, {150, -200}, 0);
}

void buildTutorial(Scene& scene, GameObject& canvas, TouchControllerMenuShop& tm) {
    // The hint comes first so that the dialog and its cover draw over it.
    buildStatusHint(scene, canvas, tm);
    buildDialog(scene, canvas, tm);
}

}  // namespace shop_scene_parts
