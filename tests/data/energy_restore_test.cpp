/*
 * Checks how energy comes back over time, by writing preferences, moving a simulated clock and
 * opening the menu screen. Opening the menu settles the units that fell due while it was closed,
 * and stepping the host lets the running bar add further ones. Energy, the next due time and the
 * time of the last grant live in the preferences, so they carry over from one opening to the next.
 * Unless a test changes it, a unit takes 180 seconds and the ceiling is 20.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "data/pref_keys.hpp"
#include "engine/platform/log.hpp"
#include "menu_screen_fixture.hpp"

namespace {

using std::chrono::minutes;
using std::chrono::seconds;

class EnergyRestore : public MenuScreenFixture {
  protected:
    // A player whose energy was last raised by the restore, long ago, and who is full now.
    void fullAfterAnEarlierGrant() {
        // One unit overdue at 19 makes the menu grant it and record the grant; the hour added
        // afterwards makes that record old.
        setEnergy(19);
        setDate(PrefKeys::sysNextEnergyTime, now() - minutes(10));
        openMenu();
        ASSERT_EQ(savedEnergy(), 20);
        clock().advance(std::chrono::hours(1));
    }
};

// The spend leaves 18 and units fall due 180 and 360 seconds later. After 300 seconds one has
// arrived and 60 seconds remain. Counting from the old grant instead would fill the bar at once.
TEST_F(EnergyRestore, SpendingFromFullCountsTheFirstUnitFromTheSpend) {
    fullAfterAnEarlierGrant();
    openMenu();
    const engine::DateTime spent = now();
    spendEnergy(2);
    clock().advance(seconds(300));

    openMenu();

    EXPECT_EQ(savedEnergy(), 19);
    EXPECT_EQ(energyText(), "19/20");
    EXPECT_EQ(prefs().getString(PrefKeys::sysNextEnergyTime), dateText(spent + seconds(360)));
    EXPECT_EQ(timerText(), "01:00");

    clock().advance(seconds(61));
    host.step();
    EXPECT_EQ(savedEnergy(), 20);
    EXPECT_EQ(energyText(), "20/20");
    EXPECT_EQ(timerText(), "(Full)");
}

TEST_F(EnergyRestore, EarningsSavedAfterASpendGrantNoUnitBeforeItIsDue) {
    fullAfterAnEarlierGrant();
    openMenu();
    spendEnergy(2);
    // Going to the battle scene stores the energy left after the spend, which the assertion
    // confirms before time moves on.
    host.load(kBattle);
    host.step();
    ASSERT_EQ(prefs().getInt(PrefKeys::lastEnergy), 18);
    clock().advance(seconds(100));

    openMenu();

    EXPECT_EQ(savedEnergy(), 18);
    EXPECT_EQ(energyText(), "18/20");
    // 100 of the 180 seconds have passed, so 80 are left.
    EXPECT_EQ(timerText(), "01:20");
    EXPECT_EQ(barText("Gold/Value"), "150");
}

struct OverdueCase {
    const char* name;
    int lastEnergy;
};

class OverdueUnit : public EnergyRestore, public testing::WithParamInterface<OverdueCase> {};

// Ten minutes would cover several units, but only one fits under the ceiling.
TEST_P(OverdueUnit, FillsToTheCeilingAndTheRestOfTheTimeIsLost) {
    setEnergy(19);
    prefs().setInt(PrefKeys::lastEnergy, GetParam().lastEnergy);
    setDate(PrefKeys::sysNextEnergyTime, now() - minutes(10));
    setDate(PrefKeys::sysLastAddedTime, now() - minutes(20));

    openMenu();

    EXPECT_EQ(savedEnergy(), 20);
    EXPECT_EQ(energyText(), "20/20");
    EXPECT_EQ(timerText(), "(Full)");
    // Nothing was banked: the next spend waits the whole time again.
    spendEnergy(1);
    openMenu();
    EXPECT_EQ(savedEnergy(), 19);
    EXPECT_EQ(timerText(), "03:00");
}

// A spend from exactly 20 leaves "lastEnergy" at 20; that no longer costs a unit.
INSTANTIATE_TEST_SUITE_P(AnyLastEnergy, OverdueUnit,
                         testing::Values(OverdueCase{"lastEnergyNineteen", 19},
                                         OverdueCase{"lastEnergyTwenty", 20}),
                         [](const auto& info) { return std::string(info.param.name); });

// Energy over 20 is neither cut nor added to. Moving the due time up to now keeps the past half
// hour from counting after a later spend.
TEST_F(EnergyRestore, EnergyAboveTheCeilingIsShownAsItIsAndKeepsTheDueTimeAtNow) {
    setEnergy(25);
    setDate(PrefKeys::sysNextEnergyTime, now() - minutes(30));

    openMenu();

    EXPECT_EQ(energyText(), "25/20");
    EXPECT_EQ(timerText(), "(Full)");
    EXPECT_EQ(savedEnergy(), 25);
    EXPECT_EQ(prefs().getString(PrefKeys::sysNextEnergyTime), dateText(now()));
}

// With no record of an earlier grant, ten overdue minutes bring a single unit, and the next one is
// counted from now and not from the old due time.
TEST_F(EnergyRestore, WithoutAnEarlierGrantTheNextUnitCountsFromTheScreenStart) {
    setEnergy(17);
    setDate(PrefKeys::sysNextEnergyTime, now() - minutes(10));

    openMenu();

    EXPECT_EQ(savedEnergy(), 18);
    EXPECT_EQ(prefs().getString(PrefKeys::sysNextEnergyTime), dateText(now() + seconds(180)));
    EXPECT_EQ(prefs().getString(PrefKeys::sysLastAddedTime), dateText(now()));
    EXPECT_EQ(timerText(), "03:00");
}

TEST_F(EnergyRestore, AShorterDurationGrantsEveryUnitThatFellDue) {
    // Has to be set before the menu opens, since opening already settles the overdue units.
    restoreDuration = 60;
    setEnergy(15);
    setDate(PrefKeys::sysLastAddedTime, now() - minutes(30));
    setDate(PrefKeys::sysNextEnergyTime, now() - seconds(150));  // due at -150, -90 and -30

    openMenu();
    // Three units were due, so 15 becomes 18, and the next is due 30 seconds from now. 31 seconds
    // later that one is in too, and 59 seconds remain.
    EXPECT_EQ(savedEnergy(), 18);
    EXPECT_EQ(timerText(), "00:30");

    clock().advance(seconds(31));
    host.step();
    EXPECT_EQ(savedEnergy(), 19);
    EXPECT_EQ(timerText(), "00:59");
}

TEST_F(EnergyRestore, ANonPositiveDurationIsReportedAndGrantsNothing) {
    // With a duration of 0 the due time could not move past now, so the restore reports it and
    // adds nothing.
    restoreDuration = 0;
    setEnergy(15);
    setDate(PrefKeys::sysNextEnergyTime, now() - minutes(10));
    engine::LogCapture log;

    openMenu();
    host.step(3);

    EXPECT_EQ(savedEnergy(), 15);
    EXPECT_EQ(energyText(), "15/20");
    EXPECT_TRUE(log.contains("positive restoreDuration"));
}

TEST_F(EnergyRestore, AnUnreadableDueTimeReadsAsNowIsReportedOnceAndTheRestoreGoesOn) {
    setEnergy(18);
    prefs().setString(PrefKeys::sysNextEnergyTime, "3/2/2026 8:50:00 AM");
    engine::LogCapture log;

    openMenu();
    host.step(5);

    // Counts the lines that quote the bad text. The due time is saved again in readable form, so
    // the five extra frames must not add a second report.
    int reports = 0;
    for (const std::string& line : log.lines()) {
        if (line.find("3/2/2026 8:50:00 AM") != std::string::npos) ++reports;
    }
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(savedEnergy(), 18);
    EXPECT_EQ(prefs().getString(PrefKeys::sysNextEnergyTime), dateText(now()));

    // The due time was read as now, so the unit arrives with the next second and the one after it
    // is 179 seconds away.
    clock().advance(seconds(1));
    host.step();
    EXPECT_EQ(savedEnergy(), 19);
    EXPECT_EQ(timerText(), "02:59");
}

// A full bar has no restore running. Redrawing it after a spend shows 18 but starts nothing, so
// ten minutes add no unit until the menu is opened again.
TEST_F(EnergyRestore, AChangeShownThroughLoadGameInfoDataDoesNotRestartTheRestore) {
    fullAfterAnEarlierGrant();
    openMenu();
    ASSERT_EQ(timerText(), "(Full)");
    spendEnergy(2);
    bar().loadGameInfoData();
    EXPECT_EQ(energyText(), "18/20");

    clock().advance(minutes(10));
    host.step(5);
    EXPECT_EQ(savedEnergy(), 18);

    openMenu();
    EXPECT_EQ(savedEnergy(), 20);
}

// The stage confirmation pays while the bar is still counting towards the next unit: the unit
// that falls due afterwards is added to the paid balance, not to the one the bar showed.
TEST_F(EnergyRestore, EnergyPaidWhileAUnitIsDueIsNeverGivenBack) {
    setEnergy(19);
    setDate(PrefKeys::sysNextEnergyTime, now() + seconds(1));
    openMenu();
    host.step();
    ASSERT_EQ(energyText(), "19/20");

    spendEnergy(2);
    clock().advance(seconds(2));
    host.step();

    // 19 less 2 is 17, and the unit that fell due makes 18. Adding it to the 19 shown earlier
    // would give 20 and undo the payment.
    EXPECT_EQ(savedEnergy(), 18);
    EXPECT_EQ(energyText(), "18/20");
    clock().advance(seconds(LoadGameInfo::kRestoreSeconds));
    host.step();
    EXPECT_EQ(savedEnergy(), 19);
}

struct TimerCase {
    const char* name;
    int secondsLeft;
    const char* shown;
};

class TimerText : public EnergyRestore, public testing::WithParamInterface<TimerCase> {};

TEST_P(TimerText, ShowsTheMinutesAndSecondsComponentsWithTwoDigitsEach) {
    // Has to be below the ceiling, or the bar would show "(Full)" instead of a time.
    setEnergy(18);
    setDate(PrefKeys::sysNextEnergyTime, now() + seconds(GetParam().secondsLeft));

    openMenu();

    EXPECT_EQ(timerText(), GetParam().shown);
}

// Whole hours are left out: 3725 seconds is 1 hour, 2 minutes and 5 seconds and shows "02:05", and
// two full hours show "00:00". The case names become part of the test names, so they must be
// unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(Remaining, TimerText,
                         testing::Values(TimerCase{"twoMinutesFive", 125, "02:05"},
                                         TimerCase{"oneMinute", 60, "01:00"},
                                         TimerCase{"underAMinute", 9, "00:09"},
                                         TimerCase{"anHourTwoMinutesFive", 3725, "02:05"},
                                         TimerCase{"twoHours", 7200, "00:00"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
