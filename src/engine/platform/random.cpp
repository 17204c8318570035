/*
 * Checks the bounds of a draw before handing it to the source's own drawInt or drawFloat, which
 * can therefore rely on lo <= hi.
 */
#include "engine/platform/random.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

int Random::range(int lo, int hi, Upper upper) {
    // Widened first, since hi - 1 would overflow an int at INT_MIN; range(3, 3, Excluded) gives
    // last = 2 and throws.
    std::int64_t last = upper == Upper::Included ? std::int64_t{hi} : std::int64_t{hi} - 1;
    if (last < lo) {
        throw std::invalid_argument("empty random range from " + std::to_string(lo) + " to " +
                                    std::to_string(hi) +
                                    (upper == Upper::Included ? " included" : " excluded"));
    }
    return drawInt(lo, static_cast<int>(last));
}

float Random::rangeFloat(float lo, float hi) {
    if (std::isnan(lo) || std::isnan(hi) || lo > hi) {
        throw std::invalid_argument("bad random float range from " + std::to_string(lo) + " to " +
                                    std::to_string(hi));
    }
    return drawFloat(lo, hi);
}

}  // namespace engine
