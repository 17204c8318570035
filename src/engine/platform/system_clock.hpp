#pragma once
#include "engine/platform/clock.hpp"

namespace engine {

// The machine's local time, as the player's calendar shows it.
class SystemClock : public Clock {
  public:
    DateTime now() const override;
};

}  // namespace engine
