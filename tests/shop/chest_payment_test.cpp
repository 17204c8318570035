/*
 * Pins down what opening a chest costs and what it leaves in the saves, preferences, labels and
 * analytics. Balances, tickets and due dates are stored before the shop opens; the draw is then
 * scripted, the chest opened and the saved data read back. The table covers the ways to pay, while
 * the last test makes the item file refuse writes and expects nothing to have been spent.
 */
#include <chrono>
#include <optional>
#include <string>

#include "engine/platform/analytics.hpp"
#include "engine/platform/log.hpp"
#include "shop_fixture.hpp"

namespace {

using std::chrono::hours;

struct PaymentCase {
    const char* name;
    // "gold" selects the nextN date and a one-day cycle; any other value selects nextR and a week.
    const char* chest;
    // How far past due the free draw is; none when it is still waiting.
    std::optional<hours> overdue;
    int tickets;
    int gold, gems;
    int goldAfter, gemsAfter, ticketsAfter;
    const char* ticketLabel;
    bool isFree;
};

class ChestPayment : public ShopFixture, public testing::WithParamInterface<PaymentCase> {};

TEST_P(ChestPayment, EachDrawPaysOnceAndRestartsOnlyItsOwnFreeTimer) {
    const PaymentCase& c = GetParam();
    setBalance(c.gold, c.gems);
    setTickets(c.tickets);
    // Wrapping the name in std::string compares its characters; two const char pointers would be
    // compared by address.
    const char* ownKey = std::string(c.chest) == "gold" ? PrefKeys::nextN : PrefKeys::nextR;
    const char* otherKey = ownKey == PrefKeys::nextN ? PrefKeys::nextR : PrefKeys::nextN;
    // The sign turns "how far past due" into an offset from now: hours(1) becomes a date one hour
    // ago. Without a value the fixture's own date stays.
    if (c.overdue) setDue(ownKey, -*c.overdue);
    std::string ownBefore = prefs().getString(ownKey);
    std::string otherBefore = prefs().getString(otherKey);
    open();
    script(50, 0);
    shop().openChest(c.chest);

    PlayerData player = SaveSystem::LoadPlayer();
    EXPECT_EQ(player.gold, c.goldAfter);
    EXPECT_EQ(player.gem, c.gemsAfter);
    EXPECT_EQ(SaveSystem::LoadConsume().item1, c.ticketsAfter);
    EXPECT_EQ(text(shop().GemChestTicketText), c.ticketLabel);
    hours cycle = ownKey == PrefKeys::nextN ? hours(24) : hours(24 * 7);
    // A free draw counts its new cycle from now, not from the old due date. In FreeGoldLongOverdue
    // the date is 120 hours past, so adding 24 hours to it would leave the draw due again at once.
    EXPECT_EQ(prefs().getString(ownKey), c.isFree ? engine::toDateText(now() + cycle) : ownBefore);
    EXPECT_EQ(prefs().getString(otherKey), otherBefore);
    auto events = host.runtime().analytics().eventsNamed("chest");
    // Stops the test here when the count is wrong, because the next line indexes the first event.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].data.at("isFree"), engine::AnalyticsValue(c.isFree));
}

// The rows fix the order of payment: a due free draw first, then a ticket, then gems. With 2
// tickets and a due timer both tickets stay; with 3 tickets and no due timer one goes and the 500
// gems stay. A balance equal to the price is enough, as 10000 gold or 200 gems end at 0. A draw
// paid by ticket is not reported as free.
INSTANTIATE_TEST_SUITE_P(Cases, ChestPayment,
                         testing::Values(PaymentCase{"PaidGold", "gold", std::nullopt, 0, 10000, 0,
                                                     0, 0, 0, "Free x0", false},
                                         PaymentCase{"FreeGoldLongOverdue", "gold", hours(24 * 5),
                                                     0, 300, 7, 300, 7, 0, "Free x0", true},
                                         PaymentCase{"TicketBeforeGems", "gem", std::nullopt, 3, 0,
                                                     500, 0, 500, 2, "Free x2", false},
                                         PaymentCase{"PaidGems", "gem", std::nullopt, 0, 0, 200, 0,
                                                     0, 0, "Free x0", false},
                                         PaymentCase{"FreeGemKeepsTickets", "gem", hours(1), 2, 0,
                                                     500, 0, 500, 2, "Free x2", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Gold, a ticket and a due free draw are all at hand, so a cost taken before the item is saved
// would show up in one of the checks.
TEST_F(ShopFixture, AnItemThatCannotBeSavedCostsNothing) {
    setBalance(20000, 500);
    setTickets(1);
    setDue(PrefKeys::nextN, -hours(1));
    std::string dueBefore = prefs().getString(PrefKeys::nextN);
    open();
    engine::LogCapture log;
    host.runtime().failWrites(SaveSystem::kItemFile);
    script(50, 0);
    host.tap(kGoldButton);
    host.runtime().clearFailures(SaveSystem::kItemFile);

    PlayerData player = SaveSystem::LoadPlayer();
    EXPECT_EQ(player.gold, 20000);
    EXPECT_EQ(player.gem, 500);
    EXPECT_EQ(SaveSystem::LoadConsume().item1, 1);
    // The unchanged date means the free draw is still due after the failure.
    EXPECT_EQ(prefs().getString(PrefKeys::nextN), dueBefore);
    EXPECT_TRUE(SaveSystem::LoadItemOwn().itemOwn.empty());
    EXPECT_FALSE(shown(tm().popupOpenChest));
    EXPECT_TRUE(host.runtime().analytics().eventsNamed("chest").empty());
    EXPECT_TRUE(log.contains(SaveSystem::kItemFile)) << "the log says which save failed";
}

}  // namespace
