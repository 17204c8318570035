/*
 * Wraps a millisecond point on the local time line and derives every calendar field from it on
 * demand, so no field can disagree with another. The getters split the point into whole days and
 * the rest of the day. Values built from a time point, from parts or by arithmetic all pass
 * through the one constructor that checks the year.
 */
#include "engine/platform/date_time.hpp"

#include <stdexcept>
#include <string>

namespace engine {

namespace {
using namespace std::chrono;

constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

year_month_day calendarDay(DateTime::TimePoint point) {
    return year_month_day{floor<days>(point)};
}

// Floor rounds down even before 1970, so the rest is never negative: one millisecond before the
// epoch gives 1969-12-31 and 23:59:59.999.
hh_mm_ss<DateTime::Millis> timeOfDay(DateTime::TimePoint point) {
    return hh_mm_ss<DateTime::Millis>{point - floor<days>(point)};
}
}  // namespace

DateTime::DateTime(TimePoint point) : point_(point) {
    int y = static_cast<int>(calendarDay(point).year());
    if (y < kFirstYear || y > kLastYear) {
        throw std::out_of_range("date-time outside the years 1 to 9999 (year " + std::to_string(y) +
                                ")");
    }
}

std::optional<DateTime> DateTime::fromParts(int year, int month, int day, int hour, int minute,
                                            int second) {
    // Checked before the casts to unsigned below, which would turn a negative month or day into a
    // large number. Second 60 is refused, so a leap second has no form here.
    if (year < kFirstYear || year > kLastYear || month < 1 || month > 12 || day < 1 || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                       std::chrono::day{static_cast<unsigned>(day)}};
    // Needs year, month and day together: 2028-02-29 passes, 2026-02-29 does not.
    if (!ymd.ok()) return std::nullopt;
    return DateTime(local_days{ymd} + hours{hour} + minutes{minute} + seconds{second});
}

DateTime DateTime::at(int year, int month, int day, int hour, int minute, int second) {
    auto value = fromParts(year, month, day, hour, minute, second);
    if (!value) {
        throw std::invalid_argument("no such date-time: " + std::to_string(year) + "-" +
                                    std::to_string(month) + "-" + std::to_string(day) + " " +
                                    std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                                    std::to_string(second));
    }
    return *value;
}

int DateTime::year() const {
    return static_cast<int>(calendarDay(point_).year());
}
int DateTime::month() const {
    return static_cast<int>(unsigned(calendarDay(point_).month()));
}
int DateTime::day() const {
    return static_cast<int>(unsigned(calendarDay(point_).day()));
}
int DateTime::hour() const {
    return static_cast<int>(timeOfDay(point_).hours().count());
}
int DateTime::minute() const {
    return static_cast<int>(timeOfDay(point_).minutes().count());
}
int DateTime::second() const {
    return static_cast<int>(timeOfDay(point_).seconds().count());
}
int DateTime::millisecond() const {
    return static_cast<int>(timeOfDay(point_).subseconds().count());
}

int DateTime::weekday() const {
    // c_encoding counts from Sunday as 0; 1970-01-01, a Thursday, gives 4.
    return static_cast<int>(std::chrono::weekday{floor<days>(point_)}.c_encoding());
}

DateTime DateTime::date() const {
    return DateTime(floor<days>(point_));
}

DateTime DateTime::operator+(Millis delta) const {
    // The constructor checks the result again, so a step just past year 9999 throws; += assigns
    // only afterwards, so the old value then stays.
    return DateTime(point_ + delta);
}

}  // namespace engine
