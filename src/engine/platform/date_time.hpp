#pragma once
#include <chrono>
#include <compare>
#include <optional>

namespace engine {

// A local wall-clock date and time (no time zone), to the millisecond, within the years 1 to
// 9999. Arithmetic is on the wall clock, so adding a day always lands at the same time of day.
class DateTime {
  public:
    using Millis = std::chrono::milliseconds;
    using TimePoint = std::chrono::local_time<Millis>;

    // 1970-01-01T00:00:00.
    DateTime() = default;
    // Throws std::out_of_range outside the years 1 to 9999.
    explicit DateTime(TimePoint point);

    // Empty when a field is out of its range (including a day the month does not have).
    static std::optional<DateTime> fromParts(int year, int month, int day, int hour = 0,
                                             int minute = 0, int second = 0);
    // As fromParts, but throws std::invalid_argument on a date that does not exist.
    static DateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    int year() const;
    int month() const;  // 1 to 12
    int day() const;    // 1 to 31
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;
    int weekday() const;    // 0 Sunday, 1 Monday ... 6 Saturday
    DateTime date() const;  // the same day at midnight
    TimePoint timePoint() const { return point_; }

    DateTime operator+(Millis delta) const;
    DateTime operator-(Millis delta) const { return *this + (-delta); }
    Millis operator-(const DateTime& other) const { return point_ - other.point_; }
    DateTime& operator+=(Millis delta) { return *this = *this + delta; }

    auto operator<=>(const DateTime&) const = default;
    bool operator==(const DateTime&) const = default;

  private:
    TimePoint point_{};
};

}  // namespace engine
