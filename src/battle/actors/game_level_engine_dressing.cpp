/*
 * Dresses the battle field for a location through tables of member pointers, where one row per key
 * names the terrain pictures, the shadow and the environment group. setTerrainWall looks up the
 * row, then handles the character's shadow, the tagged terrain sprites and the groups, in that
 * order. A missing object throws at its own step, so the later steps do not run. A key without a
 * row is no error: it skips the pictures but still hides the groups.
 */
#include "battle/actors/game_level_engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace {

// What a listed location key dresses the field with.
struct LocationDressing {
    const char* key;
    GameLevelEngine::TerrainPictures GameLevelEngine::*terrain;
    std::string GameLevelEngine::*shadow;
    engine::ObjectRef GameLevelEngine::*environment;
};

using E = GameLevelEngine;
constexpr LocationDressing kDressings[] = {
    {"grassland", &E::terrainGrass, &E::shadowGrassland, &E::GrassEnv},
    {"forest", &E::terrainForest, &E::shadowForest, &E::ForestEnv},
    {"river", &E::terrainRiver, &E::shadowRiver, &E::RiverEnv},
    {"desert", &E::terrainDesert, &E::shadowDesert, &E::DesertEnv},
    {"snow", &E::terrainSnow, &E::shadowSnow, &E::SnowEnv},
    {"graveyard", &E::terrainGraveyard, &E::shadowGraveyard, &E::GraveEnv},
    {"cave", &E::terrainCave, &E::shadowCave, &E::CaveEnv},
    {"blaze", &E::terrainBlaze, &E::shadowBlaze, &E::DungeonBlazeEnv},
    {"bolt", &E::terrainBolt, &E::shadowBolt, &E::DungeonBoltEnv},
    {"gaia", &E::terrainGaia, &E::shadowGaia, &E::DungeonGaiaEnv},
    {"leviathan", &E::terrainLevi, &E::shadowLevi, &E::DungeonLeviEnv},
    // The metal dungeon has no character shadow of its own.
    {"metal", &E::terrainMetal, &E::shadowGraveyard, &E::DungeonMetalEnv},
};

// The order in which the environment groups are hidden.
constexpr engine::ObjectRef GameLevelEngine::*kEnvironments[] = {
    &E::GrassEnv,       &E::ForestEnv,      &E::RiverEnv,       &E::DesertEnv,
    &E::SnowEnv,        &E::GraveEnv,       &E::CaveEnv,        &E::DungeonBlazeEnv,
    &E::DungeonBoltEnv, &E::DungeonGaiaEnv, &E::DungeonLeviEnv, &E::DungeonMetalEnv,
};
// Runs parallel to kEnvironments: entry i names group i in the error message, so both lists must
// change together and keep the same order.
constexpr const char* kEnvironmentNames[] = {
    "GrassEnv",       "ForestEnv",      "RiverEnv",       "DesertEnv",
    "SnowEnv",        "GraveEnv",       "CaveEnv",        "DungeonBlazeEnv",
    "DungeonBoltEnv", "DungeonGaiaEnv", "DungeonLeviEnv", "DungeonMetalEnv",
};

// The terrain tags in the order they are dressed, with the picture each one takes.
struct TerrainTag {
    const char* tag;
    std::string GameLevelEngine::TerrainPictures::*picture;
};
constexpr TerrainTag kTerrainTags[] = {
    {"terrain1", &E::TerrainPictures::terrain1},
    {"terrain2", &E::TerrainPictures::terrain2},
    {"terrain3", &E::TerrainPictures::terrain3},
    {"terrainShadow1", &E::TerrainPictures::terrainShadow1},
    {"terrainShadow2", &E::TerrainPictures::terrainShadow2},
    {"terrainShadow3", &E::TerrainPictures::terrainShadow3},
};

const LocationDressing* findDressing(const std::string& key) {
    for (const LocationDressing& dressing : kDressings) {
        if (key == dressing.key) return &dressing;
    }
    return nullptr;
}

// Turns a reference into its object or throws; what is the name that the message gives to the
// missing object.
engine::GameObject& objectOf(const engine::ObjectRef& object, const char* what) {
    if (!object) {
        throw engine::MissingObjectError(std::string("GameLevelEngine.setTerrainWall: ") + what +
                                         " is not set or is gone");
    }
    return *object;
}

engine::SpriteRenderer& spriteOf(const engine::GameObject& object) {
    auto* sprite = object.getComponent<engine::SpriteRenderer>();
    if (!sprite) {
        throw engine::MissingObjectError("GameLevelEngine.setTerrainWall: '" + object.name() +
                                         "' has no sprite renderer");
    }
    return *sprite;
}

}  // namespace

void GameLevelEngine::setTerrainWall(const std::string& location) {
    const LocationDressing* dressing = findDressing(location);
    // For an unlisted key charShadow is not looked at, so it may be unset in that case.
    if (dressing) spriteOf(objectOf(charShadow, "charShadow")).setPicture(this->*dressing->shadow);

    for (const TerrainTag& terrain : kTerrainTags) {
        for (const engine::ObjectRef& object : scene().findObjectsWithTag(terrain.tag)) {
            // The tag search still runs for an unlisted key, but the objects it finds keep their
            // pictures.
            if (!dressing) continue;
            // The location's picture set is selected first, then the tag's picture within it. For
            // river and the tag terrain2 this reads terrainRiver.terrain2.
            spriteOf(*object).setPicture(this->*dressing->terrain.*terrain.picture);
        }
    }

    // Hides every group, including the one shown next, so that changing location leaves no earlier
    // group visible. All the references must be set, even those of groups this location does not
    // use.
    for (std::size_t i = 0; i < std::size(kEnvironments); ++i) {
        objectOf(this->*kEnvironments[i], kEnvironmentNames[i]).setActive(false);
    }
    if (dressing) objectOf(this->*dressing->environment, location.c_str()).setActive(true);
}
