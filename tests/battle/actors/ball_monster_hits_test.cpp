/*
 * Checks what a ball gains from hitting a monster, using the vampire skill. Each test sets the
 * stats, places a monster in the path of a ball launched straight up, and steps until the first
 * hit is heard. The stats must be set after startPlaying and before the hit, because the healing
 * is worked out from the attack at that moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/actors/monster_actor.hpp"
#include "battle/actors/monster_data.hpp"
#include "battle/actors/monster_script.hpp"
#include "engine/audio/audio.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "player_side_fixture.hpp"

using player_side_test::PlayerSideFixture;

namespace {

// Adds a monster target to the player side fixture and a way to wait for one hit on it.
struct MonsterHits : PlayerSideFixture {
    // A monster standing above the resting ball, never attacking within a test.
    MonsterScript& addMonster(int hp) {
        engine::GameObject& object = scene().createObject("TestMonster");
        object.setTag("monster");
        object.transform().setPosition({0, -2.2f, 0});
        auto& data = object.addComponent<MonsterData>();
        data.monsterID = "slime";
        data.maxhp = hp;
        data.spd = 10000;
        data.size = {0.6f, 0.6f};
        object.addComponent<engine::SpriteRenderer>("");
        engine::GameObject& bar = scene().createObject("hpBar", &object);
        bar.addComponent<engine::SpriteRenderer>("");
        bar.setActive(false);
        // The behaviour is added once the data and the hp bar are in place, and the step after it
        // lets the monster start before a test changes its hp.
        MonsterScript& monster = addMonsterBehaviour(object);
        host.step();
        return monster;
    }

    // Launches straight up into the monster and waits for its first hit.
    void hitOnce(MonsterScript& monster) {
        // A hit is recognised by its bounce sound and not by lost hp, so the wait also works for a
        // monster whose hp is already 0.
        const int sounds = bounceMonsterPlays();
        holdAim(0);
        launch();
        for (int frame = 0; frame < 200 && bounceMonsterPlays() == sounds; ++frame) host.step();
        ASSERT_GT(bounceMonsterPlays(), sounds) << monster.hp;
    }

    int bounceMonsterPlays() {
        int n = 0;
        for (const auto& e :
             engine::Audio::current().recorder().eventsOn("GameManager/audioBounceMonster")) {
            if (e.kind == engine::AudioEventKind::Play) ++n;
        }
        return n;
    }
};

}  // namespace

TEST_F(MonsterHits, VampireHealsAShareOfTheAttackPerMonsterHitByLevel) {
    struct Case {
        int level;
        int heal;
    };
    // With an attack of 100 the heal equals the percentage: level 5 takes hp from 100 to 112, and
    // level 0 gives nothing.
    for (const Case& c : std::vector<Case>{{0, 0}, {1, 3}, {2, 5}, {3, 7}, {4, 9}, {5, 12}}) {
        SCOPED_TRACE(c.level);
        forgetSkills();
        learn("hp2", c.level);
        startPlaying();
        gm().stats.damage = 100;
        gm().stats.maxhp = 500;
        gm().stats.hp = 100;
        MonsterScript& monster = addMonster(100000);
        hitOnce(monster);
        EXPECT_EQ(gm().stats.hp, 100 + c.heal);
        EXPECT_LT(monster.hp, 100000);
    }
}

TEST_F(MonsterHits, VampireTakesNothingFromAMonsterWithNoHpLeftButTheHitStillCounts) {
    learn("hp2", 5);
    startPlaying();
    gm().stats.damage = 100;
    gm().stats.maxhp = 500;
    gm().stats.hp = 100;
    MonsterScript& monster = addMonster(100000);
    // Set after addMonster has stepped, so starting up cannot put the hp back to its maximum.
    monster.hp = 0;
    hitOnce(monster);
    EXPECT_EQ(gm().stats.hp, 100);
    EXPECT_EQ(ball().skillCount1, 1);
}
