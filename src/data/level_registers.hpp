#pragma once
#include <cstdint>

// What the last level queries found. Some queries answer from these instead of recomputing, so
// their answers depend on the query made before; they live in the runtime, so every run and
// every test starts from the values before any query.
struct LevelRegisters {
    std::int32_t generatedLevel = 1;
    std::int32_t generatedNextExp = 1;
    std::int32_t selectedLevel = 1;
    std::int32_t selectedTotalNextExp = 0;
    std::int32_t selectedNextExp = 0;
    std::int32_t selectedRemainingExp = 0;

    std::int32_t generatedPetLevel = 1;
    std::int32_t generatedPetNextExp = 1;
    std::int32_t selectedPetLevel = 1;
    std::int32_t selectedPetTotalNextExp = 0;
    std::int32_t selectedPetNextExp = 0;
    std::int32_t selectedPetRemainingExp = 0;
};
