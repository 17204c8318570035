/*
 * Formats the time left until a target moment: each public function works out its target, and
 * split breaks the difference into whole units for printing.
 */
#include "meta/quest_countdown.hpp"

#include <chrono>
#include <cstdio>

#include "data/load_game_info.hpp"

namespace quest_countdown {

namespace {

constexpr int kSunday = 0;

struct Span {
    long long days, hours, totalHours, minutes, seconds;
};

Span split(engine::DateTime::Millis span) {
    long long total = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    if (total < 0) total = 0;
    // hours is the rest within a day, totalHours the whole span: 90061 seconds give 1 day, 1 hour,
    // 25 total hours, 1 minute and 1 second. A negative span was set to zero above, so no part is
    // negative.
    return {total / 86400, total / 3600 % 24, total / 3600, total / 60 % 60, total % 60};
}

}  // namespace

std::string untilNextDay(engine::DateTime now) {
    Span s = split(now.date() + std::chrono::days(1) - now);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", s.totalHours, s.minutes, s.seconds);
    return text;
}

std::string untilNextWeek(engine::DateTime now) {
    engine::DateTime target =
        LoadGameInfo::GetNextWeekday(now.date(), kSunday) + std::chrono::days(1);
    Span s = split(target - now);
    char text[48];
    std::snprintf(text, sizeof text, "%lld Days, %02lld:%02lld:%02lld", s.days, s.hours, s.minutes,
                  s.seconds);
    return text;
}

}  // namespace quest_countdown
