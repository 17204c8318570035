/*
 * Checks what opening the menu does to stored daily and weekly counters, the login calendar and
 * the special item sequence, and how the next given weekday is found. The fixtures put a state
 * into the preferences or the save, open the menu and read the state back. The two resets are
 * decided separately, so the daily and weekly suites keep the other one quiet while they vary
 * their own. Unless a case sets the clock, it stands at 9:00 on Monday, 2 March 2026.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "data/load_game_info.hpp"
#include "data/pref_keys.hpp"
#include "engine/platform/log.hpp"
#include "menu_screen_fixture.hpp"

namespace {

using engine::DateTime;

// Counters that the daily reset sets to 0. The stored date and the login calendar change in other
// ways and are checked on their own.
constexpr std::initializer_list<const char*> kDailyKeys = {
    PrefKeys::countRevive,   PrefKeys::countReward,    PrefKeys::countMatch,
    PrefKeys::countPlayNext, PrefKeys::countPlayRetry, PrefKeys::countFreeDungeon,
    PrefKeys::dailyTotalWIN, PrefKeys::dailyGet1,      PrefKeys::dailyTotalDungeon,
    PrefKeys::dailyGet2};
// Counters that the weekly reset sets to 0. specialItemSeq is not among them because that reset
// moves it on instead of clearing it.
constexpr std::initializer_list<const char*> kWeeklyKeys = {
    PrefKeys::weeklyTotalWIN, PrefKeys::weeklyGet1,      PrefKeys::weeklyTotalDungeon,
    PrefKeys::weeklyGet2,     PrefKeys::weeklyTotalRare, PrefKeys::weeklyGet3};

using Calendar = std::array<std::int32_t, 7>;

class Resets : public MenuScreenFixture {
  protected:
    void fill(std::initializer_list<const char*> keys, int value) {
        for (const char* key : keys) prefs().setInt(key, value);
    }
    // Every key of the group reads `value`; the failure names the first that does not.
    void expectAll(std::initializer_list<const char*> keys, int value) {
        for (const char* key : keys) EXPECT_EQ(prefs().getInt(key), value) << key;
    }
    // The daily reset has already run today and the week ends next Sunday.
    void resetToday() {
        // Takes the date from the clock, so a test that sets the clock must do so before calling
        // this. Tests about the week overwrite nowWeek afterwards.
        prefs().setInt(PrefKeys::nowDay, now().day());
        prefs().setString(PrefKeys::nowDate, dateText(now().date()));
        prefs().setString(PrefKeys::nowWeek, "2026-03-08T00:00:00");
    }
    void saveCalendar(const Calendar& c) {
        SaveSystem::SaveReward(c[0], c[1], c[2], c[3], c[4], c[5], c[6]);
    }
    // Reads the seven days back from the saved record, in the order saveCalendar takes them, so
    // that whole calendars can be compared at once.
    Calendar savedCalendar() {
        const RewardData r = SaveSystem::LoadReward();
        return {r.getLogin1, r.getLogin2, r.getLogin3, r.getLogin4,
                r.getLogin5, r.getLogin6, r.getLogin7};
    }
};

// With nothing stored, the day counts as changed, but an empty week is only filled in: from
// Monday, 2 March the coming Sunday is 8 March. A weekly reset would have moved specialItemSeq
// from 0 to 1.
TEST_F(Resets, TheFirstStartEverResetsTheDayAndSetsTheWeekWithoutAWeeklyReset) {
    // The capture has to exist before the menu opens, because the line it looks for is logged
    // during the opening.
    engine::LogCapture log;

    openMenu();

    EXPECT_EQ(prefs().getInt(PrefKeys::nowDay), 2);
    EXPECT_EQ(prefs().getString(PrefKeys::nowDate), "2026-03-02T00:00:00");
    EXPECT_EQ(savedCalendar(), (Calendar{1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(prefs().getInt(PrefKeys::loginRewardSeq), 0);
    EXPECT_EQ(prefs().getString(PrefKeys::nowWeek), "2026-03-08T00:00:00");
    EXPECT_TRUE(log.contains("Set Now Week:2026-03-08T00:00:00"));
    EXPECT_EQ(prefs().getInt(PrefKeys::specialItemSeq), 0);
    EXPECT_EQ(barText("Gold/Value"), "100");
    EXPECT_EQ(energyText(), "20/20");
    EXPECT_EQ(timerText(), "(Full)");
}

// The stored Sunday, 1 March, is over and no day is stored, so both resets are due at the first
// opening.
TEST_F(Resets, RunBeforeTheScreenControllersStartAndOnlyOncePerDay) {
    prefs().setString(PrefKeys::nowWeek, "2026-03-01T00:00:00");
    fill({PrefKeys::countRevive, PrefKeys::weeklyTotalWIN}, 3);

    openMenu();
    host.step();
    // These fields hold what the controller read as it started; 0 instead of the stored 3 shows
    // that the resets had already run.
    EXPECT_EQ(controller().countReviveAtStart, 0);
    EXPECT_EQ(controller().weeklyTotalWinAtStart, 0);

    // Non-zero again, so that a second reset on the same day would show up as 0.
    fill({PrefKeys::countRevive, PrefKeys::weeklyTotalWIN}, 1);
    clock().advance(std::chrono::hours(14));  // 23:00 the same day
    openMenu();
    host.step();
    EXPECT_EQ(controller().countReviveAtStart, 1);
    EXPECT_EQ(controller().weeklyTotalWinAtStart, 1);
}

// storedDay, the day of the month, decides only when storedDate is empty or unreadable. With a
// readable date it is not enough: 2 February and 2 March share day 2, yet the reset runs.
struct DailyCase {
    const char* name;
    const char* storedDate;
    int storedDay;
    DateTime start;
    bool resets;
};

class DailyReset : public Resets, public testing::WithParamInterface<DailyCase> {};

TEST_P(DailyReset, ZeroesTheDaysCountersWhenTheDateChanged) {
    const DailyCase& c = GetParam();
    clock().set(c.start);
    prefs().setString(PrefKeys::nowDate, c.storedDate);
    prefs().setInt(PrefKeys::nowDay, c.storedDay);
    // This Sunday lies after every start in the cases, so no weekly reset joins in.
    prefs().setString(PrefKeys::nowWeek, "2026-03-08T00:00:00");
    fill(kDailyKeys, 3);

    openMenu();

    expectAll(kDailyKeys, c.resets ? 0 : 3);
    if (c.resets) {
        EXPECT_EQ(prefs().getInt(PrefKeys::nowDay), c.start.day());
        EXPECT_EQ(prefs().getString(PrefKeys::nowDate), dateText(c.start.date()));
    } else {
        // Without a reset the stored text stays as it was, even when it is empty or unreadable.
        EXPECT_EQ(prefs().getString(PrefKeys::nowDate), c.storedDate);
    }
}

// Any other date counts as a new day, including a later one: 3 March stored and 2 March on the
// clock resets. With nothing stored, day 0 equals no day of a month, so that case resets too. The
// names become parts of the test names and must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Transitions, DailyReset,
    testing::Values(
        DailyCase{"sameDay", "2026-03-02T00:00:00", 2, DateTime::at(2026, 3, 2, 23, 59, 59), false},
        DailyCase{"nextDay", "2026-03-02T00:00:00", 2, DateTime::at(2026, 3, 3, 0, 0, 1), true},
        DailyCase{"sameDayNextMonth", "2026-02-02T00:00:00", 2, DateTime::at(2026, 3, 2, 9), true},
        DailyCase{"sameDayNextYear", "2025-03-02T00:00:00", 2, DateTime::at(2026, 3, 2, 9), true},
        DailyCase{"clockTurnedBack", "2026-03-03T00:00:00", 3, DateTime::at(2026, 3, 2, 9), true},
        // Saves from before the date was kept have only the day of the month.
        DailyCase{"onlyTheSameDayStored", "", 2, DateTime::at(2026, 3, 2, 9), false},
        DailyCase{"onlyAnotherDayStored", "", 1, DateTime::at(2026, 3, 2, 9), true},
        DailyCase{"unreadableDateSameDay", "02.03.2026", 2, DateTime::at(2026, 3, 2, 9), false},
        DailyCase{"unreadableDateOtherDay", "02.03.2026", 1, DateTime::at(2026, 3, 2, 9), true},
        DailyCase{"nothingStored", "", 0, DateTime::at(2026, 3, 2, 9), true}),
    [](const auto& info) { return std::string(info.param.name); });

// weekAfter is the Sunday expected in the preferences after the menu has opened, whether or not
// the counters were reset.
struct WeeklyCase {
    const char* name;
    const char* storedWeek;
    DateTime start;
    bool resets;
    const char* weekAfter;
};

class WeeklyReset : public Resets, public testing::WithParamInterface<WeeklyCase> {};

// The stored Sunday still belongs to its week: 8 March at 23:59:59 keeps the counters, while 9
// March at 0:00 clears them and stores 15 March. Several missed weeks count as one reset, so
// opening on 22 March moves specialItemSeq from 3 to 4 only.
TEST_P(WeeklyReset, ZeroesTheWeeksCountersOnceTheStoredSundayHasPassed) {
    const WeeklyCase& c = GetParam();
    clock().set(c.start);
    // Comes after the clock is set and before the week is stored, since it reads the first and
    // overwrites the second.
    resetToday();
    prefs().setString(PrefKeys::nowWeek, c.storedWeek);
    fill(kWeeklyKeys, 3);
    prefs().setInt(PrefKeys::specialItemSeq, 3);
    engine::LogCapture log;

    openMenu();

    expectAll(kWeeklyKeys, c.resets ? 0 : 3);
    EXPECT_EQ(prefs().getInt(PrefKeys::specialItemSeq), c.resets ? 4 : 3);
    EXPECT_EQ(prefs().getString(PrefKeys::nowWeek), c.weekAfter);
    // The date is also written without a reset when the stored text was empty or unreadable. One
    // side is made a std::string so that the texts are compared and not two pointers.
    const bool weekWritten = c.resets || c.storedWeek != std::string(c.weekAfter);
    EXPECT_EQ(log.contains(std::string("Set Now Week:") + c.weekAfter), weekWritten);
}

// 2026-03-01, 03-08, 03-15 and 03-22 are Sundays.
INSTANTIATE_TEST_SUITE_P(
    Transitions, WeeklyReset,
    testing::Values(WeeklyCase{"firstStartOnASunday", "", DateTime::at(2026, 3, 8, 10), false,
                               "2026-03-08T00:00:00"},
                    WeeklyCase{"firstStartOnAMonday", "", DateTime::at(2026, 3, 2, 10), false,
                               "2026-03-08T00:00:00"},
                    WeeklyCase{"firstStartOnASaturday", "", DateTime::at(2026, 3, 7, 10), false,
                               "2026-03-08T00:00:00"},
                    WeeklyCase{"midweek", "2026-03-08T00:00:00", DateTime::at(2026, 3, 4, 10),
                               false, "2026-03-08T00:00:00"},
                    WeeklyCase{"lateOnTheStoredSunday", "2026-03-08T00:00:00",
                               DateTime::at(2026, 3, 8, 23, 59, 59), false, "2026-03-08T00:00:00"},
                    WeeklyCase{"theMondayAfter", "2026-03-08T00:00:00",
                               DateTime::at(2026, 3, 9, 0, 0, 0), true, "2026-03-15T00:00:00"},
                    WeeklyCase{"aSundayWeeksLater", "2026-03-08T00:00:00",
                               DateTime::at(2026, 3, 22, 8), true, "2026-03-22T00:00:00"},
                    WeeklyCase{"unreadableWeek", "8/3/2026", DateTime::at(2026, 3, 4, 10), false,
                               "2026-03-08T00:00:00"}),
    [](const auto& info) { return std::string(info.param.name); });

struct SpecialItemCase {
    int before;
    int after;
};

class SpecialItemSeq : public Resets, public testing::WithParamInterface<SpecialItemCase> {};

TEST_P(SpecialItemSeq, CyclesZeroToSevenAtEachWeeklyReset) {
    resetToday();
    // This Sunday is over on 2 March, so exactly one weekly reset is due.
    prefs().setString(PrefKeys::nowWeek, "2026-03-01T00:00:00");
    prefs().setInt(PrefKeys::specialItemSeq, GetParam().before);

    openMenu();

    EXPECT_EQ(prefs().getInt(PrefKeys::specialItemSeq), GetParam().after);
}

// 0 moves to 1 and 6 to 7, then 7 wraps to 0. Values outside the range, such as 12 and -1, also
// end at 0.
INSTANTIATE_TEST_SUITE_P(Values, SpecialItemSeq,
                         testing::Values(SpecialItemCase{0, 1}, SpecialItemCase{6, 7},
                                         SpecialItemCase{7, 0}, SpecialItemCase{12, 0},
                                         SpecialItemCase{-1, 0}));

// The seq values are loginRewardSeq before and after the reset; the calendars hold one state for
// each of the seven login days.
struct CalendarCase {
    const char* name;
    Calendar before;
    int seqBefore;
    Calendar after;
    int seqAfter;
};

class LoginCalendar : public Resets, public testing::WithParamInterface<CalendarCase> {};

TEST_P(LoginCalendar, MovesOnPastClaimedDaysAtTheDailyReset) {
    const CalendarCase& c = GetParam();
    // Yesterday's date makes the daily reset due. The week is left unset, which gets it a date but
    // no weekly reset.
    prefs().setInt(PrefKeys::nowDay, 1);
    prefs().setString(PrefKeys::nowDate, "2026-03-01T00:00:00");
    saveCalendar(c.before);
    prefs().setInt(PrefKeys::loginRewardSeq, c.seqBefore);

    openMenu();

    EXPECT_EQ(savedCalendar(), c.after);
    EXPECT_EQ(prefs().getInt(PrefKeys::loginRewardSeq), c.seqAfter);
}

// A day is 0 while closed, 1 when it can be claimed and 2 once claimed. The next day opens only
// after the current one is claimed: {2, 0, ...} becomes {2, 1, ...}, but an unclaimed day four
// stays as it is. After seven claimed days the calendar starts again at day one and the sequence
// moves on, 3 to 4, with 7 going back to 1 and not to 0.
INSTANTIATE_TEST_SUITE_P(
    Days, LoginCalendar,
    testing::Values(
        CalendarCase{"firstDayClaimable", {1, 0, 0, 0, 0, 0, 0}, 1, {1, 0, 0, 0, 0, 0, 0}, 1},
        CalendarCase{"firstDayClaimed", {2, 0, 0, 0, 0, 0, 0}, 1, {2, 1, 0, 0, 0, 0, 0}, 1},
        CalendarCase{"dayFourNotClaimed", {2, 2, 2, 1, 0, 0, 0}, 2, {2, 2, 2, 1, 0, 0, 0}, 2},
        CalendarCase{"dayFourClaimed", {2, 2, 2, 2, 0, 0, 0}, 2, {2, 2, 2, 2, 1, 0, 0}, 2},
        CalendarCase{"daySixClaimed", {2, 2, 2, 2, 2, 2, 0}, 2, {2, 2, 2, 2, 2, 2, 1}, 2},
        CalendarCase{"daySevenNotClaimed", {2, 2, 2, 2, 2, 2, 1}, 2, {2, 2, 2, 2, 2, 2, 1}, 2},
        CalendarCase{"weekClaimedFirstSet", {2, 2, 2, 2, 2, 2, 2}, 0, {1, 0, 0, 0, 0, 0, 0}, 1},
        CalendarCase{"weekClaimedMiddleSet", {2, 2, 2, 2, 2, 2, 2}, 3, {1, 0, 0, 0, 0, 0, 0}, 4},
        CalendarCase{"weekClaimedLastSet", {2, 2, 2, 2, 2, 2, 2}, 7, {1, 0, 0, 0, 0, 0, 0}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Weekdays count from Sunday as 0, so 3 is Wednesday.
struct WeekdayCase {
    DateTime date;
    int weekday;
    DateTime expected;
};

class NextWeekday : public testing::TestWithParam<WeekdayCase> {};

TEST_P(NextWeekday, IsTheFirstDateOnOrAfterThatFallsOnTheWeekday) {
    EXPECT_EQ(LoadGameInfo::GetNextWeekday(GetParam().date, GetParam().weekday),
              GetParam().expected);
}

// A date already on the weekday is returned unchanged, and the time of day is kept: Monday 9:30
// gives Wednesday 9:30. From Tuesday, 29 December 2026 the next Sunday is five days on, in the new
// year.
INSTANTIATE_TEST_SUITE_P(
    Dates, NextWeekday,
    testing::Values(WeekdayCase{DateTime::at(2026, 3, 1), 0, DateTime::at(2026, 3, 1)},
                    WeekdayCase{DateTime::at(2026, 3, 2), 0, DateTime::at(2026, 3, 8)},
                    WeekdayCase{DateTime::at(2026, 3, 7), 0, DateTime::at(2026, 3, 8)},
                    WeekdayCase{DateTime::at(2026, 3, 2, 9, 30), 3,
                                DateTime::at(2026, 3, 4, 9, 30)},
                    WeekdayCase{DateTime::at(2026, 12, 29), 0, DateTime::at(2027, 1, 3)}));

}  // namespace
