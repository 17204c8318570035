/*
 * Builds two popups of the shop: the reveal of a drawn item and the notice that gold or gems are
 * lacking. The reveal places a chest and a row of holders, each with its own animator, and stores
 * them in the shop, which can then open them one after another. The notice stores its two
 * alternative messages in the touch controller. Both popups are closed through handlers of that
 * controller, and the pictures and texts set here are only starting values.
 */
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/render/animator.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_layout.hpp"
#include "menu/menu_widgets.hpp"
#include "menu/show_motion.hpp"
#include "shop/engine_shop.hpp"
#include "shop/shop_pictures.hpp"
#include "shop/shop_scene_parts.hpp"
#include "shop/shop_view_kit.hpp"
#include "shop/touch_controller_menu_shop.hpp"

namespace shop_scene_parts {

using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using namespace menu_widgets;

namespace {

// A holder that carries one of the reveal's "isOpen" animators: opened, its pictures grow into
// place from `hiddenOffset` at `hiddenScale` and fade in; closed, they fade out.
engine::Ref<engine::Animator> animated(Scene& scene, GameObject& parent, const char* name,
                                       GameObject*& holder, Vec2 hiddenOffset = {0, 0},
                                       float hiddenScale = 0.6f) {
    holder = &layer(scene, name, parent);
    auto& motion = holder->addComponent<ShowMotion>();
    motion.parameter = "isOpen";
    motion.hiddenOffset = hiddenOffset;
    motion.hiddenScale = hiddenScale;
    // Asks for the hidden state whenever the holder is enabled, so that a reopened popup does not
    // begin with the previous item in place.
    motion.hiddenOnEnable = true;
    return holder->addComponent<engine::Animator>().refAs<engine::Animator>();
}

void buildReveal(Scene& scene, GameObject& canvas, EngineShop& shop, TouchControllerMenuShop& tm) {
    GameObject& popup = modalPopup(scene, canvas, "PopupOpenChest", tm.popupOpenChest);
    engine::Image& chest =
        image(scene, "Chest", popup, {0, -260}, {420, 368}, shop_pictures::kGoldChest);
    chest.setRaycastTarget(false);
    auto& chestAnimator = chest.gameObject().addComponent<engine::Animator>();
    // On the chest, isOpen selects the open gem chest and isOpenGold the open gold one, while on
    // the holders isOpen simply means shown. The last state has no condition and serves when
    // neither is set.
    chestAnimator.addState("openGem", {shop_pictures::kGemChestOpen}).whenTrue("isOpen");
    chestAnimator.addState("openGold", {shop_pictures::kGoldChestOpen}).whenTrue("isOpenGold");
    chestAnimator.addState("shut", {shop_pictures::kGoldChest});
    shop.animatorChestOpen = chestAnimator.refAs<engine::Animator>();

    // One pointer is reused for the holders in turn. Whatever belongs to a holder must be created
    // before the next call to animated, or it would land in the wrong one.
    GameObject* holder = nullptr;
    // The light swells out of the chest, and the item rises from it.
    shop.animatorChestLight = animated(scene, popup, "LightHolder", holder, {0, -300}, 0.1f);
    shop.itemLight = ref(
        image(scene, "ItemLight", *holder, {0, 130}, {460, 460}, shop_pictures::lightPicture("1")));
    shop.lightBlink =
        image(scene, "LightBlink", *holder, {0, 130}, {200, 200}, shop_pictures::kBlink)
            .gameObject()
            .ref();
    shop.lightSpread =
        image(scene, "LightSpread", *holder, {0, 130}, {520, 520}, shop_pictures::kSpread)
            .gameObject()
            .ref();
    // Both effects start switched off and are separate from the holder's own motion, so the shop
    // has to activate them itself.
    shop.lightBlink->setActive(false);
    shop.lightSpread->setActive(false);

    // Hidden lower than the light, by 390, so the item also starts within the chest's picture
    // before it rises to 130.
    shop.animatorChestItem = animated(scene, popup, "ItemHolder", holder, {0, -390}, 0.2f);
    shop.itemBackground = ref(image(scene, "ItemBackground", *holder, {0, 130}, {220, 220},
                                    shop_pictures::framePicture("1")));
    // A frame picture stands in only until the shop sets the drawn item's own picture through this
    // reference.
    shop.itemGetImage = ref(image(scene, "ItemGetImage", *holder, {0, 130}, {160, 160},
                                  shop_pictures::framePicture("1")));

    // The band, the name and the grade have separate animators, so they can appear one by one. The
    // band covers y from -100 to 20 and holds both texts, which are centred at -20 and -70.
    shop.animatorChestItemNamgeBG = animated(scene, popup, "NameBackground", holder, {0, 0}, 0.8f);
    image(scene, "NameBand", *holder, {0, -40}, {560, 120}, shop_pictures::kNameBand, true);
    shop.animatorChestItemName = animated(scene, popup, "NameHolder", holder, {0, -40});
    shop.textItemName =
        ref(label(scene, "ItemName", *holder, {0, -20}, {540, 50}, "", 36, engine::kWhite, true));
    shop.animatorChestItemGrade = animated(scene, popup, "GradeHolder", holder, {0, -40});
    shop.textItemGrade =
        ref(label(scene, "ItemGrade", *holder, {0, -70}, {540, 40}, "", 28, engine::kWhite, true));

    engine::Button& close = button(scene, "CloseButton", popup, {0, -500}, {280, 88},
                                   menu_art::kButtonGreen, "Collect", 34);
    close.bind(ref(tm), &TouchControllerMenuShop::closePopupOpenChest);
    // The button stays out of reach until the shop activates it through the reference below, so
    // the reveal cannot be cut short with it.
    close.gameObject().setActive(false);
    shop.buttonCloseOpen = close.gameObject().ref();
}

void buildInsufficient(Scene& scene, GameObject& canvas, TouchControllerMenuShop& tm) {
    GameObject& popup =
        modalPopup(scene, canvas, "PopupCostInsufficient", tm.popupCostInsufficient);
    GameObject& panel =
        image(scene, "Panel", popup, {0, 0}, {600, 520}, menu_art::kPanel, true).gameObject();
    image(scene, "TitleRibbon", panel, {0, 230}, {420, 90}, menu_art::kRibbon, true)
        .setRaycastTarget(false);
    label(scene, "Title", panel, {0, 238}, {380, 50}, "Not enough!", 36, engine::kWhite, true);

    // The gold and gem messages occupy the same area of the panel, so the controller gets each as
    // an object of its own and can show the one that applies.
    GameObject& goldLine = layer(scene, "GoldLine", panel);
    image(scene, "Coin", goldLine, {0, 90}, {96, 96}, shop_pictures::kIconGold);
    // The gold price is written into the sentence, so a change of price has to be made here too.
    // The gem message leaves its value empty instead, for the controller to fill in.
    label(scene, "Text", goldLine, {0, -10}, {520, 100},
          "The gold chest costs 10.000 gold.\nWin more battles and come back!", 26, menu_art::kInk);
    tm.textInsufficientGold = goldLine.ref();

    GameObject& gemLine = layer(scene, "GemLine", panel);
    image(scene, "Gem", gemLine, {0, 90}, {96, 96}, shop_pictures::kIconGem);
    label(scene, "Text", gemLine, {0, -10}, {520, 60}, "Not enough gems! The price is", 26,
          menu_art::kInk);
    tm.textInsufficientGemValue =
        ref(label(scene, "Value", gemLine, {0, -60}, {200, 50}, "", 40, menu_art::kInk, true));
    tm.textInsufficientGem = gemLine.ref();

    button(scene, "OKButton", panel, {0, -180}, {240, 84}, menu_art::kButtonGreen, "OK", 34)
        .bind(ref(tm), &TouchControllerMenuShop::closePopupInsufficient);
}

}  // namespace

// The reveal needs the shop as well as the controller, since the shop holds its animators and
// texts; the notice needs only the controller.
void buildPopups(Scene& scene, GameObject& canvas, EngineShop& shop, TouchControllerMenuShop& tm) {
    buildReveal(scene, canvas, shop, tm);
    buildInsufficient(scene, canvas, tm);
}

}  // namespace shop_scene_parts
