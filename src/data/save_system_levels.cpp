/*
 * Turns experience into levels by walking a rising cost curve, for players and for pets. Both
 * walks share one routine and differ in their step function and in the registers they fill. Those
 * registers live in the runtime and carry the result from one call to the next, so getLevel or
 * getPetLevel has to run before the queries that read it. The two sets are separate, so a pet
 * query leaves the player's results alone.
 */
#include <cmath>

#include "data/level_registers.hpp"
#include "data/saturating_int.hpp"
#include "data/save_system.hpp"
#include "engine/platform/runtime.hpp"

namespace {

constexpr int kLevelCap = 100;

LevelRegisters& registers() {
    return engine::Runtime::current().state<LevelRegisters>();
}

// i^3 + 5: what the curve's single-precision formula gives for every step below the cap.
std::int64_t playerStep(int i) {
    return std::int64_t{i} * i * i + 5;
}

// ceil(4 i^4 / 3) + 5 in single precision, step by step; above step 51 this is not the exact
// value, and the curve has always used it as it is.
std::int64_t petStep(int i) {
    // Fits in 32 bits because walkCurve goes no further than step 99, and 99^4 is 96059601.
    const std::int32_t fourth = i * i * i * i;
    float value = static_cast<float>(fourth);
    value = value * 4.0f;
    value = value / 3.0f;
    value = std::ceil(value) + 5.0f;
    return std::lround(value);
}

// References into LevelRegisters, so the walk updates the player or pet set in place. All five
// have the same type, so the callers' braces must keep this order.
struct CurveRegisters {
    std::int32_t& generatedLevel;
    std::int32_t& selectedLevel;
    std::int32_t& selectedTotalNextExp;
    std::int32_t& selectedNextExp;
    std::int32_t& selectedRemainingExp;
};

// The level is 1 plus the number of whole steps the experience covers, up to the cap.
std::int32_t walkCurve(std::int32_t exp, std::int64_t (*step)(int), CurveRegisters r) {
    r.generatedLevel = 1;
    r.selectedLevel = 1;
    r.selectedTotalNextExp = 1;
    r.selectedNextExp = 1;
    r.selectedRemainingExp = 0;
    std::int64_t sum = 0;
    for (int i = 1; i < kLevelCap; ++i) {
        const std::int64_t span = step(i);
        // The pet steps add up past the 32-bit range before the cap; clamping the sum keeps the
        // casts below lossless.
        sum = saturateInt32(sum + span);
        // Player experience 10 covers the first sum, 6, but not the second, 19: level 2, starting
        // at 6, with a span of 13.
        if (exp < sum) {
            r.selectedTotalNextExp = static_cast<std::int32_t>(sum);
            r.selectedNextExp = saturateInt32(span);
            break;
        }
        r.generatedLevel = r.selectedLevel = i + 1;
        r.selectedRemainingExp = static_cast<std::int32_t>(sum);
    }
    return r.generatedLevel;
}

}  // namespace

std::int32_t SaveSystem::getLevel(std::int32_t currentExp) {
    LevelRegisters& r = registers();
    return walkCurve(currentExp, playerStep,
                     {r.generatedLevel, r.selectedLevel, r.selectedTotalNextExp, r.selectedNextExp,
                      r.selectedRemainingExp});
}

std::int32_t SaveSystem::getNextExp(std::int32_t) {
    LevelRegisters& r = registers();
    r.generatedNextExp = r.selectedNextExp;
    return r.generatedNextExp;
}

std::int32_t SaveSystem::getRemainingExp(std::int32_t currentExp) {
    LevelRegisters& r = registers();
    // After getLevel(10) the stored start is 6, so this gives 4.
    r.selectedRemainingExp = addSaturated(currentExp, -std::int64_t{r.selectedRemainingExp});
    return r.selectedRemainingExp;
}

std::int32_t SaveSystem::getCountNewLevel(std::int32_t addedExp) {
    const std::int32_t exp = LoadPlayer().exp;
    // Taken first, so that the second getLevel leaves its registers in place. Going from 5 to 20
    // experience moves level 1 to 3 and returns 2.
    const std::int32_t before = getLevel(exp);
    return getLevel(addSaturated(exp, addedExp)) - before;
}

std::int32_t SaveSystem::getPetLevel(std::int32_t currentExp) {
    LevelRegisters& r = registers();
    return walkCurve(currentExp, petStep,
                     {r.generatedPetLevel, r.selectedPetLevel, r.selectedPetTotalNextExp,
                      r.selectedPetNextExp, r.selectedPetRemainingExp});
}

std::int32_t SaveSystem::getPetNextExp(std::int32_t) {
    LevelRegisters& r = registers();
    r.generatedPetNextExp = r.selectedPetNextExp;
    return r.generatedPetNextExp;
}

std::int32_t SaveSystem::getPetRemainingExp(std::int32_t currentExp) {
    LevelRegisters& r = registers();
    r.selectedPetRemainingExp = addSaturated(currentExp, -std::int64_t{r.selectedPetRemainingExp});
    return r.selectedPetRemainingExp;
}

std::int32_t SaveSystem::getPetRealStat(const std::string& type, std::int32_t baseStat) {
    const std::int64_t levelsGained = registers().generatedPetLevel - 1;
    const std::int64_t base = baseStat;
    // Dividing before multiplying drops the fraction for each level: base hp 23 at level 3 gives
    // 23 + 4 * 2 = 31.
    if (type == "hp") return saturateInt32(base + base / 5 * levelsGained);
    if (type == "atk" || type == "def") return saturateInt32(base + base / 2 * levelsGained);
    return 0;
}
