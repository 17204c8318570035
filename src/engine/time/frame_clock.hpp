#pragma once
#include <cmath>
#include <cstdint>

namespace engine {

// The game runs a fixed step: every frame lasts exactly kFrameSeconds and time is counted in
// whole frames, so waits and timers never drift with a float accumulator.
inline constexpr int kFramesPerSecond = 50;
inline constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

using FrameIndex = std::int64_t;

// The number of whole frames a wait of `seconds` lasts: at least one, and enough that the
// frames add up to the wait. The small tolerance keeps 0.02 from becoming two frames.
inline FrameIndex framesForSeconds(double seconds) {
    double frames = std::ceil(seconds * kFramesPerSecond - 1e-6);
    return frames < 1 ? 1 : static_cast<FrameIndex>(frames);
}

}  // namespace engine
