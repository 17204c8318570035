/*
 * Holds the fixed table of battle locations and answers which of their levels end in a boss.
 * Lookups walk the table and hand out pointers into it, which stay valid because it is a function
 * static. The boss test combines a location's kind with the stage and level index.
 */
#include "battle/actors/battle_location.hpp"

const std::array<BattleLocation, 12>& battleLocations() {
    static const std::array<BattleLocation, 12> kLocations{{
        {"grassland", LocationKind::World, 20, 3},
        {"forest", LocationKind::World, 20, 3},
        {"river", LocationKind::World, 20, 3},
        {"desert", LocationKind::World, 20, 3},
        {"snow", LocationKind::World, 20, 3},
        {"graveyard", LocationKind::World, 20, 3},
        {"cave", LocationKind::World, 20, 3},
        {"blaze", LocationKind::Dungeon, 20, 1},
        {"bolt", LocationKind::Dungeon, 20, 1},
        {"gaia", LocationKind::Dungeon, 20, 1},
        {"leviathan", LocationKind::Dungeon, 20, 1},
        {"metal", LocationKind::Metal, 1, 3},
    }};
    return kLocations;
}

const BattleLocation* findBattleLocation(std::string_view key) {
    for (const BattleLocation& location : battleLocations()) {
        if (location.key == key) return &location;
    }
    return nullptr;
}

bool isBossStage(int stage) {
    return stage == 5 || stage == 10 || stage == 15 || stage == 20;
}

bool isBossLevel(const BattleLocation& location, int stage, int levelIndex) {
    if (location.kind == LocationKind::Metal || !isBossStage(stage)) return false;
    // levelIndex counts from 0, so 2 is a world stage's third level: forest stage 10 has its boss
    // at index 2, not 1. A dungeon stage has only index 0.
    return location.kind == LocationKind::Dungeon ? levelIndex == 0 : levelIndex == 2;
}
