#pragma once
#include <string>

#include "engine/platform/date_time.hpp"

// The quest screen's countdowns, on the local wall clock: a day is 24 hours also when the clock
// moves for summer time.
namespace quest_countdown {

// The time to the next midnight, "HH:MM:SS" in total hours: "24:00:00" at midnight itself.
std::string untilNextDay(engine::DateTime now);
// The time to the Monday 00:00 after the coming Sunday, "D Days, HH:MM:SS".
std::string untilNextWeek(engine::DateTime now);

}  // namespace quest_countdown
