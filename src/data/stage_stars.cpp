/*
 * Maps a world location and a one-based stage number to a star count. stageStars leaves the
 * location check to locationStars, then checks the stage against the length of the array it gets
 * back.
 */
#include "data/stage_stars.hpp"

#include <stdexcept>
#include <string>

const std::vector<std::int32_t>& locationStars(const StageData& record, int location) {
    switch (location) {
        case 1:
            return record.stage1;
        case 2:
            return record.stage2;
        case 3:
            return record.stage3;
        case 4:
            return record.stage4;
        case 5:
            return record.stage5;
        case 6:
            return record.stage6;
        case 7:
            return record.stage7;
        default:
            throw std::out_of_range("no stars array for world location " +
                                    std::to_string(location));
    }
}

std::int32_t stageStars(const StageData& record, int location, int stage) {
    const auto& stars = locationStars(record, location);
    // The test for stage < 1 comes first, so the cast never sees a negative number.
    if (stage < 1 || static_cast<std::size_t>(stage) > stars.size()) {
        throw std::out_of_range("the stage record has no stars for stage " + std::to_string(stage) +
                                " of world location " + std::to_string(location));
    }
    // Stage 1 sits at index 0.
    return stars[static_cast<std::size_t>(stage - 1)];
}
