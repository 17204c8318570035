/*
 * Builds a battle scene without the rest of the battle and checks that the field and its levels
 * can be drawn. GameLevelEngine is the shared centre: the scene builder fills it with the layouts,
 * setTerrainWall switches the scenery, and place takes a level from it and puts it in the scene.
 * After each change the tests look through the sprites for picture keys that the painter does not
 * know.
 */
#include "battle/actors/battle_field.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "battle/actors/battle_location.hpp"
#include "battle/actors/level_layout_loader.hpp"
#include "engine/app/test_host.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/sprite_renderer.hpp"

using engine::GameObject;
using engine::Scene;
using engine::SpriteRenderer;

namespace {

// A battle scene with the dressed field and the grassland layouts, as the battle builds it.
struct BattleFieldTest : testing::Test {
    engine::TestHost host;
    // Owned by the scene and set while it is built, so it is null until SetUp has loaded the
    // scene.
    GameLevelEngine* tables = nullptr;

    void SetUp() override {
        // Registering only stores the builder; it runs at the load below. The tables component has
        // to exist first, because both the field and the layouts are built with it.
        host.registerScene("BattleScene", [this](Scene& scene) {
            engine::Camera::create(scene);
            tables = &scene.createObject("Level").addComponent<GameLevelEngine>();
            buildBattleField(scene, *tables);
            loadLevelLayouts(scene, *tables);
        });
        host.load("BattleScene");
    }

    // The picture keys of every sprite now shown that the painter has no recipe for.
    std::vector<std::string> unpaintedPictures() {
        std::vector<std::string> missing;
        for (const auto& sprite : host.scene().findObjectsOfType<SpriteRenderer>()) {
            if (!engine::Painter::isDefined(sprite->picture())) {
                missing.push_back(sprite->gameObject().name() + ": '" + sprite->picture() + "'");
            }
        }
        return missing;
    }

    // Replaces the level on the field. The step after the destruction clears the old pieces, so
    // they are not counted with the new ones; the second step lets the new level start. The index
    // counts from 0.
    GameObject& place(const std::string& location, int stage, int index) {
        for (const engine::ObjectRef& old : host.scene().findObjectsWithTag("stageLevel")) {
            host.scene().destroy(*old);
        }
        host.step();
        GameObject& level =
            host.scene().instantiate(tables->getLevelStage(location, stage, index), {0, -1, 0});
        host.step();
        return level;
    }

    // Writes the picture into a folder under the working directory and checks only that the file
    // exists, not what it shows.
    void shoot(const std::string& name) {
        std::filesystem::create_directories("screenshots");
        const auto file = std::filesystem::path("screenshots") / name;
        host.screenshot(file.string());
        EXPECT_TRUE(std::filesystem::exists(file));
    }
};

}  // namespace

TEST_F(BattleFieldTest, EveryLocationDressesTheFieldWithPaintedPicturesAndItsOwnEnvironment) {
    const char* groups[] = {"GrassEnv",       "ForestEnv",       "RiverEnv",
                            "DesertEnv",      "SnowEnv",         "GraveEnv",
                            "CaveEnv",        "DungeonBlazeEnv", "DungeonBoltEnv",
                            "DungeonGaiaEnv", "DungeonLeviEnv",  "DungeonMetalEnv"};
    for (const char* group : groups) EXPECT_FALSE(host.object(group).activeSelf()) << group;
    EXPECT_EQ(host.scene().countWithTag("terrain2"), 3u);
    for (const BattleLocation& location : battleLocations()) {
        const std::string key(location.key);
        SCOPED_TRACE(key);
        tables->setTerrainWall(key);
        // The streamed message is evaluated only when the expectation fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(unpaintedPictures().empty()) << unpaintedPictures().front();
        std::size_t shown = 0;
        for (const char* group : groups) {
            GameObject& env = host.object(group);
            if (!env.activeSelf()) continue;
            ++shown;
            EXPECT_FALSE(env.children().empty());
        }
        // Exactly one group may be active, so switching locations also has to hide the group of
        // the one before.
        EXPECT_EQ(shown, 1u);
    }
}

TEST_F(BattleFieldTest, GrasslandLevelsShowOnlyPaintedPieces) {
    tables->setTerrainWall("grassland");
    // Goes through 20 stages with 3 layouts each, 60 levels in all; the failure text counts
    // layouts from 1, so index 2 of stage 5 reads 5-3.
    for (int stage = 1; stage <= 20; ++stage) {
        for (int index = 0; index < 3; ++index) {
            place("grassland", stage, index);
            EXPECT_TRUE(unpaintedPictures().empty())
                << stage << "-" << index + 1 << " " << unpaintedPictures().front();
        }
    }
}

TEST_F(BattleFieldTest, ScreenshotsOfTheDressedGrasslandField) {
    // The capture starts before the terrain is set, so a placeholder message logged while dressing
    // the field is caught as well.
    engine::LogCapture log;
    tables->setTerrainWall("grassland");
    place("grassland", 1, 0);
    shoot("grassland-1-1.png");
    place("grassland", 5, 2);
    shoot("grassland-5-3.png");
    EXPECT_FALSE(log.contains("placeholder"));
}
