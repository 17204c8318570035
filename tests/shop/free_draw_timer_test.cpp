/*
 * Checks the two free-draw countdowns against due dates kept in the preferences. Each test stores
 * its dates or tickets before opening the shop, then reads the timer lines and, where they matter,
 * the free flags, prices and ad icons that go with them. Tests about passing time move the
 * runtime's clock and step a frame so that the lines are written again. The gold line counts in
 * total hours, while the gem line splits off whole days.
 */
#include <chrono>
#include <functional>
#include <string>

#include "engine/platform/log.hpp"
#include "shop_fixture.hpp"

namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

struct CountdownCase {
    // Time from now to the due date; the same span is given to both chests, so one row shows both
    // formats.
    std::chrono::milliseconds left;
    const char* gold;
    const char* gem;
};

class Countdown : public ShopFixture, public testing::WithParamInterface<CountdownCase> {};

TEST_P(Countdown, TheTimerLinesCountDownToTheDueDate) {
    const CountdownCase& c = GetParam();
    setDue(PrefKeys::nextN, c.left);
    setDue(PrefKeys::nextR, c.left);
    open();
    EXPECT_EQ(text(timers().textGoldDrawTimer), std::string("Free: ") + c.gold);
    EXPECT_EQ(text(timers().textGemDrawTimer), std::string("Free: ") + c.gem);
    EXPECT_FALSE(shop().isFreeNormalDraw);
    EXPECT_FALSE(shop().isFreeRareDraw);
    // Prices use a dot between thousands, so this is ten thousand.
    EXPECT_EQ(text(shop().textOpenGoldChestPrice), "10.000");
    EXPECT_EQ(text(shop().textOpenGemChestPrice), "200");
    EXPECT_FALSE(shop().iconAdsFreeGoldChest->activeSelf());
    EXPECT_FALSE(shop().iconAdsFreeGemChest->activeSelf());
}

// The 30-hour row tells the formats apart: gold keeps 30:00:00, gems turn 24 of the hours into 1
// day and leave 06:00:00. The last row is one second short of a week: 6 * 24 + 23 = 167 hours for
// gold.
INSTANTIATE_TEST_SUITE_P(Spans, Countdown,
                         testing::Values(CountdownCase{hours(5) + minutes(3) + seconds(9),
                                                       "05:03:09", "0 Days, 05:03:09"},
                                         CountdownCase{hours(30), "30:00:00", "1 Days, 06:00:00"},
                                         CountdownCase{
                                             hours(24 * 6 + 23) + minutes(59) + seconds(59),
                                             "167:59:59", "6 Days, 23:59:59"}));

TEST_F(ShopFixture, ADueDateEqualToNowMakesBothDrawsFree) {
    // Empty braces give a zero offset, the boundary case: a date equal to now already counts as
    // due.
    setDue(PrefKeys::nextN, {});
    setDue(PrefKeys::nextR, {});
    open();
    EXPECT_EQ(text(timers().textGoldDrawTimer), "1x Free!");
    EXPECT_EQ(text(timers().textGemDrawTimer), "1x Free!");
    EXPECT_TRUE(shop().isFreeNormalDraw);
    EXPECT_TRUE(shop().isFreeRareDraw);
    EXPECT_EQ(text(shop().textOpenGoldChestPrice), "FREE");
    EXPECT_EQ(text(shop().textOpenGemChestPrice), "FREE");
    EXPECT_TRUE(shop().iconAdsFreeGoldChest->activeSelf());
    EXPECT_TRUE(shop().iconAdsFreeGemChest->activeSelf());
}

TEST_F(ShopFixture, AFreeGoldDrawRestartsItsCountdownAtOneDay) {
    setDue(PrefKeys::nextN, -hours(2));
    open();
    script(50, 0);
    shop().openChest("gold");
    // One second into the new 24-hour cycle leaves 23:59:59, which also shows that the cycle began
    // at the draw and not at the old date two hours before it.
    host.runtime().clock().advance(seconds(1));
    host.step();
    EXPECT_EQ(text(timers().textGoldDrawTimer), "Free: 23:59:59");
    EXPECT_FALSE(shop().isFreeNormalDraw);
}

// A ticket changes only the price label. The ad icon, the free flag and the timer line follow the
// due date, so the label can read FREE while isFreeRareDraw is false.
TEST_F(ShopFixture, ATicketMakesTheGemPriceFreeWhileItsTimerStillRuns) {
    setTickets(1);
    setDue(PrefKeys::nextR, hours(1));
    open();
    EXPECT_EQ(text(shop().textOpenGemChestPrice), "FREE");
    EXPECT_FALSE(shop().iconAdsFreeGemChest->activeSelf());
    EXPECT_FALSE(shop().isFreeRareDraw);
    EXPECT_EQ(text(timers().textGemDrawTimer), "Free: 0 Days, 01:00:00");
}

TEST_F(ShopFixture, AFirstVisitWithoutDatesFindsTheGoldDrawDue) {
    prefs().setString(PrefKeys::nextN, "");
    prefs().setString(PrefKeys::nextR, "");
    open();
    // The date stored on a first visit is the current time itself, which makes the gold draw free
    // at once.
    EXPECT_EQ(prefs().getString(PrefKeys::nextN), engine::toDateText(kNow));
    EXPECT_TRUE(shop().isFreeNormalDraw);
}

TEST_F(ShopFixture, AnUnreadableDateIsLoggedOnceAndMakesOnlyItsChestDue) {
    prefs().setString(PrefKeys::nextN, "26/12/2026 14:05");
    engine::LogCapture log;
    open();
    // Further frames give a message repeated on every update the chance to appear, so the count
    // below would exceed one.
    host.step(3);
    int lines = 0;
    for (const std::string& line : log.lines()) {
        if (line.find("26/12/2026 14:05") != std::string::npos) ++lines;
    }
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(shop().isFreeNormalDraw);
    EXPECT_FALSE(shop().isFreeRareDraw);
    // The gem date was not touched, so the line shows the three days left on the date the fixture
    // set.
    EXPECT_EQ(text(timers().textGemDrawTimer), "Free: 3 Days, 00:00:00");
}

TEST_F(ShopFixture, SettingTheClockBackMakesTheCountdownLonger) {
    setDue(PrefKeys::nextN, hours(20));
    open();
    // The time left is worked out from the clock on each update rather than counted down: 20 hours
    // plus the 10 set back make 30. The gold line may therefore show more than its 24-hour cycle.
    host.runtime().clock().advance(-hours(10));
    host.step();
    EXPECT_EQ(text(timers().textGoldDrawTimer), "Free: 30:00:00");
}

}  // namespace
