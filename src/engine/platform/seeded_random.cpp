#include "engine/platform/seeded_random.hpp"

#include <algorithm>
#include <limits>

namespace engine {

namespace {
// Floats are drawn on a grid of 2^24 + 1 points, so both ends come up.
constexpr int kFloatSteps = 1 << 24;
}  // namespace

int SeededRandom::drawInt(int lo, int hi) {
    std::uint64_t span = static_cast<std::uint64_t>(std::int64_t{hi} - std::int64_t{lo}) + 1;
    // Rejecting the top (2^64 mod span) values keeps every result equally likely.
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t rejected = (kMax % span + 1) % span;
    std::uint64_t draw = engine_();
    while (draw > kMax - rejected) draw = engine_();
    return static_cast<int>(std::int64_t{lo} + static_cast<std::int64_t>(draw % span));
}

float SeededRandom::drawFloat(float lo, float hi) {
    int step = drawInt(0, kFloatSteps);
    if (step == 0) return lo;
    if (step == kFloatSteps) return hi;
    double fraction = static_cast<double>(step) / kFloatSteps;
    double value = double{lo} + (double{hi} - double{lo}) * fraction;
    return std::clamp(static_cast<float>(value), lo, hi);
}

}  // namespace engine
