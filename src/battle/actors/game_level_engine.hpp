#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"

// The battle scene's level tables: which layout template each level uses, how the field is
// dressed for a location, and the experience (and the unused gold) a battle level awards. The
// layouts, pictures and objects are scene data given by the scene's builder; no operation here
// changes them.
class GameLevelEngine : public engine::Cloneable<GameLevelEngine, engine::Behaviour> {
  public:
    // Element i is the template of level index i of one stage.
    using LayoutList = std::vector<engine::ObjectRef>;
    // Element s - 1 is stage s: `levelsRiver[6]` is the river's seventh stage.
    using StageLayouts = std::array<LayoutList, 20>;

    // The six pictures of one location, named by the tag whose objects take them.
    struct TerrainPictures {
        std::string terrain1;
        std::string terrain2;
        std::string terrain3;
        std::string terrainShadow1;
        std::string terrainShadow2;
        std::string terrainShadow3;
    };
    // The painter keys of a location suffix's pictures: "terrain/terrain1Grass" and so on.
    static TerrainPictures terrainPictureKeys(const std::string& suffix);
    // The painter key of a character-shadow picture: "shadow/shadowGrassland".
    static std::string shadowPictureKey(const std::string& name);

    StageLayouts levelsGrassland;
    StageLayouts levelsForest;
    StageLayouts levelsRiver;
    StageLayouts levelsDesert;
    StageLayouts levelsDungeonBlaze;
    StageLayouts levelsSnow;
    StageLayouts levelsDungeonBolt;
    StageLayouts levelsGraveyard;
    StageLayouts levelsCave;
    LayoutList levelsMetal;
    StageLayouts levelsDungeonGaia;
    StageLayouts levelsDungeonLevi;

    TerrainPictures terrainGrass = terrainPictureKeys("Grass");
    TerrainPictures terrainForest = terrainPictureKeys("Forest");
    TerrainPictures terrainRiver = terrainPictureKeys("River");
    TerrainPictures terrainDesert = terrainPictureKeys("Desert");
    TerrainPictures terrainBlaze = terrainPictureKeys("Blaze");
    TerrainPictures terrainSnow = terrainPictureKeys("Snow");
    TerrainPictures terrainBolt = terrainPictureKeys("Bolt");
    TerrainPictures terrainGraveyard = terrainPictureKeys("Graveyard");
    TerrainPictures terrainCave = terrainPictureKeys("Cave");
    TerrainPictures terrainMetal = terrainPictureKeys("Metal");
    TerrainPictures terrainGaia = terrainPictureKeys("Gaia");
    TerrainPictures terrainLevi = terrainPictureKeys("Levi");

    std::string shadowGrassland = shadowPictureKey("shadowGrassland");
    std::string shadowForest = shadowPictureKey("shadowForest");
    std::string shadowRiver = shadowPictureKey("shadowRiver");
    std::string shadowDesert = shadowPictureKey("shadowDesert");
    std::string shadowSnow = shadowPictureKey("shadowSnow");
    std::string shadowBlaze = shadowPictureKey("shadowBlaze");
    std::string shadowBolt = shadowPictureKey("shadowBolt");
    std::string shadowGraveyard = shadowPictureKey("shadowGraveyard");
    std::string shadowCave = shadowPictureKey("shadowCave");
    std::string shadowLevi = shadowPictureKey("shadowLevi");
    std::string shadowGaia = shadowPictureKey("shadowGaia");

    // The character's shadow (an object with a sprite renderer) and the environment groups,
    // each shown only for its location.
    engine::ObjectRef charShadow;
    engine::ObjectRef GrassEnv;
    engine::ObjectRef ForestEnv;
    engine::ObjectRef RiverEnv;
    engine::ObjectRef DesertEnv;
    engine::ObjectRef SnowEnv;
    engine::ObjectRef GraveEnv;
    engine::ObjectRef CaveEnv;
    engine::ObjectRef DungeonBlazeEnv;
    engine::ObjectRef DungeonBoltEnv;
    engine::ObjectRef DungeonGaiaEnv;
    engine::ObjectRef DungeonLeviEnv;
    engine::ObjectRef DungeonMetalEnv;

    // Dresses the field for a location: the character's shadow, every terrain-tagged object's
    // picture and the one environment group shown. An unlisted key changes no picture and hides
    // every group. A missing object or sprite renderer throws; what was set before stays set.
    void setTerrainWall(const std::string& location);

    // The layout template of a level, for the caller to copy; level is the level index 0 to 2.
    // Unlisted keys and stages fall back to the first grassland layout. An index outside the
    // stage's list throws std::out_of_range, an unset or destroyed template MissingObjectError.
    engine::GameObject& getLevelStage(const std::string& location, int stage, int level) const;

    // Experience for a battle that ends at this level index; 0 for anything outside the tables.
    int getExpLevel(const std::string& location, int stage, int level) const;
    int getGoldLevel(const std::string& location, int stage, int level) const;

    // The layout list of a listed location and stage (metal: stage 1 only); nullptr otherwise.
    LayoutList* levels(const std::string& location, int stage);
    const LayoutList* levels(const std::string& location, int stage) const;
    // The list's field name with its stage, for messages: "levelsDungeonGaia7", "levelsMetal".
    static std::string levelsName(const std::string& location, int stage);
    // Gives a listed location and stage its templates; throws std::invalid_argument otherwise.
    void setLevels(const std::string& location, int stage, LayoutList templates);
};
