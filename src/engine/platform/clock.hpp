#pragma once
#include "engine/platform/date_time.hpp"

namespace engine {

// Where the game learns the local date and time; the app reads the system, a test sets it.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;

    DateTime today() const { return now().date(); }
    int weekday() const { return now().weekday(); }  // 0 Sunday ... 6 Saturday
    int month() const { return now().month(); }      // 1 to 12
};

}  // namespace engine
