/*
 * Checks the state a monster has after the frame that places it, how it patrols from there, and
 * what the level loader gives to monsters and boss parts. The fixture tests call build() where
 * they act before that first frame or count it, and place() where they start after it. The last
 * test needs no running battle: it loads the real level files in a host of its own and compares
 * script fields with the MonsterData beside them.
 */
#include <gtest/gtest.h>

#include "battle/actors/battle_actor_builders.hpp"
#include "battle/actors/level_file.hpp"
#include "battle/actors/level_layout_loader.hpp"
#include "battle/actors/monster_pictures.hpp"
#include "engine/physics/polygon_collider_2d.hpp"
#include "monster_fixture.hpp"

using monster_test::MonsterFixture;

TEST_F(MonsterFixture, APlacedMonsterStartsFullWithItsBarHiddenAndItsPlaceKept) {
    MonsterScript& m = build({.hp = 12, .at = {0.5f, 2, 0}});
    // These values are spoiled before the first frame, so the checks show that placing the monster
    // sets them: hp goes from 3 back to its maximum of 12, and the number offset from 0.2 to 0.1.
    m.hp = 3;
    m.isGetSoul = true;
    m.posDamage = 0.2f;
    m.skillCount1 = 4;
    host.step();
    EXPECT_EQ(m.hp, 12);
    EXPECT_FALSE(m.isGetSoul);
    EXPECT_FLOAT_EQ(m.posDamage, 0.1f);
    EXPECT_EQ(m.skillCount1, 0);
    EXPECT_FLOAT_EQ(m.posX, 0.5f);
    EXPECT_FLOAT_EQ(m.posY, 2);
    EXPECT_EQ(barPicture(m), monster_pictures::kHpBar100);
    EXPECT_FALSE(hpBar(m).activeSelf());
    EXPECT_EQ(m.rules.get(), &gm());
    EXPECT_EQ(m.events.get(), &gm());
}

TEST_F(MonsterFixture, TheYetiHeadTakesItsModeFromTheStage) {
    // Stages 15 and 20 have modes of their own; 5 and 10 both give 1.
    const std::pair<int, int> stages[] = {{15, 2}, {20, 3}, {5, 1}, {10, 1}};
    for (const auto& [stage, mode] : stages) {
        SCOPED_TRACE(stage);
        // The stage has to be set before place(), because the head takes its mode as it is placed.
        gm().flow.gameStage = stage;
        MonsterScript& head = place({.id = "yetiHead"});
        EXPECT_EQ(head.animatorFamily->getInteger("mode"), mode);
    }
}

namespace {

// dx is the whole distance covered after the given frames, negative to the left.
struct PatrolCase {
    const char* move;
    const char* dir;
    int frames;
    float dx;  // from the start
    const char* dirAfter;
};

}  // namespace

TEST_F(MonsterFixture, APatrolWalksItsStepPerFrame) {
    // A small patrol moves 0.001 a frame and a medium one 0.005, so 40 medium frames give 0.2. The
    // distances are short enough that no row reaches a turn. A monster facing up stays put even
    // with a patrol set.
    const PatrolCase cases[] = {
        {"leftright_small", "right", 100, 0.1f, "right"},
        {"leftright_small", "left", 50, -0.05f, "left"},
        {"leftright_medium", "right", 40, 0.2f, "right"},
        {"leftright_medium", "left", 60, -0.3f, "left"},
        {"still", "right", 100, 0, "right"},
        {"leftright_small", "up", 100, 0, "up"},
    };
    for (const PatrolCase& c : cases) {
        SCOPED_TRACE(std::string(c.move) + " " + c.dir + " " + std::to_string(c.frames));
        MonsterScript& m = build({.move = c.move, .dir = c.dir, .at = {0.3f, 1, 0}});
        host.step(c.frames);
        // The tolerance is less than one medium step, so a single lost frame shows there. The
        // frame that places the monster must therefore walk as well.
        EXPECT_NEAR(m.transform().position().x, 0.3f + c.dx, 2e-3);
        EXPECT_EQ(m.direction, c.dirAfter);
        scene().destroy(m.gameObject());
    }
}

TEST_F(MonsterFixture, ASmallPatrolTurnsAtItsBoundsAndCrossesIn400Frames) {
    MonsterScript& m = place({.move = "leftright_small", .at = {0.3f, 1, 0}});
    std::vector<std::pair<int, float>> turns;  // frame and x of each turn
    std::string facing = m.direction;
    // From 0.3 the first turn comes after about 200 frames and the others about 401 apart, so the
    // third falls near frame 1002, inside the limit of 1200.
    for (int frame = 1; frame <= 1200 && turns.size() < 3; ++frame) {
        const float x = m.transform().position().x;
        host.step();
        if (m.direction != facing) {
            facing = m.direction;
            turns.emplace_back(frame, m.transform().position().x);
            EXPECT_EQ(m.transform().position().x, x) << "a turning frame does not move";
        }
    }
    ASSERT_EQ(turns.size(), 3u);
    EXPECT_NEAR(turns[0].second, 0.5f, 2e-3);
    EXPECT_NEAR(turns[1].second, 0.1f, 2e-3);
    EXPECT_NEAR(turns[2].second, 0.5f, 2e-3);
    // The way from 0.5 to 0.1 is 400 steps of 0.001, and the turning frame, which does not move,
    // makes it 401.
    EXPECT_NEAR(turns[1].first - turns[0].first, 401, 2);
    EXPECT_NEAR(turns[2].first - turns[1].first, 401, 2);
}

TEST_F(MonsterFixture, APatrolStandsStillWhileThePlayerHasNoControl) {
    MonsterScript& m = place({.move = "leftright_medium"});
    gm().flow.gameEnable = false;
    const float x = m.transform().position().x;
    host.step(30);
    EXPECT_EQ(m.transform().position().x, x);
}

// The real level files: every monster and every boss part is placed with its behaviour, and a
// boss's parts, inside its core or beside it, know the core's animation.
TEST(MonsterBuilderTest, LayoutMonstersAndBossPartsComeWithTheirBehaviour) {
    engine::TestHost host;
    GameLevelEngine* tables = nullptr;
    // tables is filled when the scene is built, so it stays null until the load below has run.
    host.registerScene("BattleScene", [&tables](engine::Scene& scene) {
        tables = &scene.createObject("Tables").addComponent<GameLevelEngine>();
        loadLevelLayouts(scene, *tables);
    });
    host.load("BattleScene");
    host.step();

    const engine::GameObject& grass = tables->getLevelStage("grassland", 1, 0);
    const auto monsters = grass.getComponentsInChildren<MonsterScript>(true);
    ASSERT_FALSE(monsters.empty());
    const MonsterScript& slime = *monsters.front();
    const auto* data = slime.gameObject().getComponent<MonsterData>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(slime.monsterID, "slime");
    // The numbers are compared with the monster's own data, not with constants, so new values in
    // the level file do not break the test, but another kind as the first monster does.
    EXPECT_EQ(slime.maxhp, data->maxhp);
    EXPECT_EQ(slime.atk, data->atk);
    EXPECT_FLOAT_EQ(slime.spd, data->spd);
    EXPECT_EQ(slime.gold, data->gold);
    EXPECT_EQ(slime.exp, data->exp);
    EXPECT_EQ(slime.dropChance, data->dropChance);
    EXPECT_EQ(slime.movementType, data->movementType);
    EXPECT_EQ(slime.direction, data->direction);
    EXPECT_TRUE(slime.attackSlow);
    EXPECT_TRUE(slime.damageBox && slime.effectBurn && slime.effectMonsterHit && slime.soulGet);
    EXPECT_TRUE(slime.animatorFamily);
    const auto* collider = slime.gameObject().getComponent<engine::PolygonCollider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->layer(), "monster");

    const engine::GameObject& final = tables->getLevelStage("blaze", 20, 0);
    int parts = 0;
    for (const auto* part : final.getComponentsInChildren<MonsterScript>(true)) {
        // rfind with position 0 tests for the prefix alone and skips monsters that are not parts
        // of this boss.
        if (part->monsterID.rfind("blaze", 0) != 0) continue;
        SCOPED_TRACE(part->monsterID);
        ++parts;
        ASSERT_TRUE(part->animatorMonsterCore);
        EXPECT_EQ(part->animatorMonsterCore->gameObject().tag(), "monsterCore");
        EXPECT_TRUE(part->animatorFamily);
    }
    // Without this count the loop would pass even if it had found no parts at all.
    EXPECT_GE(parts, 4);
}
