/*
 * Launches the ball at a monster placed straight over its rest point and checks both outcomes: a
 * living monster loses the ball's damage and sends it back down, while a disabled limb lets it
 * through. place() has to run before launch(), because it starts play, builds the monster and
 * steps the frame that places it.
 */
#include <gtest/gtest.h>

#include "monster_fixture.hpp"
#include "player_side_fixture.hpp"

using player_side_test::PlayerSideFixture;

namespace {

// The real ball against a monster placed in its path.
struct MonsterBallContact : PlayerSideFixture {
    MonsterScript* monster = nullptr;

    // The monster 2 units up, straight above the resting ball.
    void place(monster_test::MonsterSetup setup) {
        startPlaying();
        setup.at = {restPoint().x, 2, 0};
        scene().createObject("DamageSprite").addComponent<DamageSprite>();
        addMonsterSceneData(scene());
        monster = &monster_test::buildMonster(scene(), setup);
        host.step();
        holdAim(0);
    }
};

}  // namespace

TEST_F(MonsterBallContact, ALaunchedBallHitsTheMonsterAboveItAndBouncesBack) {
    place({.hp = 50});
    launch();
    // The guard ends the wait after 199 frames, so a miss fails instead of hanging.
    int guard = 0;
    while (monster->hp == 50 && ++guard < 200) host.step();
    EXPECT_EQ(monster->hp, 50 - gm().stats.damage);
    EXPECT_TRUE(monster->gameObject().children().front()->activeSelf());
    host.step(5);
    EXPECT_LT(ballBody().velocity().y, 0) << "the ball comes back down";
}

TEST_F(MonsterBallContact, ABeatenLimbLetsTheBallPass) {
    place({.id = "leviClaw", .hp = 50});
    monster->MonsterDamage(50, "pet");
    ASSERT_TRUE(monster->isDisable);
    launch();
    host.step(60);
    EXPECT_GT(ballAt().y, 2.5f);
    EXPECT_EQ(monster->hp, 0);
}
