#pragma once
#include <algorithm>
#include <cstdint>

// Sums of saved values are taken in 64 bits and kept within +-2147483647, so a damaged or huge
// balance can neither wrap around nor reach the one value whose negation does not fit.
inline constexpr std::int64_t kSaturatedMax = 2147483647;

constexpr std::int32_t saturateInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp(value, -kSaturatedMax, kSaturatedMax));
}

constexpr std::int32_t addSaturated(std::int32_t a, std::int64_t b) {
    return saturateInt32(std::int64_t{a} + b);
}
