/*
 * Feeds chosen random numbers to the controller's placement of chests and rare monsters and checks
 * what appears, where it stands and which picture it has. The fixture fills a stage with layouts
 * that carry the needed markers, starts the battle and jumps to the wanted level; the tests then
 * queue rolls and call setRareMonsterAndChest, or let the level flow do it. The number of queued
 * rolls left over shows whether a roll was made at all. Further tests check the rare templates and
 * that the pictures are defined in the painter.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "battle/actors/brick_script.hpp"
#include "battle/actors/brick_side_pictures.hpp"
#include "battle/actors/monster_data.hpp"
#include "battle/actors/monster_script.hpp"
#include "battle/actors/shown_picture.hpp"
#include "brick_side_fixture.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/painter.hpp"

using battle_test::BrickSideFixture;
using battle_test::LayoutShape;

namespace {

// The rare-monster marker is repeated so that the choice among several can be tested.
const std::vector<std::string> kMarkers = {"chestPos", "rareMonPos", "rareMonPos", "rareMonPos"};

struct PlacementFixture : BrickSideFixture {
    // Every level of the stage holds a chest marker and three rare-monster markers.
    void startAt(const std::string& location, int stage, int level, int tutorialSeq = 4) {
        // The result is used without a null test, so the location must be one that
        // findBattleLocation knows.
        const int levels = findBattleLocation(location)->levelsPerStage;
        // The layouts are registered before the battle starts, one for each level of the stage.
        layouts[{location, stage}] =
            std::vector<LayoutShape>(static_cast<std::size_t>(levels), {2, 0, kMarkers});
        startWithBrickSide(location, stage, tutorialSeq);
        // Dungeons start at stage 1 and move on stage by stage.
        gm().flow.gameStage = stage;
        // The level is set directly, so a test can ask for level 3 without playing the two before
        // it.
        gm().flow.gameLevel = level;
    }

    // Picks the bricks whose brickID begins with "chest", whatever the kind. A brick without a
    // BrickScript is passed over.
    std::vector<engine::ObjectRef> chests() {
        std::vector<engine::ObjectRef> found;
        for (const auto& brick : bricks()) {
            const BrickScript* script = brick->getComponent<BrickScript>();
            if (script && script->brickID.rfind("chest", 0) == 0) found.push_back(brick);
        }
        return found;
    }
    // Looks at the first chest alone and gives an empty string when there is none. A test that
    // cares about the number must count chests() itself.
    std::string chestKind() {
        const auto found = chests();
        return found.empty() ? "" : found.front()->getComponent<BrickScript>()->brickID;
    }
    // Works by the monsterRare tag and returns the object's name, which can differ from its
    // monsterID: metalSlimeBig carries the id slimeBigMetal.
    std::string rareName() {
        const auto found = scene().findObjectsWithTag("monsterRare");
        return found.empty() ? "" : found.front()->name();
    }
};

struct PlacementCase {
    const char* location;
    int stage;
    int level;
    std::vector<int> rolls;  // the chest roll, then the rare roll
    const char* chest;       // kind placed, or ""
    const char* rare;        // template placed, or ""
    // With rolls 16 and 1 on forest 20-3, one left over means that the chest roll was drawn and
    // the rare roll never made.
    std::size_t unused;      // rolls the operation did not draw
};

// The rows sit on both sides of each limit. On grassland 7-3 a chest roll of 2 is gold, 3 to 8
// silver, 9 to 15 normal, and 16 gives no chest; forest 20-3 moves the limits for gold to 5 and
// for silver to 12. The rare roll succeeds up to 15, but up to 40 on metal 1-3. Snow 9 and 11 make
// the rare roll and snow 10 does not.
const PlacementCase kCases[] = {
    {"grassland", 7, 3, {2}, "chestGold", "", 0},
    {"grassland", 7, 3, {3}, "chestSilver", "", 0},
    {"grassland", 7, 3, {8}, "chestSilver", "", 0},
    {"grassland", 7, 3, {9}, "chestNormal", "", 0},
    {"grassland", 7, 3, {15}, "chestNormal", "", 0},
    {"grassland", 7, 3, {16, 16}, "", "", 0},
    {"grassland", 7, 3, {16, 15}, "", "slimeBig", 0},
    {"grassland", 11, 3, {16, 1}, "", "batBig", 0},
    {"forest", 20, 3, {5}, "chestGold", "", 0},
    {"forest", 20, 3, {6}, "chestSilver", "", 0},
    {"forest", 20, 3, {12}, "chestSilver", "", 0},
    {"forest", 20, 3, {13}, "chestNormal", "", 0},
    {"forest", 20, 3, {15}, "chestNormal", "", 0},
    {"forest", 20, 3, {16, 1}, "", "", 1},
    {"river", 5, 3, {2}, "chestGold", "", 0},
    {"river", 10, 3, {16, 1}, "", "", 1},
    {"river", 15, 3, {16, 1}, "", "", 1},
    {"snow", 9, 3, {16, 15}, "", "walrus", 0},
    {"snow", 10, 3, {16, 15}, "", "", 1},
    {"snow", 11, 3, {16, 15}, "", "polarBig", 0},
    {"cave", 19, 3, {16, 15}, "", "mandrakeBig", 0},
    {"desert", 4, 2, {1, 1}, "", "", 1},
    {"metal", 1, 3, {1, 40}, "", "metalSlimeBig", 0},
    {"metal", 1, 3, {1, 41}, "", "", 0},
    {"metal", 1, 2, {1, 1}, "", "", 1},
    {"blaze", 3, 1, {1, 15}, "", "metalSlime", 0},
    {"gaia", 18, 1, {1, 15}, "", "metalSlime", 0},
    {"bolt", 4, 1, {1, 1}, "", "", 0},
    {"leviathan", 7, 1, {1, 16}, "", "", 0},
    {"leviathan", 10, 1, {1, 1}, "", "", 1},
};

}  // namespace

TEST_F(PlacementFixture, ChestAndRareRollsPlaceWhatTheirStageAndLevelAllow) {
    for (const PlacementCase& c : kCases) {
        SCOPED_TRACE(std::string(c.location) + " " + std::to_string(c.stage) + "-" +
                     std::to_string(c.level) + " roll " + std::to_string(c.rolls.back()));
        startAt(c.location, c.stage, c.level);
        // Queued in drawing order, so the first number answers the chest roll.
        for (int roll : c.rolls) queue({roll});
        gm().setRareMonsterAndChest();
        host.step();
        EXPECT_EQ(chestKind(), c.chest);
        EXPECT_EQ(rareName(), c.rare);
        EXPECT_EQ(gm().isRareMonster, std::string(c.rare) != "");
        EXPECT_EQ(unusedDraws(), c.unused);
        // Draws off what this row left in the queue, or it would answer the first roll of the next
        // row.
        while (unusedDraws() > 0) {
            host.runtime().logicRandom().range(1, 100, engine::Upper::Included);
        }
    }
}

TEST_F(PlacementFixture, BeforeTheSecondTutorialStepNeitherChestNorRareMonsterComes) {
    // The last argument replaces the default tutorial sequence of 4. With that default a roll of 1
    // on this level brings a gold chest; here one roll is still drawn, but nothing is placed.
    startAt("grassland", 7, 3, 1);
    queue({1, 1});
    gm().setRareMonsterAndChest();
    EXPECT_EQ(chests().size(), 0u);
    EXPECT_EQ(rareName(), "");
    EXPECT_EQ(unusedDraws(), 1u);
}

TEST_F(PlacementFixture, AChestStandsAtItsMarkerWithTheLocationsPictureAsABrickOfTheLevel) {
    startAt("forest", 7, 3);
    // A 5 is silver on stage 7, although the same roll is gold on forest stage 20.
    queue({5});
    gm().setRareMonsterAndChest();
    host.step();
    const auto found = chests();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->transform().position(),
              scene().findWithTag("chestPos")->transform().position());
    // The two helpers must agree: one takes the parts of the picture's name, the other the brick
    // id and the location key.
    EXPECT_EQ(shownPicture(*found[0]), brick_pictures::chest("Silver", "Forest"));
    EXPECT_EQ(shownPicture(*found[0]), brick_pictures::chestAt("chestSilver", "forest"));
    EXPECT_EQ(gm().chestPosition, scene().findWithTag("chestPos"));
    // Not inside the layout, yet counted among its bricks.
    EXPECT_EQ(found[0]->parent(), nullptr);
    // Two bricks come from the layout and the third is the chest.
    EXPECT_EQ(bricks().size(), 3u);
}

TEST_F(PlacementFixture, ARareMonsterTakesTheSecondOfSeveralMarkersOrTheOnlyOne) {
    startAt("graveyard", 3, 3);
    queue({16, 1});
    gm().setRareMonsterAndChest();
    host.step();
    const auto markers = scene().findObjectsWithTag("rareMonPos");
    ASSERT_EQ(markers.size(), 3u);
    const auto rare = scene().findObjectsWithTag("monsterRare");
    ASSERT_EQ(rare.size(), 1u);
    // Index 1 is the second marker in the order in which the scene lists them.
    EXPECT_EQ(rare[0]->transform().position(), markers[1]->transform().position());
    EXPECT_EQ(gm().rarePosition, markers[1]);
    EXPECT_EQ(gm().screen.rareMonster.imageRareMonster->picture(), gm().ghostBigImage);
    EXPECT_EQ(rare[0]->parent(), nullptr);

    // Built here because startAt would write the layouts with three markers again. With a single
    // marker there is no second one to take, so the only one must serve.
    layouts[{"graveyard", 4}] = std::vector<LayoutShape>(3, {2, 0, {"chestPos", "rareMonPos"}});
    startWithBrickSide("graveyard", 4);
    gm().flow.gameLevel = 3;
    queue({16, 1});
    gm().setRareMonsterAndChest();
    host.step();
    ASSERT_EQ(scene().findObjectsWithTag("monsterRare").size(), 1u);
    EXPECT_EQ(scene().findWithTag("monsterRare")->transform().position(),
              scene().findWithTag("rareMonPos")->transform().position());
}

TEST_F(PlacementFixture, MissingMarkersLoseOnlyTheirPlacementWithALogLine) {
    layouts[{"grassland", 8}] = std::vector<LayoutShape>(3, {2, 0, {}});
    startWithBrickSide("grassland", 8);
    gm().flow.gameLevel = 3;
    engine::LogCapture log;
    // Both rolls would succeed, and both log lines are expected from one call, so a chest that
    // finds no marker must not stop the rare monster's turn.
    queue({1, 1});
    gm().setRareMonsterAndChest();
    EXPECT_EQ(chests().size(), 0u);
    EXPECT_EQ(rareName(), "");
    EXPECT_TRUE(log.contains("no chestPos marker"));
    EXPECT_TRUE(log.contains("no rareMonPos marker"));
}

TEST_F(PlacementFixture, TheRareTemplatesAreMonstersOfTheirKindTaggedRare) {
    startAt("grassland", 1, 1);
    struct Template {
        // A pointer to member lets one loop read each template field from the running controller.
        engine::ObjectRef GameManager::*field;
        const char* id;
    };
    const Template templates[] = {
        {&GameManager::slimeBig, "slimeBig"},
        {&GameManager::batBig, "batBig"},
        {&GameManager::mushroomBig, "mushroomBig"},
        {&GameManager::snakeBig, "snakeBig"},
        {&GameManager::fishBig, "fishBig"},
        {&GameManager::crabBig, "crabBig"},
        {&GameManager::wormBig, "wormBig"},
        {&GameManager::scorpioBig, "scorpioBig"},
        {&GameManager::walrus, "walrus"},
        {&GameManager::polarBig, "polarBig"},
        {&GameManager::ghostBig, "ghostBig"},
        {&GameManager::skullBig, "skullBig"},
        {&GameManager::moleBig, "moleBig"},
        {&GameManager::mandrakeBig, "mandrakeBig"},
        {&GameManager::metalSlimeBig, "slimeBigMetal"},
        {&GameManager::metalSlime, "slimeMetal"},
    };
    for (const Template& t : templates) {
        SCOPED_TRACE(t.id);
        const engine::GameObject& monster = *(gm().*t.field);
        EXPECT_EQ(monster.tag(), "monsterRare");
        ASSERT_NE(monster.getComponent<MonsterData>(), nullptr);
        EXPECT_EQ(monster.getComponent<MonsterData>()->monsterID, t.id);
        // The big metal slime fires its normal attack, the others their slow one.
        const MonsterData& data = *monster.getComponent<MonsterData>();
        EXPECT_TRUE(std::string(t.id) == "slimeBigMetal" ? data.attackNormal : data.attackSlow);
        EXPECT_NE(monster.getComponent<MonsterScript>(), nullptr);
    }
    EXPECT_NE(gm().halloweenMonster->getComponent<MonsterScript>(), nullptr);
    EXPECT_EQ(gm().halloweenMonster->getComponent<MonsterData>()->monsterID, "halloweenpumpkin");
    // This one has the ordinary monster tag, so a search for monsterRare does not find it.
    EXPECT_EQ(gm().halloweenMonster->tag(), "monster");
    EXPECT_EQ(gm().halloweenObj->getComponent<BrickScript>()->brickID, "halloweenpumpkin");
}

TEST_F(PlacementFixture, TheLevelFlowPlacesTheChestOnTheThirdLevelAndCountsIt) {
    startAt("grassland", 7, 1);
    playFirstLevel();
    // One roll is queued per level. If level two left the 100 undrawn, level three would meet it
    // before the 1 and no gold chest would come.
    queue({100});
    clearAndPlayNextLevel();
    EXPECT_EQ(chests().size(), 0u);
    queue({1});
    clearAndPlayNextLevel();
    EXPECT_EQ(chestKind(), "chestGold");
    EXPECT_EQ(gm().numberOfBricks, 3);
}

TEST_F(PlacementFixture, EveryChestAndRareMonsterPictureTheControllerHoldsIsPainted) {
    startAt("grassland", 1, 1);
    GameManager& g = gm();
    std::vector<std::string> pictures;
    for (const brick_pictures::ChestKind& kind : brick_pictures::kChestKinds) {
        for (const brick_pictures::ChestLocation& place : brick_pictures::kChestLocations) {
            pictures.push_back(brick_pictures::chestAt(kind.id, place.key));
        }
    }
    for (const std::string& image :
         {g.slimeBigImage, g.batBigImage, g.mushroomBigImage, g.snakeBigImage, g.fishBigImage,
          g.crabBigImage, g.wormBigImage, g.scorpioBigImage, g.walrusImage, g.polarBigImage,
          g.ghostBigImage, g.skullBigImage, g.moleBigImage, g.mandrakeBigImage,
          g.metalSlimeBigImage, g.metalSlimeImage}) {
        pictures.push_back(image);
    }
    std::set<std::string> distinct;
    for (const std::string& picture : pictures) {
        EXPECT_TRUE(engine::Painter::isDefined(picture)) << picture;
        distinct.insert(picture);
    }
    // Equal sizes mean that no two entries share a picture.
    EXPECT_EQ(distinct.size(), pictures.size());
    // The 16 monster pictures listed above and 21 chest pictures. A new chest kind, chest location
    // or rare monster changes this total.
    EXPECT_EQ(pictures.size(), 37u);
    // A location key without chest pictures gives an empty name rather than some other location's
    // chest.
    EXPECT_EQ(brick_pictures::chestAt("chestGold", "dungeonFire"), "");
}
