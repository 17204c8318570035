/*
 * Plays registered battle levels with real monsters and a boss, and saves screenshots of the
 * moments worth looking at. The fixture's start writes the level choice, loads the scene and opens
 * play; the tests then deal damage directly and check the hit points, gold and stage that follow.
 * Gold and stage are read from the GameManager, the pictures are written to a screenshots folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "battle/actors/damage_sprite.hpp"
#include "battle/actors/monster_script.hpp"
#include "battle/battle_scene.hpp"
#include "battle/game_manager.hpp"
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/app/test_host.hpp"

namespace {

// The battle as the game builds it, with its level files and its actors.
struct RealBattleMonsters : testing::Test {
    engine::TestHost host;

    // The scene must be registered before start can load it by name.
    void SetUp() override {
        registerBattleScene(host.manager());
        SaveSystem::LoadPlayer();
    }

    // The preferences are written before the load so that the scene comes up with them. After 1.5
    // seconds the ability popup is hidden and gameEnable set by hand, which stands in for a
    // player's choice of card.
    void start(const std::string& location, int stage) {
        engine::Preferences& prefs = host.runtime().prefs();
        prefs.setString(PrefKeys::selLocation, location);
        prefs.setInt(PrefKeys::selStage, stage);
        prefs.setInt(PrefKeys::tutorialSeq, 4);
        host.load(kBattleSceneName);
        // The store of number pictures, in case the scene does not hold one yet.
        if (!host.scene().findObjectOfType<DamageSprite>()) {
            host.scene().createObject("DamageSprite").addComponent<DamageSprite>();
        }
        host.step();
        host.stepSeconds(1.5);
        GameManager& gm = *host.scene().findObjectOfType<GameManager>();
        gm.screen.cards.popupSelectAbility->setActive(false);
        gm.flow.gameEnable = true;
    }

    void shoot(const std::string& name) {
        std::filesystem::create_directories("screenshots");
        const auto file = std::filesystem::path("screenshots") / name;
        host.screenshot(file.string());
        EXPECT_TRUE(std::filesystem::exists(file));
    }
};

}  // namespace

TEST_F(RealBattleMonsters, TheLevelsMonstersTakeHitsBurnAndDie) {
    start("grassland", 2);
    GameManager& gm = *host.scene().findObjectOfType<GameManager>();
    gm.ability1 = "fire";
    auto monsters = host.scene().findObjectsOfType<MonsterScript>();
    ASSERT_FALSE(monsters.empty());
    for (const auto& m : monsters) EXPECT_EQ(m->hp, m->maxhp);
    MonsterScript& m = *monsters[0];
    m.MonsterDamage(1, "ball");
    EXPECT_LT(m.hp, m.maxhp);
    EXPECT_TRUE(m.gameObject().children().front()->activeSelf());
    host.step(3);
    shoot("monsters_grassland_2_hit.png");
    const int gold = gm.earnings.gold;
    // Damage equal to the remaining hp is just enough to kill. Gold was noted beforehand, so the
    // later check sees this death's reward alone.
    m.MonsterDamage(m.hp, "pet");
    host.step(3);
    shoot("monsters_grassland_2_death.png");
    EXPECT_EQ(gm.earnings.gold, gold + m.gold);
}

TEST_F(RealBattleMonsters, ABossStandsWithItsPartsAndItsDeathEndsTheLevel) {
    start("blaze", 1);
    GameManager& gm = *host.scene().findObjectOfType<GameManager>();
    // Straight to the fifth stage's boss.
    gm.destroyStageLevel();
    // The boss level is instantiated by hand, so the stage number has to be set by hand as well.
    // The boss's death then moves it from 5 to 6.
    gm.flow.gameStage = 5;
    host.scene().instantiate(gm.gl->getLevelStage("blaze", 5, 0), {0, -1, 0});
    host.step();
    shoot("monsters_blaze_5_boss.png");
    MonsterScript* body = nullptr;
    for (const auto& m : host.scene().findObjectsOfType<MonsterScript>()) {
        if (m->monsterID == "blazeBody") body = m.get();
    }
    // A boss consists of several parts, so the body is picked by its monsterID; the loop leaves
    // null if none matches.
    ASSERT_NE(body, nullptr);
    body->MonsterDamage(body->hp, "pet");
    host.step(5);
    shoot("monsters_blaze_5_flee.png");
    host.stepSeconds(1);
    EXPECT_EQ(gm.flow.gameStage, 6);
}
