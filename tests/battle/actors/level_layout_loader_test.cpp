/*
 * Checks the way from a level file to objects in the scene. buildLevelFile has a builder for each
 * piece kind make the pieces, and puts one template per drawn level into GameLevelEngine;
 * loadLevelLayouts does this for a folder and reports the locations loaded, failed and missing. A
 * test sets the build hook, loads the scene, which runs the hook, and then mostly looks at an
 * instantiated copy of a template.
 */
#include "battle/actors/level_layout_loader.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "battle/actors/attack_data.hpp"
#include "battle/actors/boss_data.hpp"
#include "battle/actors/brick_data.hpp"
#include "battle/actors/default_piece_builders.hpp"
#include "battle/actors/level_file_error.hpp"
#include "battle/actors/level_folder.hpp"
#include "battle/actors/monster_data.hpp"
#include "engine/app/test_host.hpp"
#include "engine/platform/env_override.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/sprite_renderer.hpp"

using engine::GameObject;
using engine::Scene;
using engine::SpriteRenderer;
using engine::Vec3;

namespace {

// Cells are 1 by 0.5 from (-1, 3). In level 1-1 that puts g at (-1, 3), s at (1, 3), c at (0, 2.5)
// and ^ at (1, 2.5), before the level itself is moved.
const char* const kStageFile = R"(location grassland
grid cell=1,0.5 origin=-1,3 columns=3
attack pebble type=wave speed=0.05 gap=0.5 dir=left
attack pair speed=0.04 count=2 spread=0.6
piece g brick id=grass hits=3 points=2
piece s monster id=slime hp=5 atk=2 spd=1.5 gold=1 exp=2 drop=7 move=leftright_small slow=pebble
piece B boss id=golem
  part id=golemBody at=0,0.5 size=1.5,1.5 hp=40 atk=3 spd=2 gold=9 exp=9 drop=10 dir=left
  part id=golemArm at=-1,0 hp=20 atk=2 spd=2 gold=3 exp=3 drop=10 slow=pair
piece c marker tag=chestPos
piece ^ dash tag=dashUp size=0.5,0.5

level 1-1
g.s
.c^
level 1-2
.g.
level 1-3
.B.
)";

// A battle scene with level tables and a hook to build level files into it.
struct LayoutLoaderTest : testing::Test {
    engine::TestHost host;
    GameLevelEngine* tables = nullptr;
    // Runs inside host.load, after the tables exist, so it has to be set before the load. By
    // default it builds nothing.
    std::function<void(Scene&)> build = [](Scene&) {};

    void SetUp() override {
        host.registerScene("BattleScene", [this](Scene& scene) {
            tables = &scene.createObject("Level").addComponent<GameLevelEngine>();
            build(scene);
        });
    }
    void loadFile(const std::string& text,
                  const LevelPieceBuilders& builders = LevelPieceBuilders::defaults()) {
        // The text is copied into the hook but the builders are held by reference; the load below
        // uses them while they still live.
        build = [this, text, &builders](Scene& scene) {
            buildLevelFile(scene, *tables, parseLevelFile(text, "grassland.levels"), builders);
        };
        host.load("BattleScene");
    }
    // Takes the index from 0, so level 1-3 of the file is placed(1, 2). The copy stands at y -1,
    // which shows that the pieces move along with their level.
    GameObject& placed(int stage, int level) {
        return host.scene().instantiate(tables->getLevelStage("grassland", stage, level),
                                        {0, -1, 0});
    }
    // Must return a reference, so a missing child is thrown as an error that names it; gtest then
    // fails the test.
    static const GameObject& child(const GameObject& parent, const std::string& name) {
        GameObject* found = parent.findChild(name);
        if (!found) throw std::runtime_error("no child " + name + " under " + parent.name());
        return *found;
    }
};

void writeFile(const std::filesystem::path& path, const std::string& text) {
    // The stream is closed on return, so the text is on disk before the folder is read.
    std::ofstream out(path);
    out << text;
}

}  // namespace

TEST_F(LayoutLoaderTest, EachLevelBecomesATaggedTemplateWithItsPiecesInPlace) {
    loadFile(kStageFile);
    const GameObject& first = tables->getLevelStage("grassland", 1, 0);
    // The name joins location, stage and index, with the index counted from 0: level 1-1 is [0].
    EXPECT_EQ(first.name(), "levelsGrassland1[0]");
    EXPECT_EQ(first.tag(), "stageLevel");
    EXPECT_TRUE(first.isTemplate());
    EXPECT_EQ(tables->levelsGrassland[0].size(), 3u);
    EXPECT_EQ(host.scene().countWithTag("brick"), 0u);  // templates are never found

    GameObject& level = placed(1, 0);
    const GameObject& brick = child(level, "grass");
    EXPECT_EQ(brick.tag(), "brick");
    // Drawn at y 3 and lowered by the level's own -1.
    EXPECT_EQ(brick.transform().position(), Vec3(-1, 2, 0));
    const auto* brickData = brick.getComponent<BrickData>();
    ASSERT_NE(brickData, nullptr);
    EXPECT_EQ(brickData->brickID, "grass");
    EXPECT_EQ(brickData->hitsToBreak, 3);
    EXPECT_EQ(brickData->points, 2);
    const auto* brickSprite = brick.getComponent<SpriteRenderer>();
    ASSERT_NE(brickSprite, nullptr);
    EXPECT_EQ(brickSprite->picture(), "brick/grass");
    // The file gives no size for the brick, which comes out slightly narrower than its cell of
    // width 1.
    EXPECT_NEAR(brickSprite->size().x, 0.94, 1e-5);

    const GameObject& slime = child(level, "slime");
    EXPECT_EQ(slime.tag(), "monster");
    EXPECT_EQ(slime.transform().position(), Vec3(1, 2, 0));
    const auto* monster = slime.getComponent<MonsterData>();
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->monsterID, "slime");
    EXPECT_EQ(monster->maxhp, 5);
    EXPECT_FLOAT_EQ(monster->spd, 1.5f);
    EXPECT_EQ(monster->dropChance, 7);
    EXPECT_EQ(monster->movementType, "leftright_small");
    // The file gives no dir for the slime, so this is the value used when it is left out.
    EXPECT_EQ(monster->direction, "right");
    // Only slow= is given, so the reference for the normal attack stays empty.
    EXPECT_FALSE(monster->attackNormal);
    ASSERT_TRUE(monster->attackSlow);
    // Copying the level doesn't turn the attack into a live object: the copied monster still
    // refers to a template.
    EXPECT_TRUE(monster->attackSlow->isTemplate());
    EXPECT_EQ(monster->attackSlow->tag(), "monsterAttack");
    const auto* wave = monster->attackSlow->getComponent<AttackData>();
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->type, "wave");
    EXPECT_FLOAT_EQ(wave->waveGap, 0.5f);
    EXPECT_EQ(wave->direction, "left");
    // A single shot carries its own AttackData and has no group parent, unlike the pair in the
    // boss test.
    EXPECT_FALSE(wave->isHaveParent);
    ASSERT_FALSE(slime.children().empty());
    // The bar is made by the builder without a line in the file, and it starts hidden.
    EXPECT_EQ(slime.children().front()->name(), "hpBar");
    EXPECT_FALSE(slime.children().front()->activeSelf());

    EXPECT_EQ(child(level, "chestPos").tag(), "chestPos");
    EXPECT_EQ(child(level, "chestPos").transform().position(), Vec3(0, 1.5f, 0));
    // A dash has no id, so its object is named after its tag.
    EXPECT_EQ(child(level, "dashUp").getComponent<SpriteRenderer>()->size(),
              engine::Vec2(0.5f, 0.5f));
    // Counts only the placed copy, as the template it came from is not found by tag.
    EXPECT_EQ(host.scene().countWithTag("brick"), 1u);
    EXPECT_EQ(host.scene().countWithTag("monster"), 1u);
}

TEST_F(LayoutLoaderTest, ABossIsACoreHoldingItsPartsAndGroupedShotsAreChildren) {
    loadFile(kStageFile);
    GameObject& level = placed(1, 2);
    const GameObject& core = child(level, "golem");
    EXPECT_EQ(core.tag(), "monsterCore");
    EXPECT_EQ(core.getComponent<BossData>()->bossID, "golem");
    // B stands in column 1 of the first row, at (0, 3), and the level is lowered by 1.
    EXPECT_EQ(core.transform().position(), Vec3(0, 2, 0));
    const GameObject& body = child(core, "golemBody");
    EXPECT_EQ(body.tag(), "monster");
    // A part's "at" is added to the core's place: 2 + 0.5 = 2.5 for the body, and 0 - 1 = -1 in x
    // for the arm.
    EXPECT_EQ(body.transform().position(), Vec3(0, 2.5f, 0));
    EXPECT_EQ(body.getComponent<MonsterData>()->direction, "left");
    EXPECT_EQ(body.getComponent<SpriteRenderer>()->size(), engine::Vec2(1.5f, 1.5f));
    const GameObject& arm = child(core, "golemArm");
    EXPECT_EQ(arm.transform().position(), Vec3(-1, 2, 0));
    // The core has a tag of its own, so a boss with two parts counts as two monsters and not
    // three.
    EXPECT_EQ(host.scene().countWithTag("monster"), 2u);

    const GameObject& pair = *arm.getComponent<MonsterData>()->attackSlow;
    // count=2 makes a parent that only holds the shots. Each shot has its own AttackData, and the
    // parent has none.
    ASSERT_EQ(pair.children().size(), 2u);
    for (const GameObject* shot : pair.children()) {
        EXPECT_EQ(shot->tag(), "monsterAttack");
        EXPECT_TRUE(shot->getComponent<AttackData>()->isHaveParent);
    }
    // A spread of 0.6 over two shots puts the second one half of it, 0.3, to the right of the
    // parent.
    EXPECT_FLOAT_EQ(pair.children()[1]->transform().localPosition().x, 0.3f);
    EXPECT_EQ(pair.getComponent<AttackData>(), nullptr);
}

TEST_F(LayoutLoaderTest, AReplacedBuilderMakesItsKindAndTheFileStaysTheSame) {
    // Has to be cloneable, because the test looks at a copy of the level and the component must be
    // copied with it.
    struct Shiny : engine::Cloneable<Shiny, engine::Component> {};
    LevelPieceBuilders builders = LevelPieceBuilders::defaults();
    // Wraps the standard brick builder and adds to its result, so the fields of the file are still
    // read and hitsToBreak stays 3.
    builders.set("brick", [](const PieceContext& context) -> GameObject& {
        GameObject& brick = buildBrickPiece(context);
        brick.addComponent<Shiny>();
        return brick;
    });
    loadFile(kStageFile, builders);
    GameObject& level = placed(1, 1);
    EXPECT_NE(child(level, "grass").getComponent<Shiny>(), nullptr);
    EXPECT_EQ(child(level, "grass").getComponent<BrickData>()->hitsToBreak, 3);
}

TEST_F(LayoutLoaderTest, AFileThatDoesNotBuildLeavesTheTablesAsTheyWere) {
    const std::string head = "location grassland\ngrid cell=1,1 origin=0,0 columns=1\n";
    // A piece that leaves out its numbers takes them from the kind table, so a fault can come from
    // there too: a bare slime gets slow=slimeBlob from the table, and the file defines no such
    // attack. Rows that write out all numbers test one wrong field each.
    struct Case {
        std::string body;
        std::string message;
    } cases[] = {
        {"piece g brick id=grass hitz=3\nlevel 1-1\ng\n",
         "grassland.levels:3: a brick takes no 'hitz'"},
        {"piece g brick id=grassy\nlevel 1-1\ng\n",
         "grassland.levels:3: no brick kind 'grassy' in the kind table of \"grassland\""},
        {"piece s monster id=snake\nlevel 1-1\ns\n",
         "no monster kind 'snake' in the kind table of \"grassland\""},
        {"piece B boss id=golem\n  part id=golemBody at=0,0\nlevel 4-1\nB\n",
         "no boss part 'golemBody' in the kind table of \"grassland\" at stage 4"},
        {"piece s monster id=slime\nlevel 1-1\ns\n",
         "the kind table's 'slow' names attack 'slimeBlob', which the file does not define"},
        {"piece g brick id=grass hits=3 colour=red\nlevel 1-1\ng\n",
         "grassland.levels:3: a brick takes no 'colour'"},
        {"piece g brick id=grass hits=0\nlevel 1-1\ng\n", "'hits' must be at least 1"},
        {"piece g wall id=grass\nlevel 1-1\ng\n", "grassland.levels:3: no piece of kind 'wall'"},
        {"piece s monster id=slime hp=1 atk=1 spd=1 gold=1 exp=1 drop=1 slow=rock\nlevel 1-1\ns\n",
         "'slow' names attack 'rock', which the file does not define"},
        {"piece s monster id=slime hp=1 atk=1 spd=1 gold=1 exp=1 drop=101\nlevel 1-1\ns\n",
         "'drop' is a percent chance"},
        {"piece s monster id=slime hp=1 atk=1 spd=1 gold=1 exp=1 drop=1 move=hop\nlevel 1-1\ns\n",
         "'move' is 'hop'; it takes still, leftright_small, leftright_medium"},
        {"piece B boss id=golem\nlevel 1-1\nB\n", "a boss needs at least one 'part' line"},
        {"piece B boss id=golem\n  part id=golemBody hp=1 atk=1 spd=1 gold=1 exp=1 drop=1\n"
         "level 1-1\nB\n",
         "grassland.levels:4: 'at' is missing"},
        {"piece B boss id=golem\n  part id=golemBody at=0,0 hp=1 atk=1 spd=1 gold=1 exp=1 drop=1 "
         "wings=2\nlevel 1-1\nB\n",
         "a boss part takes no 'wings'"},
        {"piece m marker tag=chest\nlevel 1-1\nm\n", "'tag' is 'chest'; it takes chestPos"},
        {"attack a type=spiral speed=1\n", "'type' is 'spiral'"},
        {"attack a speed=1 count=4\n", "'count' is 1, 2 or 3"},
        {"piece g brick id=grass hits=1\nlevel 1-4\ng\n", "has stages 1 to 20 of 3 level(s) each"},
        {"piece g brick id=grass hits=1\nlevel 21-1\ng\n", "has stages 1 to 20"},
        {"piece g brick id=grass hits=1\nlevel 2-1\ng\nlevel 2-3\ng\n",
         "stage 2 draws level 3 without all the levels before it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        std::string message = "no error";
        build = [&](Scene& scene) {
            // Caught inside the hook, so the scene load itself completes and the tables can be
            // looked at afterwards.
            try {
                buildLevelFile(scene, *tables, parseLevelFile(head + c.body, "grassland.levels"),
                               LevelPieceBuilders::defaults());
            } catch (const LevelFileError& e) {
                message = e.what();
            }
        };
        host.load("BattleScene");
        // Pieces destroyed after the fault go at the end of a frame. Without this step they would
        // still be counted below, where only the Level object may be left.
        host.step();
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        EXPECT_TRUE(tables->levelsGrassland[0].empty());
        // The last case draws a good level 2-1 before the faulty 2-3, and stage 2 must still be
        // empty: a file is taken whole or not at all.
        EXPECT_TRUE(tables->levelsGrassland[1].empty());
        // Whatever was built before the fault is gone again.
        EXPECT_EQ(host.scene().objects().size(), 1u);
    }
}

TEST_F(LayoutLoaderTest, TheFolderLoadSkipsMissingAndBrokenFilesAndKeepsTheRest) {
    const auto folder = host.runtime().dataDir() / "levels";
    std::filesystem::create_directories(folder);
    writeFile(folder / "grassland.levels", kStageFile);
    // Fails in the parser, since a level is drawn before any grid line.
    writeFile(folder / "forest.levels", "location forest\nlevel 1-1\n");
    // Parses well but names another location inside than its file name does, so it is refused and
    // doesn't overwrite grassland's levels.
    writeFile(folder / "river.levels", std::string(kStageFile));  // says grassland inside

    LevelLoadReport report;
    engine::LogCapture log;
    build = [&](Scene& scene) {
        report = loadLevelLayouts(scene, *tables, folder, LevelPieceBuilders::defaults());
    };
    host.load("BattleScene");

    EXPECT_EQ(report.loaded, std::vector<std::string>{"grassland"});
    // One broken file doesn't stop the others; the failures come in the order forest, river.
    ASSERT_EQ(report.failed.size(), 2u);
    EXPECT_NE(report.failed[0].find("forest: forest.levels:2: the 'grid' line must come before"),
              std::string::npos);
    EXPECT_NE(report.failed[1].find("river: river.levels names location \"grassland\""),
              std::string::npos);
    // One loaded, two failed and nine missing account for twelve locations.
    EXPECT_EQ(report.missing.size(), 9u);
    EXPECT_TRUE(log.contains("level layouts of \"forest\" not loaded"));
    EXPECT_TRUE(log.contains("no level file yet"));
    EXPECT_EQ(tables->getLevelStage("grassland", 1, 2).name(), "levelsGrassland1[2]");
    // A failed location keeps empty lists. Stage 1 is still a valid stage, so the lookup throws
    // and doesn't fall back to grassland.
    EXPECT_THROW(tables->getLevelStage("forest", 1, 0), std::out_of_range);
}

TEST(LevelFolder, TheSourceTreeNamedByTheEnvironmentIsUsedAndOtherwiseTheBuildsOwn) {
    engine::TestHost host;
    const auto tree = host.runtime().dataDir() / "tree";
    // Left empty on purpose of the check: the folder's existence is enough for it to be chosen,
    // whatever it holds.
    std::filesystem::create_directories(tree / "assets" / "levels");
    {
        EnvOverride source("CLATTER_SOURCE_DIR", tree.string());
        EXPECT_EQ(findLevelFolder(), tree / "assets" / "levels");
    }
    {
        // Names a tree without a level folder, so the search moves on to a folder that does hold
        // grassland.levels.
        EnvOverride source("CLATTER_SOURCE_DIR", (tree / "nothing").string());
        const auto found = findLevelFolder();
        EXPECT_TRUE(std::filesystem::exists(found / "grassland.levels")) << found;
    }
}
