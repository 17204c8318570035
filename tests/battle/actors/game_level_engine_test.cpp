/*
 * Checks the lookups of GameLevelEngine by location, stage and index: experience and gold as
 * numbers, and level layouts as templates. A number outside the tables is 0. A layout lookup with
 * an unknown location or stage falls back to the first layout of grassland stage 1, but a known
 * stage with too short a list throws. The scene fills only four stages, so both outcomes can be
 * reached.
 */
#include "battle/actors/game_level_engine.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/app/test_host.hpp"

using engine::GameObject;
using engine::MissingObjectError;
using engine::Scene;

namespace {

// A battle scene whose level tables hold tiny named layouts for a few stages.
struct LevelTablesTest : testing::Test {
    engine::TestHost host;
    GameLevelEngine* tables = nullptr;

    void SetUp() override {
        host.registerScene("BattleScene", [this](Scene& scene) {
            tables = &scene.createObject("Level").addComponent<GameLevelEngine>();
            tables->setLevels("grassland", 1, layouts(scene, "grass1", 3));
            // Stage 20 is forest's last and metal has just stage 1, so stages 21 and 2 lie right
            // past their ends.
            tables->setLevels("forest", 20, layouts(scene, "forest20", 3));
            tables->setLevels("metal", 1, layouts(scene, "metal", 3));
            tables->setLevels("gaia", 7, layouts(scene, "gaia7", 1));
        });
        host.load("BattleScene");
    }

    // Makes templates named "<stem>-0", "<stem>-1" and so on. The tests tell by the name which
    // layout a lookup returned.
    static GameLevelEngine::LayoutList layouts(Scene& scene, const std::string& stem, int count) {
        GameLevelEngine::LayoutList list;
        for (int i = 0; i < count; ++i) {
            auto& layout = scene.createTemplate(stem + "-" + std::to_string(i));
            layout.setTag("stageLevel");
            list.push_back(layout.ref());
        }
        return list;
    }
};

struct NumberCase {
    const char* table;  // "exp" or "gold"
    const char* location;
    int stage;
    int level;
    int expected;
};

}  // namespace

TEST_F(LevelTablesTest, ExperienceAndGoldFollowTheTablesAtTheirEdges) {
    // The rows sit on both sides of each edge: stages 0 and 21, index -1 and 3, and a location
    // with a capital letter all give 0. For metal just stage 1 holds values, so stage 2 gives 0 as
    // well.
    const NumberCase cases[] = {
        {"exp", "forest", 15, 2, 960},
        {"exp", "forest", 15, 1, 460},
        {"exp", "forest", 14, 2, 660},
        {"exp", "grassland", 1, 0, 2},
        {"exp", "grassland", 20, 2, 300},
        {"exp", "river", 7, 0, 265},
        {"exp", "desert", 20, 1, 1260},
        {"exp", "snow", 1, 2, 1200},
        {"exp", "graveyard", 14, 0, 960},
        {"exp", "cave", 20, 2, 4380},
        {"exp", "metal", 1, 0, 1000},
        {"exp", "metal", 1, 1, 2000},
        {"exp", "metal", 1, 2, 5000},
        {"exp", "metal", 2, 0, 0},
        {"exp", "metal", 0, 2, 0},
        {"exp", "blaze", 20, 2, 7500},
        {"exp", "bolt", 20, 2, 7500},
        {"exp", "gaia", 20, 2, 7500},
        {"exp", "leviathan", 20, 2, 7500},
        {"exp", "blaze", 1, 0, 10},
        {"exp", "leviathan", 18, 2, 4900},
        {"exp", "Grassland", 1, 0, 0},
        {"exp", "", 1, 0, 0},
        {"exp", "grassland", 0, 0, 0},
        {"exp", "grassland", 21, 1, 0},
        {"exp", "grassland", 5, 3, 0},
        {"exp", "grassland", 5, -1, 0},
        {"exp", "bolt", 21, 0, 0},
        {"gold", "grassland", 1, 0, 2},
        {"gold", "grassland", 1, 1, 4},
        {"gold", "grassland", 1, 2, 6},
        {"gold", "grassland", 1, 3, 0},
        {"gold", "grassland", 2, 1, 0},
        {"gold", "forest", 1, 1, 0},
    };
    for (const NumberCase& c : cases) {
        // Compared as std::string, since == on two char pointers would compare addresses and not
        // text.
        const bool exp = std::string(c.table) == "exp";
        const int got = exp ? tables->getExpLevel(c.location, c.stage, c.level)
                            : tables->getGoldLevel(c.location, c.stage, c.level);
        EXPECT_EQ(got, c.expected)
            << c.table << " of \"" << c.location << "\" stage " << c.stage << " index " << c.level;
    }
}

TEST_F(LevelTablesTest, LayoutLookupTakesTheStagesListOrFallsBackToTheFirstGrasslandLayout) {
    struct Case {
        const char* location;
        int stage;
        int level;
        const char* expected;
    } cases[] = {
        {"grassland", 1, 0, "grass1-0"}, {"grassland", 1, 2, "grass1-2"},
        {"forest", 20, 1, "forest20-1"}, {"metal", 1, 2, "metal-2"},
        {"gaia", 7, 0, "gaia7-0"},       {"metal", 2, 0, "grass1-0"},
        {"metal", 0, 1, "grass1-0"},     {"forest", 21, 2, "grass1-0"},
        {"forest", 0, 0, "grass1-0"},    {"Grassland", 1, 2, "grass1-0"},
        {"", 1, 0, "grass1-0"},          {"volcano", 3, 1, "grass1-0"},
    };
    // The fallback ignores the index asked for: "grassland" 1 with index 2 gives "grass1-2", while
    // "Grassland" 1 with index 2 gives "grass1-0".
    for (const Case& c : cases) {
        EXPECT_EQ(tables->getLevelStage(c.location, c.stage, c.level).name(), c.expected)
            << c.location << " " << c.stage << " " << c.level;
    }
    // The lookup hands out the template itself, so a caller has to instantiate it to get a level
    // into play.
    EXPECT_TRUE(tables->getLevelStage("gaia", 7, 0).isTemplate());
}

TEST_F(LevelTablesTest, LayoutLookupOutsideAListOrOnAMissingTemplateFails) {
    // Metal's list holds 3 layouts and gaia's stage 7 holds 1, so indexes 3 and 1 are each one
    // past the end. A stage that exists doesn't fall back.
    EXPECT_THROW(tables->getLevelStage("metal", 1, 3), std::out_of_range);
    EXPECT_THROW(tables->getLevelStage("gaia", 7, 1), std::out_of_range);
    EXPECT_THROW(tables->getLevelStage("grassland", 1, -1), std::out_of_range);
    EXPECT_THROW(tables->getLevelStage("river", 4, 0), std::out_of_range);  // never given

    // Destroying a template leaves its slot in the list: index 1 now fails as a missing object,
    // and index 2 still gives "forest20-2" and has not moved up.
    host.scene().destroy(tables->getLevelStage("forest", 20, 1));
    host.step();
    EXPECT_THROW(tables->getLevelStage("forest", 20, 1), MissingObjectError);
    EXPECT_EQ(tables->getLevelStage("forest", 20, 2).name(), "forest20-2");

    // The setter is stricter than the getter: a stage outside the location's range is refused,
    // where the lookup would fall back.
    EXPECT_THROW(tables->setLevels("metal", 2, {}), std::invalid_argument);
    EXPECT_THROW(tables->setLevels("forest", 21, {}), std::invalid_argument);
}

TEST_F(LevelTablesTest, AnEmptyFirstGrasslandStageBreaksOnlyTheLookupsThatFallBackToIt) {
    // Replaces the earlier three layouts. Stages with their own list don't notice; metal stage 2
    // falls back to index 0 of this empty list and throws.
    tables->setLevels("grassland", 1, {});
    EXPECT_EQ(tables->getLevelStage("gaia", 7, 0).name(), "gaia7-0");
    EXPECT_EQ(tables->getLevelStage("metal", 1, 1).name(), "metal-1");
    EXPECT_THROW(tables->getLevelStage("metal", 2, 0), std::out_of_range);
    EXPECT_THROW(tables->getLevelStage("grassland", 1, 0), std::out_of_range);
}
