/*
 * Checks the second ball that the skill spd4 adds to the battle: when it takes part, how hard it
 * hits, and what it leaves to the main ball, such as setting bricks burning. Tests that want it
 * learn the skill before startPlaying, then fix the aim straight up and launch both balls with one
 * press. With the skill the balls rest 0.2 to either side of the paddle point, so a brick at x
 * -0.65 or 0.65 meets just one of them and a brick at 0 meets both.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/actors/ball_skills.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "player_side_fixture.hpp"

using player_side_test::PlayerSideFixture;

namespace {
// Far more hits than a test deals, so the brick survives and the hits it lost equal the damage of
// the first contact.
constexpr int kSturdy = 1000;
constexpr int kNoLuck = 100;
}  // namespace

TEST_F(PlayerSideFixture, WithoutTheSkillTheShadowBallTakesNoPart) {
    startPlaying();
    EXPECT_FALSE(gm().isShadow);
    launch();
    host.step(20);
    EXPECT_FALSE(shadow().inPlay);
    EXPECT_FALSE(shadowBody().enabled());
    EXPECT_FALSE(shadow().gameObject().getComponent<engine::SpriteRenderer>()->enabled());
    // The main ball rests on the paddle point itself, not beside the shadow ball.
    gm().setAllBallinPlay();
    host.step();
    EXPECT_EQ(ballAt(), restPoint());
}

TEST_F(PlayerSideFixture, TheShadowBallLeavesWithTheMainBallAndHitsWithItsShareByLevel) {
    struct Case {
        int level;
        int damage;
        int share;
    };
    // The rows fit shares of 80, 90 and 100 percent. At level 1 a damage of 7 gives 5.6, which
    // must come out as 6, so cutting the fraction off would fail.
    for (const Case& c : std::vector<Case>{{1, 10, 8}, {2, 10, 9}, {3, 10, 10}, {1, 7, 6}}) {
        SCOPED_TRACE(c.level);
        // Learning adds to the saved level: without this, the second case would start at level 1
        // and end at 3.
        forgetSkills();
        learn("spd4", c.level);
        startPlaying();
        gm().stats.damage = c.damage;
        host.step();
        ASSERT_TRUE(gm().isShadow);
        EXPECT_NEAR(ballAt().x, restPoint().x - 0.2f, 1e-5);
        EXPECT_NEAR(shadow().transform().position().x, restPoint().x + 0.2f, 1e-5);
        // Over the shadow ball only.
        BrickScript& brick = addBrick({0.65f, -2.2f}, kSturdy);
        holdAim(0);
        launch();
        EXPECT_TRUE(shadow().inPlay);
        EXPECT_EQ(shadow().shadowDamage, c.share);
        // The frame limit turns a missed brick into a failed check instead of an endless loop.
        int frame = 0;
        while (brick.hitsToBreak == kSturdy && ++frame < 200) host.step();
        EXPECT_EQ(kSturdy - brick.hitsToBreak, c.share);
        EXPECT_NEAR(length(shadowBody().velocity()), ball_skills::flightSpeed(gm().stats.spd),
                    1e-4);
    }
}

TEST_F(PlayerSideFixture, AFallingShadowBallCostsNoHpAndWaitsBesideThePaddle) {
    learn("spd4", 1);
    startPlaying();
    holdAim(0);
    launch();
    host.step(3);
    const int hp = gm().stats.hp;
    // Out of the way of the ball sent down at x -1.5, so that it cannot be caught.
    paddle().transform().setPosition({2.5f, -4.2f, 0});
    shadowBody().setPosition({-1.5f, -3});
    shadowBody().setVelocity({0, -6});
    int frame = 0;
    while (shadow().inPlay && ++frame < 100) host.step();
    ASSERT_FALSE(shadow().inPlay);
    EXPECT_EQ(gm().stats.hp, hp);
    EXPECT_TRUE(ball().inPlay);
    EXPECT_FALSE(shadow().trail->activeSelf());
    host.step();
    EXPECT_NEAR(shadow().transform().position().x, restPoint().x + 0.2f, 1e-5);
}

TEST_F(PlayerSideFixture, OnlyTheMainBallSetsABrickBurningWithAFireCard) {
    learn("spd4", 3);
    struct Case {
        float brickX;  // over the main ball or over the shadow ball
        bool burns;
    };
    for (const Case& c : std::vector<Case>{{-0.65f, true}, {0.65f, false}}) {
        SCOPED_TRACE(c.brickX);
        startPlaying();
        gm().ability1 = "fire";
        BrickScript& brick = addBrick({c.brickX, -2.2f}, kSturdy);
        holdAim(0);
        launch();
        int frame = 0;
        while (brick.hitsToBreak == kSturdy && ++frame < 200) host.step();
        // Without this guard, a shadow ball that missed the brick would pass as one that does not
        // burn it.
        ASSERT_LT(frame, 200);
        EXPECT_EQ(!brick.gameObject().children().empty(), c.burns);
    }
}

TEST_F(PlayerSideFixture, ABrickBothBallsReachInOneStepIsDestroyedAndRolledOnce) {
    learn("spd4", 3);
    startPlaying();
    gm().stats.damage = 5;
    addBrick({0, -2.2f}, 1, "brick1", 7);
    // The second pair is there for a second roll: if one happened, it would bring another coin and
    // the gold would rise by 14, not 7.
    host.runtime().logicRandom().queueInts({1, kNoLuck, 1, kNoLuck});  // a coin each time
    const int gold = gm().earnings.gold;
    holdAim(0);
    launch();
    // The layout's far brick stays, so the count ends at 1, not 0.
    for (int frame = 0; frame < 100 && scene().countWithTag("brick") > 1; ++frame) host.step();
    host.step(2);
    EXPECT_EQ(scene().countWithTag("brick"), 1u);
    EXPECT_EQ(gm().earnings.gold, gold + 7);
}
