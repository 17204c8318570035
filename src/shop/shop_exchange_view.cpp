/*
 * Builds the gem exchange section of the shop's list and the popup that asks to confirm an
 * exchange. The section turns a fixed table of offers into buttons, each bound straight to one
 * handler of the touch controller. The popup holds an energy part and a gold part, and leaves
 * references to them and to their amount texts in the same controller, so that it can fill and
 * switch them. No gems or goods change hands here; the code only creates objects and connects
 * them.
 */
#include <string>

#include "engine/core/game_object.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_layout.hpp"
#include "menu/menu_widgets.hpp"
#include "shop/shop_goods_pictures.hpp"
#include "shop/shop_pictures.hpp"
#include "shop/shop_scene_parts.hpp"
#include "shop/shop_view_kit.hpp"
#include "shop/touch_controller_menu_shop.hpp"

namespace shop_scene_parts {

using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using namespace menu_widgets;
using Handler = void (TouchControllerMenuShop::*)();

namespace {

constexpr float kCellHeight = 250;

// An exchange on the list: what it gives, pictured and named, and its price in gems.
struct Offer {
    const char* name;
    // Owns its text because goldPilePicture returns a temporary string, which a plain pointer
    // would outlive.
    std::string picture;
    const char* gives;
    const char* price;
    Handler buy;
};

void offerCell(Scene& scene, GameObject& parent, Vec2 at, const Offer& offer,
               TouchControllerMenuShop& tm) {
    // The cell is 20 lower than its row, which leaves the gap between rows. Its caption is empty
    // because the labels below carry the text.
    engine::Button& cell = button(scene, offer.name, parent, at, {300, kCellHeight - 20},
                                  shop_pictures::kShelf, "", 1);
    cell.bind(ref(tm), offer.buy);
    GameObject& c = cell.gameObject();
    // Taken out of touch handling so that a tap on the picture still counts for the cell beneath
    // it.
    image(scene, "Goods", c, {0, 40}, {128, 112}, offer.picture).setRaycastTarget(false);
    label(scene, "Gives", c, {0, -36}, {270, 40}, offer.gives, 28, kWarm, true);
    GameObject& tag =
        image(scene, "PriceTag", c, {0, -84}, {170, 52}, shop_pictures::kPriceTag, true)
            .gameObject();
    image(scene, "Gem", tag, {-50, 0}, {40, 40}, shop_pictures::kIconGem).setRaycastTarget(false);
    label(scene, "Price", tag, {18, 0}, {100, 40}, offer.price, 28, engine::kWhite, true);
}

// Leaves the amount empty and hands its text back through the last parameter. The amount is
// right-aligned in a box ending at -80 + 130 = 50 and the unit is left-aligned from 160 - 90 = 70,
// so the gap between them stays 20 however many digits are shown.
GameObject& confirmationPart(Scene& scene, GameObject& panel, const char* name,
                             const std::string& picture, const char* unit,
                             engine::Ref<engine::Text>& amount) {
    GameObject& part = layer(scene, name, panel);
    image(scene, "Goods", part, {0, 90}, {160, 140}, picture).setRaycastTarget(false);
    label(scene, "YouGet", part, {0, -10}, {500, 40}, "You will get", 28, menu_art::kInk);
    amount = ref(label(scene, "Amount", part, {-80, -66}, {260, 64}, "", 54, menu_art::kInk, true,
                       engine::TextAlign::MiddleRight));
    label(scene, "Unit", part, {160, -66}, {180, 50}, unit, 34, menu_art::kInk, true,
          engine::TextAlign::MiddleLeft);
    return part;
}

}  // namespace

void buildExchanges(Scene& scene, GameObject& content, float top, TouchControllerMenuShop& tm) {
    using TM = TouchControllerMenuShop;
    label(scene, "ExchangeTitle", content, {0, top - 40}, {600, 56}, "Gem Exchange", 38,
          engine::kWhite, true);
    GameObject& grid = layer(scene, "Exchanges", content);
    // The amounts and prices are display text only. A handler receives no arguments, so a number
    // changed here must also be changed where the handler takes its own.
    const Offer offers[] = {
        {"EnergySmall", shop_pictures::kEnergyBottle, "+20 Energy", "100", &TM::buyEnergySmall},
        {"GoldSmall", shop_pictures::goldPilePicture(1), "+20.000 Gold", "100", &TM::buyGoldSmall},
        {"EnergyMedium", shop_pictures::kEnergyBottle, "+50 Energy", "200", &TM::buyEnergyMedium},
        {"GoldMedium", shop_pictures::goldPilePicture(2), "+50.000 Gold", "200",
         &TM::buyGoldMedium},
        {"EnergyLarge", shop_pictures::kEnergyBottle, "+200 Energy", "500", &TM::buyEnergyLarge},
        {"GoldLarge", shop_pictures::goldPilePicture(3), "+150.000 Gold", "500", &TM::buyGoldLarge},
    };
    // Centre of the first row: 80 below the top for the title, then half a row. With a top of -20
    // the rows lie at -225, -475 and -725.
    float y = top - 80 - kCellHeight / 2;
    for (int i = 0; i < 6; ++i) {
        const float x = i % 2 == 0 ? -160.0f : 160.0f;
        offerCell(scene, grid, {x, y}, offers[i], tm);
        // Moves down only after the right-hand cell, so offers 0 and 1 share a row, then 2 and 3.
        if (i % 2 == 1) y -= kCellHeight;
    }
}

void buildConfirmation(Scene& scene, GameObject& canvas, TouchControllerMenuShop& tm) {
    GameObject& popup = modalPopup(scene, canvas, "PopupConfirmationBuy", tm.popupConfirmationBuy);
    GameObject& panel =
        image(scene, "Panel", popup, {0, 0}, {600, 580}, menu_art::kPanel, true).gameObject();
    image(scene, "TitleRibbon", panel, {0, 260}, {420, 90}, menu_art::kRibbon, true)
        .setRaycastTarget(false);
    label(scene, "Title", panel, {0, 268}, {380, 50}, "Exchange", 36, engine::kWhite, true);
    // Both parts draw on the same spot of the panel, so only one of them can be active at a time
    // for the text to be readable.
    tm.confirmationBuyEnergy =
        confirmationPart(scene, panel, "EnergyPart", shop_pictures::kEnergyBottle, "Energy",
                         tm.textBuyConfirmEnergy)
            .ref();
    tm.confirmationBuyGold =
        confirmationPart(scene, panel, "GoldPart", shop_pictures::goldPilePicture(3), "Gold",
                         tm.textBuyConfirmGold)
            .ref();
    button(scene, "ConfirmButton", panel, {120, -200}, {220, 84}, menu_art::kButtonGreen, "Confirm",
           32)
        .bind(ref(tm), &TouchControllerMenuShop::proccessBuyResourceConfirm);
    button(scene, "CancelButton", panel, {-120, -200}, {220, 84}, menu_art::kButtonGrey, "Cancel",
           32)
        .bind(ref(tm), &TouchControllerMenuShop::closePopupConfirmationBuy);
}

}  // namespace shop_scene_parts
