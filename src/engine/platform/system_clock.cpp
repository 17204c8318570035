/*
 * Splits a single reading of the system clock into local calendar fields, taken from its whole
 * seconds, and the remaining milliseconds.
 */
#include "engine/platform/system_clock.hpp"

#include <ctime>
#include <stdexcept>

namespace engine {

DateTime SystemClock::now() const {
    using namespace std::chrono;
    auto instant = system_clock::now();
    std::time_t whole = system_clock::to_time_t(instant);
    std::tm local{};
    if (localtime_r(&whole, &local) == nullptr) {
        throw std::runtime_error("the system clock's time cannot be turned into local time");
    }
    auto millis = duration_cast<milliseconds>(instant - system_clock::from_time_t(whole));
    if (millis < milliseconds::zero()) millis += seconds{1};
    // The tm structure counts years from 1900 and months from 0; a leap second, reported as 60, is
    // folded into 59.
    return DateTime::at(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                        local.tm_min, local.tm_sec == 60 ? 59 : local.tm_sec) +
           millis;
}

}  // namespace engine
