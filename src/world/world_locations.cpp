#include "world/world_locations.hpp"

#include <stdexcept>

const std::array<WorldLocation, kWorldLocationCount>& worldLocations() {
    static const std::array<WorldLocation, kWorldLocationCount> table = {{
        {1, "grassland", "Bouncing Grass", "slime", "Bouncing Grassland Star Reward", 19, "shield"},
        {2, "forest", "Bush Forest", "mushroom", "Bush Forest Star Reward", 30, "ball"},
        {3, "river", "Floating River", "fish", "Floating River Star Reward", 43, "shield"},
        {4, "desert", "Scorching Desert", "worm", "Scorching Desert Star Reward", 66, "soul"},
        {5, "snow", "Rolling Snow", "seal", "Rolling Snow Star Reward", 80, "soul"},
        {6, "graveyard", "Dark Graveyard", "ghost", "Dark Graveyard Star Reward", 87, "ball"},
        {7, "cave", "Tranquil Cave", "mole", "Tranquil Cave Star Reward", 117, "soul"},
    }};
    return table;
}

const WorldLocation& worldLocation(int index) {
    if (index < 1 || index > kWorldLocationCount) {
        throw std::out_of_range("no world location " + std::to_string(index));
    }
    return worldLocations()[static_cast<std::size_t>(index - 1)];
}

int stageEnergyCost(int globalStageNumber) {
    return globalStageNumber == 20 || globalStageNumber == 40 || globalStageNumber == 60 ? 3 : 2;
}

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
    if (stage < 1 || static_cast<std::size_t>(stage) > stars.size()) {
        throw std::out_of_range("the stage record has no stars for stage " + std::to_string(stage) +
                                " of world location " + std::to_string(location));
    }
    return stars[static_cast<std::size_t>(stage - 1)];
}
