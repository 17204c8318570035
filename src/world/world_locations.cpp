/*
 * Holds the fixed table of world locations, looks up a row by its 1-based index and prices a stage
 * by its global number.
 */
#include "world/world_locations.hpp"

#include <stdexcept>

// Built on the first call and kept until the program ends, so references into it stay valid. A
// row's index must equal its position plus 1, because worldLocation finds it by position.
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
    // Without this check, 0 would turn into -1 and wrap to a huge std::size_t. Index 4 reads
    // element 3, the desert.
    if (index < 1 || index > kWorldLocationCount) {
        throw std::out_of_range("no world location " + std::to_string(index));
    }
    return worldLocations()[static_cast<std::size_t>(index - 1)];
}

// The number is not checked: stage 80 costs 2, and so does one outside 1 to 140.
int stageEnergyCost(int globalStageNumber) {
    return globalStageNumber == 20 || globalStageNumber == 40 || globalStageNumber == 60 ? 3 : 2;
}
