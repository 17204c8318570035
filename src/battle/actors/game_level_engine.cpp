/*
 * Finds the layout template of a battle level from a location key, a stage and a level index. A
 * table maps each key to the member that holds its lists, and levels() is where key and stage are
 * checked; getLevelStage and setLevels both go through it. Stages count from 1, while list
 * elements and level indexes count from 0. A list must be filled before getLevelStage reads it,
 * since an empty one makes the lookup throw.
 */
#include "battle/actors/game_level_engine.hpp"

#include <stdexcept>

#include "engine/core/scene.hpp"

namespace {

// The layout lists a listed location key selects.
struct LocationLevels {
    const char* key;
    GameLevelEngine::StageLayouts GameLevelEngine::*stages;  // nullptr for metal's one list
    const char* levelsPrefix;
};

using E = GameLevelEngine;
constexpr LocationLevels kLocationLevels[] = {
    {"grassland", &E::levelsGrassland, "levelsGrassland"},
    {"forest", &E::levelsForest, "levelsForest"},
    {"river", &E::levelsRiver, "levelsRiver"},
    {"desert", &E::levelsDesert, "levelsDesert"},
    {"snow", &E::levelsSnow, "levelsSnow"},
    {"graveyard", &E::levelsGraveyard, "levelsGraveyard"},
    {"cave", &E::levelsCave, "levelsCave"},
    {"blaze", &E::levelsDungeonBlaze, "levelsDungeonBlaze"},
    {"bolt", &E::levelsDungeonBolt, "levelsDungeonBolt"},
    {"gaia", &E::levelsDungeonGaia, "levelsDungeonGaia"},
    {"leviathan", &E::levelsDungeonLevi, "levelsDungeonLevi"},
    {"metal", nullptr, "levelsMetal"},
};

const LocationLevels* findLocation(const std::string& key) {
    for (const LocationLevels& fields : kLocationLevels) {
        if (key == fields.key) return &fields;
    }
    return nullptr;
}

// Returns one element of a list and throws rather than hand back a reference to nothing; listName
// serves only the messages. With three templates, levels 0 to 2 pass the range check and 3 throws.
engine::GameObject& layoutAt(const GameLevelEngine::LayoutList& list, int level,
                             const std::string& listName) {
    if (level < 0 || static_cast<std::size_t>(level) >= list.size()) {
        throw std::out_of_range("GameLevelEngine.getLevelStage: " + listName + " has no element " +
                                std::to_string(level) + " (it holds " +
                                std::to_string(list.size()) + ")");
    }
    const engine::ObjectRef& layout = list[static_cast<std::size_t>(level)];
    if (!layout) {
        throw engine::MissingObjectError("GameLevelEngine.getLevelStage: " + listName +
                                         " element " + std::to_string(level) +
                                         " is not set or is gone");
    }
    return *layout;
}

}  // namespace

GameLevelEngine::TerrainPictures GameLevelEngine::terrainPictureKeys(const std::string& suffix) {
    const std::string stem = "terrain/";
    return {stem + "terrain1" + suffix,       stem + "terrain2" + suffix,
            stem + "terrain3" + suffix,       stem + "terrainShadow1" + suffix,
            stem + "terrainShadow2" + suffix, stem + "terrainShadow3" + suffix};
}

std::string GameLevelEngine::shadowPictureKey(const std::string& name) {
    return "shadow/" + name;
}

engine::GameObject& GameLevelEngine::getLevelStage(const std::string& location, int stage,
                                                   int level) const {
    // The first grassland layout is read only when the lookup falls back to it, so one missing
    // template leaves every other level reachable.
    if (const LayoutList* list = levels(location, stage)) {
        return layoutAt(*list, level, levelsName(location, stage));
    }
    // Reached for an unlisted key or a stage without a list, such as metal stage 2. A listed stage
    // whose list is empty does not come here, because layoutAt throws for it above. The requested
    // level is dropped and index 0 is used.
    return layoutAt(levelsGrassland[0], 0, "levelsGrassland1");
}

GameLevelEngine::LayoutList* GameLevelEngine::levels(const std::string& location, int stage) {
    const LocationLevels* fields = findLocation(location);
    if (!fields) return nullptr;
    if (!fields->stages) return stage == 1 ? &levelsMetal : nullptr;
    // The array index below is unchecked, so this keeps it within 0 to 19; stage 7 reads element
    // 6.
    if (stage < 1 || stage > 20) return nullptr;
    return &(this->*(fields->stages))[static_cast<std::size_t>(stage - 1)];
}

const GameLevelEngine::LayoutList* GameLevelEngine::levels(const std::string& location,
                                                           int stage) const {
    // The other overload only looks up an address, and the result becomes const again on return.
    return const_cast<GameLevelEngine*>(this)->levels(location, stage);
}

// Unlike levels(), this does not check the stage, so river with stage 25 still gives
// "levelsRiver25".
std::string GameLevelEngine::levelsName(const std::string& location, int stage) {
    const LocationLevels* fields = findLocation(location);
    if (!fields) return "levels of \"" + location + "\"";
    if (!fields->stages) return fields->levelsPrefix;
    return fields->levelsPrefix + std::to_string(stage);
}

// Replaces the stage's whole list instead of adding to it. When the key or stage is refused, no
// list has been changed.
void GameLevelEngine::setLevels(const std::string& location, int stage, LayoutList templates) {
    LayoutList* list = levels(location, stage);
    if (!list) {
        throw std::invalid_argument("GameLevelEngine.setLevels: no layout list for \"" + location +
                                    "\" stage " + std::to_string(stage));
    }
    *list = std::move(templates);
}
