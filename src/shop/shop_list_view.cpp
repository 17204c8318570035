/*
 * Builds the shop's main screen: a title, a scrolling list and the hub bar. The list holds two
 * chest cards, a footnote, a button for the drawing chances and the gem exchanges, placed from the
 * top down by fixed heights. Buttons are bound to the touch controller, while the price captions,
 * video icons and timers are handed to the shop and the free draw timers as references. Those
 * references have to be set here, because the texts are created empty.
 */
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_layout.hpp"
#include "menu/menu_widgets.hpp"
#include "shop/chest_free_draw.hpp"
#include "shop/engine_shop.hpp"
#include "shop/hub_bar.hpp"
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

constexpr float kListTop = 440;
constexpr float kListBottom = -480;
constexpr float kCardHeight = 400;
// Set by hand and not measured from the children. The last exchange row ends at -840 and the
// content at -940, so another row of 250 would need a taller content.
constexpr float kContentHeight = 1880;

// Refers to objects that belong to the scene, so that the caller can connect them after the card
// is built.
struct Card {
    GameObject& panel;
    engine::Button& open;
    engine::Text& timer;
    GameObject& videoIcon;
};

Card chestCard(Scene& scene, GameObject& content, const char* name, float y, const char* title,
               const char* chestPicture, const char* currency, const char* blurb) {
    // The panel is 24 lower than its slot, which leaves the space between two cards.
    GameObject& panel =
        image(scene, name, content, {0, y}, {640, kCardHeight - 24}, shop_pictures::kShelf, true)
            .gameObject();
    label(scene, "Title", panel, {0, 150}, {560, 56}, title, 40, kWarm, true);
    image(scene, "Chest", panel, {-150, -10}, {260, 228}, chestPicture).setRaycastTarget(false);
    label(scene, "Blurb", panel, {150, 60}, {300, 90}, blurb, 22, kWarm);
    engine::Text& timer = label(scene, "Timer", panel, {150, -10}, {300, 44}, "", 26,
                                engine::Color{255, 255, 255}, true);
    // The caption starts empty and is later reached through caption() for the price.
    engine::Button& open =
        button(scene, "OpenButton", panel, {150, -100}, {260, 88}, menu_art::kButtonGreen, "", 34);
    image(scene, "Currency", open.gameObject(), {-90, 0}, {48, 48}, currency)
        .setRaycastTarget(false);
    GameObject& video =
        image(scene, "VideoIcon", open.gameObject(), {120, 40}, {56, 56}, shop_pictures::kVideoIcon)
            .gameObject();
    return {panel, open, timer, video};
}

}  // namespace

void buildList(Scene& scene, GameObject& canvas, EngineShop& shop, ChestFreeDraw& timers,
               TouchControllerMenuShop& tm) {
    image(scene, "TitleRibbon", canvas, {0, 480}, {460, 96}, menu_art::kRibbon, true)
        .setRaycastTarget(false);
    label(scene, "Title", canvas, {0, 488}, {400, 56}, "Treasure Shop", 38, engine::kWhite, true);

    float viewHeight = kListTop - kListBottom;
    // The view is 440 + 480 = 920 high and centred at -20.
    GameObject& list = engine::createUiObject(
        scene, "List", canvas, {0, (kListTop + kListBottom) / 2}, {kCanvasWidth, viewHeight});
    auto& view = list.addComponent<engine::ScrollView>();
    view.setAxes(false, true);
    view.setMovement(engine::ScrollView::Movement::Elastic);
    GameObject& content =
        engine::createUiObject(scene, "Content", list, {0, 0}, {kCanvasWidth, kContentHeight});
    auto* rt = content.getComponent<engine::RectTransform>();
    // The content's top rests on the view's top while its position is 0.
    rt->setPivot({0.5f, 1.0f - viewHeight / 2 / kContentHeight});
    rt->setAnchoredPosition({0, 0});
    view.setContent(*rt);
    tm.posContent = content.ref();

    // Children are placed from the content's centre, so its top edge is at 940. The cards are
    // centred at 740 and 340 and their slots end at 140.
    float top = kContentHeight / 2;
    Card gold = chestCard(scene, content, "GoldChest", top - kCardHeight / 2, "Gold Chest",
                          shop_pictures::kGoldChest, shop_pictures::kIconGold,
                          "Sturdy gear for every hero.\nFree once a day!");
    gold.open.bind(ref(tm), &TouchControllerMenuShop::clickOpenGoldenChest);
    Card gem = chestCard(scene, content, "GemChest", top - kCardHeight * 1.5f, "Gem Chest",
                         shop_pictures::kGemChest, shop_pictures::kIconGem,
                         "Rare and legendary treasure.\nFree once a week!");
    gem.open.bind(ref(tm), &TouchControllerMenuShop::clickOpenGemChest);
    buildChestHint(scene, gem.panel, tm);
    // Only the gem card has a ticket text. It sits under the chest picture, which ends at -124,
    // and above the panel's lower edge at -188.
    shop.GemChestTicketText =
        ref(label(scene, "TicketText", gem.panel, {-150, -150}, {240, 40}, "", 26, kWarm, true));

    shop.textOpenGoldChestPrice = ref(caption(gold.open));
    shop.textOpenGemChestPrice = ref(caption(gem.open));
    // The shop receives the icon's object and not its image, so it can switch the whole icon on
    // and off.
    shop.iconAdsFreeGoldChest = gold.videoIcon.ref();
    shop.iconAdsFreeGemChest = gem.videoIcon.ref();
    timers.textGoldDrawTimer = ref(gold.timer);
    timers.textGemDrawTimer = ref(gem.timer);

    float y = top - kCardHeight * 2;
    label(scene, "Footnote", content, {0, y - 30}, {600, 40},
          "Every item drawn goes straight to your bag.", 24, kWarm);
    // With y at 140 the button spans from 82 down to -2, which leaves 18 before the exchanges
    // begin at -20.
    button(scene, "ChancesButton", content, {0, y - 100}, {420, 84}, menu_art::kButtonPurple,
           "What's inside?", 32)
        .bind(ref(tm), &TouchControllerMenuShop::openPopupListItemReceivedChance);
    buildExchanges(scene, content, y - 160, tm);
    hub_bar::build(scene, canvas, tm, engine::Color{30, 18, 22, 220}, hub_bar::Here::shop);
}

}  // namespace shop_scene_parts
