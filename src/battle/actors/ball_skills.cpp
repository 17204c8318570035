/*
 * Turns a skill level into the number that skill applies, by looking it up in a small table per
 * skill. byLevel does the range check for them all and gives nullopt outside the table, which
 * callers must test. Where a factor scales damage, scaledUp rounds the result up. The functions
 * keep no state between calls.
 */
#include "battle/actors/ball_skills.hpp"

#include <array>
#include <cmath>
#include <cstddef>

namespace ball_skills {

namespace {

// A damage times a factor, in single precision, rounded up.
int scaledUp(int damage, float factor) {
    return static_cast<int>(std::ceil(static_cast<float>(damage) * factor));
}

// Levels count from 1 and the array from 0, so level 1 reads entry 0.
template <class T, std::size_t N>
std::optional<T> byLevel(const std::array<T, N>& table, int level) {
    if (level < 1 || level > static_cast<int>(N)) return std::nullopt;
    return table[static_cast<std::size_t>(level - 1)];
}

}  // namespace

std::optional<CriticalRule> critical(int level) {
    static constexpr std::array<CriticalRule, 5> kRules = {
        CriticalRule{6, 20}, CriticalRule{8, 15}, CriticalRule{10, 11}, CriticalRule{12, 9},
        CriticalRule{16, 6}};
    return byLevel(kRules, level);
}

std::optional<int> breakBallCharge(int level, int damage) {
    static constexpr std::array<float, 4> kFactors = {0.5f, 0.75f, 1.0f, 1.5f};
    auto factor = byLevel(kFactors, level);
    if (!factor) return std::nullopt;
    // Factor 1 skips the trip through float, which cannot hold every int above 16,777,216 exactly.
    if (level == 3) return damage;
    return scaledUp(damage, *factor);
}

std::optional<int> bounceChainStep(int level) {
    static constexpr std::array<int, 4> kSteps = {1, 2, 3, 5};
    return byLevel(kSteps, level);
}

std::optional<int> vampireHeal(int level, int damage) {
    static constexpr std::array<float, 5> kFactors = {0.03f, 0.05f, 0.07f, 0.09f, 0.12f};
    auto factor = byLevel(kFactors, level);
    if (!factor) return std::nullopt;
    // Rounding up makes any positive damage heal at least 1: damage 1 at level 1 gives 0.03, so 1.
    return scaledUp(damage, *factor);
}

std::optional<int> regenerationHeal(int level) {
    static constexpr std::array<int, 4> kHeals = {2, 3, 4, 5};
    return byLevel(kHeals, level);
}

std::optional<int> shadowDamage(int level, int damage) {
    static constexpr std::array<float, 3> kFactors = {0.75f, 0.85f, 1.0f};
    auto factor = byLevel(kFactors, level);
    if (!factor) return std::nullopt;
    if (level == 3) return damage;
    return scaledUp(damage, *factor);
}

float flightSpeed(int spd) {
    // At spd 30 the product is 1.5 and the speed 7.5.
    return 6.0f + static_cast<float>(static_cast<double>(spd) * 0.05);
}

}  // namespace ball_skills
