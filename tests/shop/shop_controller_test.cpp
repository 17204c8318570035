/*
 * Checks what the shop's buttons do: when a chest opens and what it costs, which presses count as
 * part of a scroll, and where the back key and the navigation bar lead. A test writes balances,
 * tickets or preferences before open(), acts on the screen, then reads the popups, the save files
 * and the list of arrivals. The parameterised suites run one test body over several rows of
 * values.
 */
#include <string>
#include <vector>

#include "engine/ui/rect_transform.hpp"
#include "menu/popup_shown.hpp"
#include "shop_fixture.hpp"

namespace {

// One chest press with its starting balances and the balances expected in the save file. The name
// becomes the end of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct ButtonCase {
    const char* name;
    bool gem;
    int gold, gems, tickets;
    bool draws;
    int goldAfter, gemsAfter;
};

class ChestButton : public ShopFixture, public testing::WithParamInterface<ButtonCase> {};

TEST_P(ChestButton, AChestOpensOnlyWhenThePlayerCanPay) {
    const ButtonCase& c = GetParam();
    setBalance(c.gold, c.gems);
    setTickets(c.tickets);
    open();
    host.stepSeconds(0.6);
    script(50, 0);
    host.tap(c.gem ? kGemButton : kGoldButton);

    EXPECT_EQ(shown(tm().popupOpenChest), c.draws);
    EXPECT_EQ(shown(tm().popupCostInsufficient), !c.draws);
    if (!c.draws) {
        // Just one of the two messages may show, the one for the currency of the chest that was
        // tapped.
        EXPECT_EQ(shown(tm().textInsufficientGem), c.gem);
        EXPECT_EQ(shown(tm().textInsufficientGold), !c.gem);
        if (c.gem) {
            EXPECT_EQ(text(tm().textInsufficientGemValue), "200");
        }
    }
    // The bag starts empty, so its size is the number of items drawn.
    EXPECT_EQ(SaveSystem::LoadItemOwn().itemOwn.size(), c.draws ? 1u : 0u);
    PlayerData player = SaveSystem::LoadPlayer();
    EXPECT_EQ(player.gold, c.goldAfter);
    EXPECT_EQ(player.gem, c.gemsAfter);
}

// Each price is tried one short and exact: 9999 gold is refused and 10000 leaves 0, and 199 gems
// are refused and 200 leave 0. In the last row a ticket opens the gem chest without any gems.
INSTANTIATE_TEST_SUITE_P(
    Balances, ChestButton,
    testing::Values(ButtonCase{"GoldShortByOne", false, 9999, 0, 0, false, 9999, 0},
                    ButtonCase{"GoldExact", false, 10000, 0, 0, true, 0, 0},
                    ButtonCase{"GemsShortByOne", true, 0, 199, 0, false, 0, 199},
                    ButtonCase{"GemsExact", true, 0, 200, 0, true, 0, 0},
                    ButtonCase{"OneTicketNoGems", true, 0, 0, 1, true, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopFixture, ADueFreeDrawWithNoVideoReadyOpensAtOnceForFree) {
    // With no gold and no gems nothing can be paid, so an open chest can only come from the free
    // draw.
    setBalance(0, 0);
    setDue(PrefKeys::nextN, {});
    open();
    host.stepSeconds(0.6);
    script(50, 0);
    host.tap(kGoldButton);
    EXPECT_TRUE(shown(tm().popupOpenChest));
    EXPECT_EQ(SaveSystem::LoadItemOwn().itemOwn.size(), 1u);
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, 0);
}

TEST_F(ShopFixture, AChestTapUnderTheOpenRevealDrawsNothing) {
    setBalance(30000, 0);
    open();
    host.stepSeconds(0.6);
    script(50, 0);
    host.tap(kGoldButton);
    ASSERT_EQ(SaveSystem::LoadItemOwn().itemOwn.size(), 1u);
    host.tap(kGoldButton);
    EXPECT_EQ(SaveSystem::LoadItemOwn().itemOwn.size(), 1u);
    // One draw was paid, 30000 - 10000. The 20000 left would pay for another, so it is not a lack
    // of gold that stops the second tap.
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, 20000);
}

struct GuardCase {
    float moved;
    bool counts;
};

class TapGuard : public ShopFixture, public testing::WithParamInterface<GuardCase> {};

TEST_P(TapGuard, APressAfterAScrollOfFiftyIsIgnoredAndTheNextOneCounts) {
    const GuardCase& c = GetParam();
    open();
    host.stepSeconds(0.6);
    auto* content = tm().posContent->getComponent<engine::RectTransform>();
    content->setAnchoredPosition({0, c.moved});
    // A press counts while the content has moved less than 50 in either direction since the last
    // reading: 49.9 counts, 50 and -50 do not. Both outcomes store the new height, so the second
    // call measures no movement and counts.
    EXPECT_EQ(tm().isTapNotScroll(), c.counts);
    EXPECT_FLOAT_EQ(tm().posPrevContentY, c.moved);
    EXPECT_TRUE(tm().isTapNotScroll());
}

INSTANTIATE_TEST_SUITE_P(Distances, TapGuard,
                         testing::Values(GuardCase{50, false}, GuardCase{49.9f, true},
                                         GuardCase{-50, false}));

TEST_F(ShopFixture, APressInTheFirstHalfSecondIsMeasuredAgainstZero) {
    open();
    // No time passes after open(), so the height is compared with zero: 60 is over the limit of 50
    // and the press is ignored.
    tm().posContent->getComponent<engine::RectTransform>()->setAnchoredPosition({0, 60});
    EXPECT_FALSE(tm().isTapNotScroll());
}

// popupOpen points to the member of the controller that holds the popup to show first, or is null
// when nothing is open.
struct BackCase {
    const char* name;
    engine::ObjectRef TouchControllerMenuShop::*popupOpen;
};

class BackKey : public ShopFixture, public testing::WithParamInterface<BackCase> {};

TEST_P(BackKey, TheBackKeyLeavesForTheMapEvenOverTheShopsPopups) {
    open();
    // The null check has to come first, because applying a null member pointer to the controller
    // is undefined behaviour.
    if (GetParam().popupOpen) setPopupShown(*(tm().*GetParam().popupOpen), true);
    host.pressBack();
    host.step();
    EXPECT_EQ(arrivals, (std::vector<SceneArrival>{{"WorldScene", "shop"}}));
}

INSTANTIATE_TEST_SUITE_P(
    Popups, BackKey,
    testing::Values(BackCase{"NothingOpen", nullptr},
                    BackCase{"OverTheReveal", &TouchControllerMenuShop::popupOpenChest},
                    BackCase{"OverNotEnough", &TouchControllerMenuShop::popupCostInsufficient}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopFixture, AnUnknownPopupValueMakesTheBackKeyDoNothing) {
    open();
    // The back key depends on this text, so a value it does not know must leave the player on the
    // screen.
    tm().popup = "popupSomethingElse";
    host.pressBack();
    host.step();
    EXPECT_TRUE(arrivals.empty());
}

class Navigation : public ShopFixture, public testing::WithParamInterface<NavCase> {};

TEST_P(Navigation, EachNavigationButtonLeadsToItsScreen) {
    const NavCase& c = GetParam();
    // A marker value that shows which buttons write the previous screen: ButtonMap replaces it
    // with "shop", while the other four arrive with "before" untouched.
    prefs().setString(PrefKeys::previousScreen, "before");
    open();
    host.tap(std::string("Canvas/NavBar/") + c.button);
    host.step();
    EXPECT_EQ(arrivals, (std::vector<SceneArrival>{{c.scene, c.previousScreen}}));
}

INSTANTIATE_TEST_SUITE_P(Buttons, Navigation,
                         testing::Values(NavCase{"ButtonMap", "WorldScene", "shop"},
                                         NavCase{"ButtonStatus", "StatusScene", "before"},
                                         NavCase{"ButtonQuest", "QuestScene", "before"},
                                         NavCase{"ButtonInfo", "InfoScene", "before"},
                                         NavCase{"ButtonExit", "CoverScene", "before"}));

}  // namespace
