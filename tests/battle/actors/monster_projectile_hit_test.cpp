/*
 * Fires a monster's attack directly and follows the resulting shot through stepped frames. One
 * test compares the character's hit points after a shot from overhead and one from beside; the
 * other clears the level while a shot is still in flight and expects it to go too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/actors/actor_battle.hpp"
#include "battle/actors/monster_attack_script.hpp"
#include "battle/actors/monster_script.hpp"

namespace {

using MonsterProjectileTest = actor_test::ActorBattle;

struct FallCase {
    const char* name;
    float monsterX;
    bool hitsCharacter;
};

TEST_F(MonsterProjectileTest, ProjectileOverTheCharacterCostsHpAndOneBesideItIsLostAtTheFloor) {
    startBattle();
    engine::GameObject& piece = *pieceAt(2.8f, "monster");
    MonsterScript& monster = *piece.getComponent<MonsterScript>();
    // With an atk of 0 both cases would expect 80 hp, and a hit could not be told from a miss.
    ASSERT_GT(monster.atk, 1);
    const float characterX = host.object("Character").transform().position().x;
    const std::vector<FallCase> cases = {
        {"over the character", characterX, true},
        {"beside it", characterX + 2, false},
    };
    for (const FallCase& c : cases) {
        SCOPED_TRACE(c.name);
        piece.transform().setPosition({c.monsterX, 2, 0});
        gm().stats.def = 0;
        gm().stats.maxhp = 100;
        gm().stats.hp = 80;

        monster.monsterAttackFire();
        std::vector<engine::ObjectRef> shots = scene().findObjectsWithTag("monsterAttack");
        ASSERT_EQ(shots.size(), 1u);
        // The cap of 600 frames makes a shot that never ends fail the next check instead of
        // hanging the test.
        for (int frame = 0; frame < 600 && shots[0].alive(); ++frame) host.step();
        EXPECT_FALSE(shots[0].alive());
        EXPECT_EQ(gm().stats.hp, c.hitsCharacter ? 80 - monster.atk : 80);
    }
}

TEST_F(MonsterProjectileTest, ProjectilesInFlightGoWithTheLevelThatIsClearedAway) {
    startBattle();
    engine::GameObject& piece = *pieceAt(2.8f, "monster");
    MonsterScript& monster = *piece.getComponent<MonsterScript>();
    monster.monsterAttackFire();
    host.step(5);
    const std::vector<engine::ObjectRef> shots = scene().findObjectsWithTag("monsterAttack");
    // The shot must still be there after five frames, or its absence after the clearing would
    // prove nothing.
    ASSERT_EQ(shots.size(), 1u);

    gm().destroyStageLevel();
    host.step(2);
    EXPECT_FALSE(shots[0].alive());
}

}  // namespace
