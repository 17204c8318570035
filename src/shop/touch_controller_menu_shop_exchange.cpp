/*
 * Trades gems for energy or gold in two steps. A buy button passes an exchange name to
 * buyResource, which finds its row, checks the player's gems and opens either the not-enough popup
 * or the confirmation. The chosen name waits in confirmBuy until proccessBuyResourceConfirm looks
 * the row up again and writes the trade to the save.
 */
#include <array>
#include <string>

#include "data/load_game_info.hpp"
#include "data/save_system.hpp"
#include "menu/popup_shown.hpp"
#include "shop/touch_controller_menu_shop.hpp"

namespace {

// The six exchanges of gems for energy or gold. A player needs more gems than the price.
struct Exchange {
    const char* name;
    int gems;
    int energy;
    int gold;
    const char* shownAmount;
};

constexpr std::array<Exchange, 6> kExchanges{{
    {"energy20", 100, 20, 0, "20"},
    {"energy50", 200, 50, 0, "50"},
    {"energy200", 500, 200, 0, "200"},
    {"gold20000", 100, 0, 20000, "20.000"},
    {"gold50000", 200, 0, 50000, "50.000"},
    {"gold150000", 500, 0, 150000, "150.000"},
}};

// Points into the constant table, so the result stays valid for the whole run; null means no row
// has that name.
const Exchange* findExchange(const std::string& name) {
    for (const Exchange& e : kExchanges) {
        if (name == e.name) return &e;
    }
    return nullptr;
}

}  // namespace

void TouchControllerMenuShop::buyResource(const char* name) {
    if (!isTapNotScroll()) return;
    audioClick->play();
    // Dereferenced without a check, so a name passed in must match a table row exactly, as those
    // of the six buy methods below do.
    const Exchange& exchange = *findExchange(name);
    // With a price of 100, a player holding 100 gems is refused and one holding 101 goes on.
    if (SaveSystem::LoadPlayer().gem <= exchange.gems) {
        showInsufficient(true);
        textInsufficientGemValue->setText(std::to_string(exchange.gems));
        return;
    }
    confirmBuy = exchange.name;
    setPopupShown(*popupConfirmationBuy, true);
    // Gold rows carry 0 energy, so this one test picks both the panel and the text to fill.
    const bool energy = exchange.energy > 0;
    setPopupShown(*confirmationBuyEnergy, energy);
    setPopupShown(*confirmationBuyGold, !energy);
    (energy ? textBuyConfirmEnergy : textBuyConfirmGold)->setText(exchange.shownAmount);
    popup = "popupConfirmationBuy";
}

void TouchControllerMenuShop::buyEnergySmall() {
    buyResource("energy20");
}

void TouchControllerMenuShop::buyEnergyMedium() {
    buyResource("energy50");
}

void TouchControllerMenuShop::buyEnergyLarge() {
    buyResource("energy200");
}

void TouchControllerMenuShop::buyGoldSmall() {
    buyResource("gold20000");
}

void TouchControllerMenuShop::buyGoldMedium() {
    buyResource("gold50000");
}

void TouchControllerMenuShop::buyGoldLarge() {
    buyResource("gold150000");
}

void TouchControllerMenuShop::proccessBuyResourceConfirm() {
    // For gold20000 this adds 20000 gold, takes 100 gems and adds 0 energy. A name without a row
    // changes nothing in the save, but the popup still closes.
    if (const Exchange* e = findExchange(confirmBuy)) {
        // A failed save ends the handler here, with the confirmation still open.
        SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, e->gold, -e->gems, e->energy, 0, false,
                                        false);
    }
    setPopupShown(*popupConfirmationBuy, false);
    popup = "no";
    if (loadGameInfo) loadGameInfo->loadGameInfoData();
    audioGetItem->play();
}

void TouchControllerMenuShop::closePopupConfirmationBuy() {
    audioClick->play();
    setPopupShown(*popupConfirmationBuy, false);
    popup = "no";
}
