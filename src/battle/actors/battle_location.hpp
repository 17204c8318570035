#pragma once
#include <array>
#include <string_view>

// The kinds of battle a location key stands for: the seven world locations with three levels per
// stage, the four weekday dungeons with one level per stage, and the metal dungeon's one stage.
enum class LocationKind { World, Dungeon, Metal };

// One location key of the battle and the shape of its stages.
struct BattleLocation {
    std::string_view key;
    LocationKind kind;
    int stages;          // stages 1 to this
    int levelsPerStage;  // level indexes 0 to this - 1
};

// The twelve location keys: the world map's seven in map order, the four dungeons, then metal.
const std::array<BattleLocation, 12>& battleLocations();

// The location of a key, compared exactly; nullptr for any other text.
const BattleLocation* findBattleLocation(std::string_view key);

// The stages that end in a boss: every fifth, 5, 10, 15 and 20.
bool isBossStage(int stage);

// A boss waits on the third level of world stages 5, 10, 15 and 20 and on those dungeon stages.
bool isBossLevel(const BattleLocation& location, int stage, int levelIndex);
