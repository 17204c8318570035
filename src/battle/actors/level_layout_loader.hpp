#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "battle/actors/game_level_engine.hpp"
#include "battle/actors/level_file.hpp"
#include "battle/actors/level_piece_builders.hpp"
#include "engine/core/scene.hpp"

// What a load of the level folder built, and what it could not.
struct LevelLoadReport {
    std::vector<std::string> loaded;   // location keys whose layouts the tables now hold
    std::vector<std::string> missing;  // location keys without a level file
    std::vector<std::string> failed;   // "key: message" for files that do not read or build
};

// The file of a location's levels inside the level folder: "grassland.levels".
std::string levelFileName(std::string_view location);

// Reads the file of every location key in `folder`, builds each level as an inactive template
// of the scene and gives the templates to the tables. A missing or broken file is logged and
// reported, and the other locations load all the same.
LevelLoadReport loadLevelLayouts(engine::Scene& scene, GameLevelEngine& tables,
                                 const std::filesystem::path& folder,
                                 const LevelPieceBuilders& builders);
// The same from findLevelFolder() with the battle's builders; it defines the pieces' pictures.
LevelLoadReport loadLevelLayouts(engine::Scene& scene, GameLevelEngine& tables);
// Only the layouts of one location, as a battle needs: a battle plays the location it was
// entered for, and the next location's battle builds its own scene. An unknown key loads every
// location.
LevelLoadReport loadLocationLayouts(engine::Scene& scene, GameLevelEngine& tables,
                                    std::string_view location);

// Builds one read file into the scene and the tables: a template per level, tagged "stageLevel",
// named after its list ("levelsGrassland5[2]"), with every piece below it. Throws LevelFileError
// and then leaves the tables as they were.
void buildLevelFile(engine::Scene& scene, GameLevelEngine& tables, const LevelFile& file,
                    const LevelPieceBuilders& builders);
