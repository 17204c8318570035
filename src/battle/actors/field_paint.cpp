/*
 * Hashes seed and index with integer mixing; keeping 24 bits makes the float exact and below 1.
 */
#include "battle/actors/field_paint.hpp"

float scatter(std::uint32_t seed, std::uint32_t index) {
    std::uint32_t x = seed * 0x9E3779B9u ^ (index + 0x7F4A7C15u) * 0x85EBCA6Bu;
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return static_cast<float>(x >> 8) / static_cast<float>(1u << 24);
}
