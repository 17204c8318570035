#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/save_records.hpp"
#include "data/stage_stars.hpp"

// The seven locations of the world map, 20 stages each, in the order the player unlocks them.
inline constexpr int kWorldLocationCount = 7;
inline constexpr int kStagesPerLocation = 20;
inline constexpr int kWorldStageCount = kWorldLocationCount * kStagesPerLocation;

// One location as the map, the stage confirmation and the star-reward popup show it.
struct WorldLocation {
    int index;                // world index 1 to 7
    const char* key;          // "grassland" ... "cave", as the battle reads it
    const char* displayName;  // "Bouncing Grass" ...
    const char* monster;      // the location's monster, as the confirmation shows it
    const char* rewardTitle;  // the star-reward popup's title, "Bouncing Grassland Star Reward" ...
    int starRewardItem;       // catalogue id of the grade "4" item paid at 60 stars
    const char* starItemType;  // that item's type, "shield", "ball" or "soul": its badge
};

const std::array<WorldLocation, kWorldLocationCount>& worldLocations();
// Throws std::out_of_range for an index outside 1 to 7.
const WorldLocation& worldLocation(int index);

// The global stage number 1 to 140 of stage 1 to 20 of location 1 to 7.
inline int globalStage(int location, int stage) {
    return (location - 1) * kStagesPerLocation + stage;
}
inline int locationOfGlobalStage(int g) {
    return (g - 1) / kStagesPerLocation + 1;
}
inline int stageOfGlobalStage(int g) {
    return (g - 1) % kStagesPerLocation + 1;
}

// The energy a world stage costs: 3 for the twentieth stages of the first three locations, 2 for
// every other stage.
int stageEnergyCost(int globalStageNumber);
