#pragma once
#include <cstdint>
#include <vector>

#include "data/save_records.hpp"

// The stars array of a world location (1 to 7) in the stage record; throws std::out_of_range
// otherwise.
const std::vector<std::int32_t>& locationStars(const StageData& record, int location);

// The stars of one stage, checked: a short array is a damaged record and throws
// std::out_of_range naming the stage.
std::int32_t stageStars(const StageData& record, int location, int stage);
