#pragma once
#include "engine/platform/clock.hpp"

namespace engine {

// A clock that stands still until a test sets or advances it.
class TestClock : public Clock {
  public:
    explicit TestClock(DateTime start) : now_(start) {}

    DateTime now() const override { return now_; }
    void set(DateTime when) { now_ = when; }
    void advance(DateTime::Millis delta) { now_ += delta; }

  private:
    DateTime now_;
};

}  // namespace engine
