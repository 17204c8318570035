/*
 * Checks how setTerrainWall dresses the battle field: first the character's shadow, then the
 * objects found by terrain tag, then the environment groups, of which one is left showing.
 * Pictures begin as "start/...", so a test can tell what a call changed from what it left alone.
 * The last test shows the order of these steps by taking pieces away and looking at how far the
 * dressing came before it threw.
 */
#include <gtest/gtest.h>

#include "battle/actors/game_level_engine.hpp"
#include "engine/app/test_host.hpp"
#include "engine/render/sprite_renderer.hpp"

using engine::MissingObjectError;
using engine::Scene;
using engine::SpriteRenderer;

namespace {

// The order must match the groups array in SetUp, which pairs names and fields by index.
const char* const kEnvironmentNames[] = {
    "GrassEnv",       "ForestEnv",      "RiverEnv",       "DesertEnv",
    "SnowEnv",        "GraveEnv",       "CaveEnv",        "DungeonBlazeEnv",
    "DungeonBoltEnv", "DungeonGaiaEnv", "DungeonLeviEnv", "DungeonMetalEnv",
};
// The tags are also part of the expected picture names: terrain1 with suffix Grass becomes
// "terrain/terrain1Grass".
const char* const kTerrainTags[] = {"terrain1",       "terrain2",       "terrain3",
                                    "terrainShadow1", "terrainShadow2", "terrainShadow3"};

// A battle scene with a character shadow, two objects per terrain tag and the twelve
// environment groups, all pictured "start/..." before any dressing.
struct FieldDressingTest : testing::Test {
    engine::TestHost host;
    GameLevelEngine* tables = nullptr;

    void SetUp() override {
        host.registerScene("BattleScene", [this](Scene& scene) {
            // Set while the scene is being built, so the pointer is null until host.load has run.
            tables = &scene.createObject("Level").addComponent<GameLevelEngine>();
            auto& shadow = scene.createObject("charShadow");
            shadow.addComponent<SpriteRenderer>("start/shadow");
            tables->charShadow = shadow.ref();
            for (const char* tag : kTerrainTags) {
                // Two objects for each tag, so that a dressing that reaches only the first one
                // found would fail.
                for (int i = 0; i < 2; ++i) {
                    auto& terrain = scene.createObject(std::string(tag) + "-" + std::to_string(i));
                    terrain.setTag(tag);
                    terrain.addComponent<SpriteRenderer>("start/terrain");
                }
            }
            // Entry i receives the object named kEnvironmentNames[i]; index 3 puts "DesertEnv"
            // into DesertEnv. An entry out of place would make the tests report the wrong group as
            // shown.
            engine::ObjectRef* groups[] = {
                &tables->GrassEnv,       &tables->ForestEnv,       &tables->RiverEnv,
                &tables->DesertEnv,      &tables->SnowEnv,         &tables->GraveEnv,
                &tables->CaveEnv,        &tables->DungeonBlazeEnv, &tables->DungeonBoltEnv,
                &tables->DungeonGaiaEnv, &tables->DungeonLeviEnv,  &tables->DungeonMetalEnv,
            };
            for (std::size_t i = 0; i < std::size(kEnvironmentNames); ++i) {
                *groups[i] = scene.createObject(kEnvironmentNames[i]).ref();
            }
        });
        host.load("BattleScene");
    }

    std::string picture(const std::string& path) {
        return host.object(path).getComponent<SpriteRenderer>()->picture();
    }
    // Keeps the order of kEnvironmentNames and looks at each group's own active flag.
    std::vector<std::string> shownEnvironments() {
        std::vector<std::string> shown;
        for (const char* name : kEnvironmentNames) {
            if (host.object(name).activeSelf()) shown.push_back(name);
        }
        return shown;
    }
};

}  // namespace

TEST_F(FieldDressingTest, EachLocationDressesTheFieldWithItsOwnPicturesAndEnvironment) {
    struct Case {
        const char* location;
        const char* shadow;
        const char* suffix;
        const char* environment;
    } cases[] = {
        {"grassland", "shadowGrassland", "Grass", "GrassEnv"},
        {"forest", "shadowForest", "Forest", "ForestEnv"},
        {"river", "shadowRiver", "River", "RiverEnv"},
        {"desert", "shadowDesert", "Desert", "DesertEnv"},
        {"snow", "shadowSnow", "Snow", "SnowEnv"},
        {"graveyard", "shadowGraveyard", "Graveyard", "GraveEnv"},
        {"cave", "shadowCave", "Cave", "CaveEnv"},
        {"blaze", "shadowBlaze", "Blaze", "DungeonBlazeEnv"},
        {"bolt", "shadowBolt", "Bolt", "DungeonBoltEnv"},
        {"gaia", "shadowGaia", "Gaia", "DungeonGaiaEnv"},
        {"leviathan", "shadowLevi", "Levi", "DungeonLeviEnv"},
        {"metal", "shadowGraveyard", "Metal", "DungeonMetalEnv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        tables->setTerrainWall(c.location);
        EXPECT_EQ(picture("charShadow"), std::string("shadow/") + c.shadow);
        for (const char* tag : kTerrainTags) {
            for (const char* copy : {"-0", "-1"}) {
                EXPECT_EQ(picture(std::string(tag) + copy),
                          std::string("terrain/") + tag + c.suffix);
            }
        }
        // The same scene is dressed for one location after another, so an exact match also proves
        // that the previous location's group was hidden again.
        EXPECT_EQ(shownEnvironments(), std::vector<std::string>{c.environment});
    }
}

TEST_F(FieldDressingTest, AnUnlistedKeyChangesNoPictureAndHidesEveryEnvironment) {
    tables->GrassEnv->setActive(true);
    tables->DungeonMetalEnv->setActive(true);
    // Keys are compared with their case: "Metal" is unlisted although "metal" is a location. The
    // pictures stay, but the groups are hidden all the same.
    for (const char* key : {"Metal", "", "volcano"}) {
        SCOPED_TRACE(key);
        tables->setTerrainWall(key);
        EXPECT_EQ(picture("charShadow"), "start/shadow");
        for (const char* tag : kTerrainTags) {
            EXPECT_EQ(picture(std::string(tag) + "-1"), "start/terrain");
        }
        EXPECT_TRUE(shownEnvironments().empty());
    }
}

TEST_F(FieldDressingTest, DressingStopsAtAMissingPieceAndKeepsWhatItSetBefore) {
    // Carries a terrain tag but no SpriteRenderer, so the dressing throws when it gets to
    // terrain2.
    host.scene().createObject("bare").setTag("terrain2");
    host.object("GrassEnv").setActive(true);
    EXPECT_THROW(tables->setTerrainWall("snow"), MissingObjectError);
    EXPECT_EQ(picture("charShadow"), "shadow/shadowSnow");
    EXPECT_EQ(picture("terrain1-0"), "terrain/terrain1Snow");
    // terrain1 was done before the fault, while terrain3 and the environments come after it and
    // are untouched. Nothing is rolled back.
    EXPECT_EQ(picture("terrain3-0"), "start/terrain");
    EXPECT_TRUE(host.object("GrassEnv").activeSelf());

    host.scene().destroy(*host.scene().findByPath("bare"));
    // With "bare" gone the terrain can be finished, and the lost CaveEnv moves the fault to the
    // environment step. The host step completes both removals before the next call.
    host.scene().destroy(host.object("CaveEnv"));
    host.step();
    EXPECT_THROW(tables->setTerrainWall("snow"), MissingObjectError);
    // The groups are hidden one after another and GrassEnv comes before CaveEnv, so it is already
    // hidden when the call throws.
    EXPECT_FALSE(host.object("GrassEnv").activeSelf());

    // An empty reference for the shadow fails even for a location whose other pieces are all
    // there.
    tables->charShadow = {};
    EXPECT_THROW(tables->setTerrainWall("grassland"), MissingObjectError);
}
