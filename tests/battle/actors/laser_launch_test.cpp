/*
 * Checks launches with the laser ability: the first of a level shows the beam, holds the ball and
 * paddle for a frame and then sends the ball straight up; later ones follow the held aim. Both a
 * lifted touch and the launch button are used to start one.
 */
#include <gtest/gtest.h>

#include "battle/actors/ability_laser.hpp"
#include "player_side_fixture.hpp"

using player_side_test::PlayerSideFixture;

namespace {

struct LaserLaunch : PlayerSideFixture {
    void startWithLaser() {
        startPlaying();
        gm().ability1 = "laser";
        holdAim(50);
    }
    bool beamShows() { return ball().laser->animatorLaser->getBool("FireLaser"); }
    // Press and lift go into separate frames, so the game sees the touch begin before it ends.
    void lift() {
        host.touch(screenAt(0, -3), engine::TouchPhase::Began);
        host.step();
        host.touch(screenAt(0, -3), engine::TouchPhase::Ended);
        host.step();
    }
};

}  // namespace

TEST_F(LaserLaunch, TheFirstLaunchFiresTheLaserAndLeavesStraightUpOneFrameLater) {
    startWithLaser();
    lift();
    EXPECT_TRUE(beamShows());
    EXPECT_EQ(gm().numberFire, 1);
    EXPECT_FALSE(ball().inPlay);
    EXPECT_FALSE(paddle().isControlable);
    // The lift's request is spent with this launch, so the next frame launches no second time.
    EXPECT_FALSE(ball().touchLaunch);
    host.step();
    EXPECT_TRUE(ball().inPlay);
    EXPECT_TRUE(paddle().isControlable);
    EXPECT_EQ(gm().numberFire, 1);
    host.step();
    const engine::Vec2 v = ballBody().velocity();
    EXPECT_FLOAT_EQ(v.x, 0);
    EXPECT_GT(v.y, 0);
}

TEST_F(LaserLaunch, LaterLaunchesOfTheLevelAreAimed) {
    startWithLaser();
    launch();  // the launch button: the laser and straight up
    host.step(2);
    ASSERT_TRUE(ball().inPlay);
    EXPECT_FLOAT_EQ(ballBody().velocity().x, 0);

    gm().setAllBallinPlay();
    host.step();
    paddle().isControlable = true;
    lift();
    EXPECT_TRUE(ball().inPlay);
    EXPECT_EQ(gm().numberFire, 2);
    host.step();
    // The aim of 50 held since the start now decides the direction, where the first launch had no
    // sideways speed.
    EXPECT_NEAR(aimOf(ballBody().velocity()), 50, 0.01);
}
