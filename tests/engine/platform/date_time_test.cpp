#include "engine/platform/date_time.hpp"
#include "engine/platform/system_clock.hpp"
#include "engine/platform/test_clock.hpp"

#include <gtest/gtest.h>

#include <ctime>
#include <stdexcept>

namespace {
using engine::DateTime;
using namespace std::chrono_literals;

TEST(DateTime, FieldsAndWeekday) {
    DateTime when = DateTime::at(2026, 12, 26, 14, 5, 9) + 250ms;
    EXPECT_EQ(when.year(), 2026);
    EXPECT_EQ(when.month(), 12);
    EXPECT_EQ(when.day(), 26);
    EXPECT_EQ(when.hour(), 14);
    EXPECT_EQ(when.minute(), 5);
    EXPECT_EQ(when.second(), 9);
    EXPECT_EQ(when.millisecond(), 250);
    EXPECT_EQ(when.weekday(), 6) << "26 December 2026 is a Saturday";
    EXPECT_EQ(DateTime::at(2026, 12, 27).weekday(), 0) << "Sunday is 0";
    EXPECT_EQ(DateTime::at(2026, 3, 2).weekday(), 1);
    EXPECT_EQ(when.date(), DateTime::at(2026, 12, 26));
}

TEST(DateTime, WallClockArithmeticAcrossMonthsYearsAndLeapDays) {
    EXPECT_EQ(DateTime::at(2026, 12, 31, 23, 59, 59) + 1s, DateTime::at(2027, 1, 1));
    EXPECT_EQ(DateTime::at(2024, 2, 28, 12) + std::chrono::days(1), DateTime::at(2024, 2, 29, 12));
    EXPECT_EQ(DateTime::at(2026, 2, 28, 12) + std::chrono::days(1), DateTime::at(2026, 3, 1, 12));
    EXPECT_EQ(DateTime::at(2026, 3, 2) - 180s, DateTime::at(2026, 3, 1, 23, 57, 0));
    EXPECT_EQ(DateTime::at(2026, 3, 9) - DateTime::at(2026, 3, 2), std::chrono::days(7));
    EXPECT_LT(DateTime::at(2026, 3, 2), DateTime::at(2026, 3, 2) + 1ms);
}

TEST(DateTime, RefusesDatesThatDoNotExist) {
    EXPECT_FALSE(DateTime::fromParts(2026, 2, 29).has_value());
    EXPECT_FALSE(DateTime::fromParts(2026, 1, 1, 24).has_value());
    EXPECT_FALSE(DateTime::fromParts(10000, 1, 1).has_value());
    EXPECT_TRUE(DateTime::fromParts(2028, 2, 29).has_value());
    EXPECT_THROW(DateTime::at(2026, 6, 31), std::invalid_argument);
    EXPECT_THROW(DateTime::at(9999, 12, 31, 23, 59, 59) + 1s, std::out_of_range);
    EXPECT_THROW(DateTime::at(1, 1, 1) - 1ms, std::out_of_range);
}

TEST(TestClock, StandsStillUntilSetOrAdvanced) {
    engine::TestClock clock(DateTime::at(2026, 10, 31, 23, 0, 0));
    EXPECT_EQ(clock.now(), DateTime::at(2026, 10, 31, 23, 0, 0));
    EXPECT_EQ(clock.month(), 10);
    EXPECT_EQ(clock.weekday(), 6);
    clock.advance(std::chrono::hours(1));
    EXPECT_EQ(clock.today(), DateTime::at(2026, 11, 1));
    EXPECT_EQ(clock.month(), 11);
    EXPECT_EQ(clock.weekday(), 0);
    clock.set(DateTime::at(2027, 1, 1, 8));
    EXPECT_EQ(clock.now().year(), 2027);
}

TEST(SystemClock, ReadsTheLocalWallClock) {
    std::time_t before = std::time(nullptr);
    DateTime now = engine::SystemClock().now();
    std::tm local{};
    localtime_r(&before, &local);
    DateTime expected =
        DateTime::at(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                     local.tm_min, local.tm_sec == 60 ? 59 : local.tm_sec);
    EXPECT_GE(now, expected);
    EXPECT_LT(now - expected, std::chrono::seconds(5));
}

}  // namespace
