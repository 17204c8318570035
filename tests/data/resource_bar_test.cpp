/*
 * Checks the texts, the shop button and the pictures of the resource bar on the menu screen. The
 * tests change the saved player, open the menu and read the bar; the bar keeps what it loaded
 * until loadGameInfoData is called again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "data/load_game_info.hpp"
#include "engine/render/painter.hpp"
#include "engine/ui/image.hpp"
#include "menu_screen_fixture.hpp"

namespace {

class ResourceBar : public MenuScreenFixture {};

TEST_F(ResourceBar, ShowsGoldAndGemsAsPlainNumbers) {
    // Starts from the loaded player, so that saving the record changes gold and gems only.
    PlayerData player = SaveSystem::LoadPlayer();
    player.gold = 1234567;
    player.gem = -5;
    saveRecord(player);

    openMenu();

    EXPECT_EQ(barText("Gold/Value"), "1234567");
    EXPECT_EQ(barText("Gem/Value"), "-5");
}

TEST_F(ResourceBar, ShowsFreeWhileEnergyIsFree) {
    // Energy is four below full, so the timer runs even though the energy text reads FREE.
    SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 0, 0, -4, 0, false, true);
    openMenu();
    EXPECT_EQ(energyText(), "FREE");
    EXPECT_EQ(timerText(), "03:00");
}

TEST_F(ResourceBar, ShowsAChangeOfGoldAndGemsWhenAScreenReloadsIt) {
    openMenu();
    // The arguments are differences: 100 gold less 40 gives the 60 expected after the reload.
    SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, -40, 7, 0, 0, false, false);
    EXPECT_EQ(barText("Gold/Value"), "100");

    bar().loadGameInfoData();

    EXPECT_EQ(barText("Gold/Value"), "60");
    EXPECT_EQ(barText("Gem/Value"), "7");
}

TEST_F(ResourceBar, AUnitAlreadyDueShowsNoNegativeTime) {
    SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 0, 0, -4, 0, false, false);
    openMenu();
    // Due 30 seconds ago, so the remaining time is negative and has to be shown as 00:00.
    bar().nextEnergyTime = now() - std::chrono::seconds(30);
    bar().UpdateTimer();
    EXPECT_EQ(timerText(), "00:00");
}

TEST_F(ResourceBar, TheShopButtonOpensTheShop) {
    openMenu();
    host.tap(std::string(kBar) + "Shop");
    host.step();
    EXPECT_EQ(host.manager().sceneName(), LoadGameInfo::kShopScene);
}

TEST_F(ResourceBar, EveryPictureOfTheBarIsPainted) {
    openMenu();
    for (const engine::Image* image :
         host.object("Canvas/ResourceBar").getComponentsInChildren<engine::Image>()) {
        EXPECT_FALSE(engine::Painter::picture(image->picture()).placeholder) << image->picture();
    }
}

}  // namespace
