/*
 * Taps the gem exchanges and follows each press to the not-enough popup or to the confirmation,
 * whose button swaps gems for gold or energy. Between press and confirm the chosen exchange waits
 * in confirmBuy, and the later tests step in at that point with a cancel, a failed save or an
 * unknown name. Tests that expect no change compare the whole player file before and after. Each
 * test first scrolls to the exchanges and lets the list settle, because a press during a scroll is
 * ignored.
 */
#include <string>
#include <vector>

#include "engine/platform/file_faults.hpp"
#include "engine/platform/whole_file.hpp"
#include "engine/ui/rect_transform.hpp"
#include "shop_fixture.hpp"

namespace {

// The shop with its list scrolled down to the exchanges before the tap guard's first reading.
struct ExchangeFixture : ShopFixture {
    static constexpr const char* kConfirm = "Canvas/PopupConfirmationBuy/Panel/ConfirmButton";
    static constexpr const char* kCancel = "Canvas/PopupConfirmationBuy/Panel/CancelButton";

    static std::string exchange(const char* name) {
        return std::string("Canvas/List/Content/Exchanges/") + name;
    }
    // Loads the player first so that only gold, gems and energy change. SavePlayer takes its
    // values by position, so the order of the arguments matters.
    static void savePlayer(int gold, int gems, int energy) {
        PlayerData p = SaveSystem::LoadPlayer();
        SaveSystem::SavePlayer(p.exp, p.hp, p.atk, p.def, p.spd, p.totalPoint, p.remainingPoint,
                               gold, gems, energy, p.maxSlot, p.isFreeAds, p.isFreeEnergy);
    }
    void scrollTo(float y) {
        tm().posContent->getComponent<engine::RectTransform>()->setAnchoredPosition({0, y});
    }
    // The scroll must come straight after open(), before any further frame, or it would count as a
    // movement of the list. The wait then lets the list rest before the first tap.
    void openAtExchanges() {
        open();
        scrollTo(900);
        host.stepSeconds(0.6);
    }
    // Comparing the file's content catches a change in any field, not just the three that the
    // exchanges deal with.
    std::string playerFile() {
        return engine::readWholeFile(host.runtime().dataDir() / "player.wps");
    }
};

struct ExchangeCase {
    const char* button;
    int gems, energy;
    bool opens;
    const char* shown;  // the price on the not-enough popup, or the amount on the confirmation
    // Whether the confirmation shows its energy part or its gold part; refused rows do not reach
    // the checks that read it.
    bool energyPart;
    int gemsAfter, energyAfter, goldAfter;  // after confirming
};

// GoogleTest finds this through the namespace of ExchangeCase, so it has to stay beside the
// struct. It makes a failing row print its button and gems.
void PrintTo(const ExchangeCase& c, std::ostream* out) {
    *out << c.button << " with " << c.gems << " gems";
}

class Exchanges : public ExchangeFixture, public testing::WithParamInterface<ExchangeCase> {};

// The price must be exceeded, not just met: 200 gems are refused for an exchange that costs 200,
// while 101 are enough for one that costs 100.
TEST_P(Exchanges, APressNeedsMoreGemsThanThePriceAndTheConfirmPaysIt) {
    const ExchangeCase& c = GetParam();
    savePlayer(1000, c.gems, c.energy);
    openAtExchanges();
    const std::string before = playerFile();
    host.tap(exchange(c.button));

    EXPECT_EQ(shown(tm().popupCostInsufficient), !c.opens);
    EXPECT_EQ(shown(tm().popupConfirmationBuy), c.opens);
    if (!c.opens) {
        EXPECT_TRUE(shown(tm().textInsufficientGem));
        EXPECT_FALSE(shown(tm().textInsufficientGold));
        EXPECT_EQ(text(tm().textInsufficientGemValue), c.shown);
        // The not-enough popup is visible here, yet the controller's popup name stays "no"; only
        // the confirmation sets it.
        EXPECT_EQ(tm().popup, "no");
        EXPECT_EQ(playerFile(), before);
        // A refused press opens no confirmation, so there is nothing to confirm below.
        return;
    }
    EXPECT_EQ(tm().popup, "popupConfirmationBuy");
    EXPECT_EQ(shown(tm().confirmationBuyEnergy), c.energyPart);
    EXPECT_EQ(shown(tm().confirmationBuyGold), !c.energyPart);
    EXPECT_EQ(text(c.energyPart ? tm().textBuyConfirmEnergy : tm().textBuyConfirmGold), c.shown);
    host.tap(kConfirm);

    EXPECT_FALSE(shown(tm().popupConfirmationBuy));
    EXPECT_EQ(tm().popup, "no");
    const PlayerData player = SaveSystem::LoadPlayer();
    EXPECT_EQ(player.gem, c.gemsAfter);
    EXPECT_EQ(player.energy, c.energyAfter);
    EXPECT_EQ(player.gold, c.goldAfter);
}

// Refused rows leave the values after confirming at 0, since these are not read. For an accepted
// one take EnergySmall with 300 gems and 19 energy: 300 - 100 = 200 gems, 19 + 20 = 39 energy, and
// gold stays at 1000. GoldLarge pays 500 of 600 gems and adds 150000 to the 1000 gold.
INSTANTIATE_TEST_SUITE_P(
    Balances, Exchanges,
    testing::Values(ExchangeCase{"EnergySmall", 100, 5, false, "100", false, 0, 0, 0},
                    ExchangeCase{"EnergyMedium", 100, 5, false, "200", false, 0, 0, 0},
                    ExchangeCase{"EnergyLarge", 100, 5, false, "500", false, 0, 0, 0},
                    ExchangeCase{"GoldSmall", 100, 5, false, "100", false, 0, 0, 0},
                    ExchangeCase{"GoldMedium", 100, 5, false, "200", false, 0, 0, 0},
                    ExchangeCase{"GoldLarge", 100, 5, false, "500", false, 0, 0, 0},
                    ExchangeCase{"EnergyMedium", 200, 5, false, "200", false, 0, 0, 0},
                    ExchangeCase{"EnergySmall", 101, 5, true, "20", true, 1, 25, 1000},
                    ExchangeCase{"GoldSmall", 101, 5, true, "20.000", false, 1, 5, 21000},
                    ExchangeCase{"GoldLarge", 600, 5, true, "150.000", false, 100, 5, 151000},
                    ExchangeCase{"EnergySmall", 300, 19, true, "20", true, 200, 39, 1000},
                    ExchangeCase{"EnergyLarge", 501, 20, true, "200", true, 1, 220, 1000}));

TEST_F(ExchangeFixture, CancelAndTheBackKeyCloseTheConfirmationAndChangeNothing) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "cancel");
        // Saving and opening again gives the back key the same start as the cancel button had.
        savePlayer(1000, 300, 5);
        openAtExchanges();
        const std::string before = playerFile();
        host.tap(exchange("GoldMedium"));
        ASSERT_TRUE(shown(tm().popupConfirmationBuy));
        if (backKey) {
            host.pressBack();
            // The key press is handled in the next frame, so one has to run before the checks.
            host.step();
        } else {
            host.tap(kCancel);
        }
        EXPECT_FALSE(shown(tm().popupConfirmationBuy));
        EXPECT_EQ(tm().popup, "no");
        EXPECT_EQ(tm().confirmBuy, "gold50000") << "the last exchange is kept";
        EXPECT_EQ(playerFile(), before);
        EXPECT_TRUE(arrivals.empty()) << "the back key only closed the confirmation";
    }
}

TEST_F(ExchangeFixture, AConfirmThatCannotSaveChangesNoFileAndStaysOpen) {
    savePlayer(1000, 300, 5);
    openAtExchanges();
    host.tap(exchange("EnergyMedium"));
    const std::string before = playerFile();
    // Writes fail only from here on, after the press has opened the confirmation, so it is the
    // confirm that meets the failure.
    host.runtime().failWrites("player.wps");
    host.tap(kConfirm);

    EXPECT_EQ(playerFile(), before);
    EXPECT_TRUE(shown(tm().popupConfirmationBuy));
    EXPECT_EQ(tm().popup, "popupConfirmationBuy");
}

TEST_F(ExchangeFixture, AnUnknownPendingExchangeAppliesNothing) {
    savePlayer(1000, 300, 5);
    openAtExchanges();
    host.tap(exchange("EnergyMedium"));
    // Replaces the pending name with one that matches no exchange. Unlike a failed save, this
    // confirm closes the popup, but the player file keeps its content.
    tm().confirmBuy = "energy9999";
    const std::string before = playerFile();
    host.tap(kConfirm);
    EXPECT_EQ(playerFile(), before);
    EXPECT_FALSE(shown(tm().popupConfirmationBuy));
    EXPECT_EQ(tm().popup, "no");
}

TEST_F(ExchangeFixture, APressWhileTheListScrollsIsIgnored) {
    savePlayer(1000, 300, 5);
    openAtExchanges();
    // The list moves from 900 to 850 with no frame before the tap, so the press falls into the
    // movement. By the second tap the list has stayed at 850 and the press counts.
    scrollTo(850);
    host.tap(exchange("GoldSmall"));
    EXPECT_FALSE(shown(tm().popupConfirmationBuy));
    EXPECT_FALSE(shown(tm().popupCostInsufficient));
    host.tap(exchange("GoldSmall"));
    EXPECT_TRUE(shown(tm().popupConfirmationBuy)) << "the next press without a scroll counts";
}

}  // namespace
