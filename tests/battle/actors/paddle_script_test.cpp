/*
 * Steps the battle frame by frame with simulated touches and checks how the paddle aims, moves and
 * launches the ball. The aim swings by itself while the paddle has control; a press or drag moves
 * the paddle, and lifting the finger launches along the angle of that frame. Further tests cover
 * the states that hold this back: no control, a ball already flying, and the delayed hand-back.
 * The first-shot laser picture is checked as well.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/actors/player_side_pictures.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "player_side_fixture.hpp"

using player_side_test::PlayerSideFixture;

namespace {

struct SweepPoint {
    int frame;     // frames stepped since the aim stood at 0 going left
    float curRot;  // the angle the paddle read in that frame
    const char* direction;
};

}  // namespace

// 720 degrees a second is 14.4 a frame; the turn is decided on the angle before the step, so
// the aim passes 75 (and 285) by up to one step.
TEST_F(PlayerSideFixture, TheAimSweepsFourteenPointFourDegreesAFrameAndTurnsPastItsBounds) {
    startPlaying();
    paddle().indicator->transform().setLocalRotation(0);
    paddle().IndicatorDirrection = "left";
    // Frame 6 reads 72, still under 75, and steps on to 86.4; frame 7 reads 86.4, turns and steps
    // back to 72. On the other side frame 18 reads 288 and steps to 273.6, and frame 19 turns
    // there. Passing 0 wraps to 345.6.
    const std::vector<SweepPoint> table = {
        {1, 0, "left"},     {2, 14.4f, "left"},   {6, 72, "left"},       {7, 86.4f, "right"},
        {8, 72, "right"},   {13, 0, "right"},     {14, 345.6f, "right"}, {17, 302.4f, "right"},
        {18, 288, "right"}, {19, 273.6f, "left"}, {20, 288, "left"},     {25, 0, "left"},
    };
    int stepped = 0;
    for (const SweepPoint& p : table) {
        // The table holds absolute frame numbers, so only the difference is stepped: from frame 8
        // to frame 13 that is five frames.
        host.step(p.frame - stepped);
        stepped = p.frame;
        EXPECT_NEAR(paddle().curRot, p.curRot, 1e-3) << "frame " << p.frame;
        EXPECT_EQ(paddle().IndicatorDirrection, p.direction) << "frame " << p.frame;
    }
}

TEST_F(PlayerSideFixture, AFingerLiftedAtAKnownFrameLaunchesAlongTheAimOfThatFrame) {
    startPlaying();
    paddle().indicator->transform().setLocalRotation(0);
    paddle().IndicatorDirrection = "left";
    host.touch(screenAt(0, -4), engine::TouchPhase::Began);
    host.step(3);
    host.touch(screenAt(0, -4), engine::TouchPhase::Ended);
    host.step();  // the fourth frame reads 43.2 degrees and the lift asks for the launch
    EXPECT_NEAR(paddle().curRot, 43.2f, 1e-3);
    // The launch request is taken up in the same frame as the lift: the ball counts as in play,
    // touchLaunch is already cleared and the aim is hidden. The velocity comes only with the next
    // frame.
    EXPECT_TRUE(ball().inPlay);
    EXPECT_FALSE(ball().touchLaunch);
    EXPECT_FALSE(paddle().indicator->activeSelf());
    host.step();  // the push acts
    const engine::Vec2 v = ballBody().velocity();
    EXPECT_NEAR(aimOf(v), 43.2f, 0.01);
    // Launch speed grows with the player's spd: a spd of 20 would give 6 + 0.05 * 20 = 7.
    EXPECT_NEAR(length(v), 6.0f + 0.05f * static_cast<float>(gm().stats.spd), 1e-4);
    EXPECT_EQ(gm().numberFire, 1);
}

TEST_F(PlayerSideFixture, ThePaddleJumpsUnderTheFingerAndStaysWithinItsEdges) {
    startPlaying();
    struct Case {
        float fingerX;  // world x under the finger
        float paddleX;
    };
    // The paddle's centre is held between -2.5 and 2.5, so a finger at 3.4 leaves it at 2.5. The
    // finger's height plays no part: it presses at y 2 while the paddle keeps to -4.2.
    for (const Case& c : std::vector<Case>{{1.2f, 1.2f},
                                           {-0.5f, -0.5f},
                                           {2.5f, 2.5f},
                                           {3.4f, 2.5f},
                                           {-2.5f, -2.5f},
                                           {-3.6f, -2.5f}}) {
        host.touch(screenAt(c.fingerX, 2), engine::TouchPhase::Began);
        host.step();
        EXPECT_NEAR(paddle().transform().position().x, c.paddleX, 1e-4) << c.fingerX;
        EXPECT_FLOAT_EQ(paddle().transform().position().y, -4.2f);
        host.touch(screenAt(c.fingerX, 2), engine::TouchPhase::Ended);
        host.step();
    }
}

TEST_F(PlayerSideFixture, AHeldPointerDragsThePaddleAndALiftedOneNoLonger) {
    startPlaying();
    host.touch(screenAt(-1, 0), engine::TouchPhase::Began);
    host.step();
    for (float x : {-0.5f, 0.5f, 1.5f, 9.0f}) {
        host.touch(screenAt(x, 0), engine::TouchPhase::Moved);
        host.step();
        // Only the right edge needs a limit here because the drag never goes beyond the left one;
        // the last finger position, 9.0, leaves the paddle at 2.5.
        EXPECT_NEAR(paddle().transform().position().x, std::min(x, 2.5f), 1e-4);
    }
    host.touch(screenAt(1, 0), engine::TouchPhase::Ended);
    host.step();
    // The position is read after the frame of the lift, since that frame may still move the
    // paddle. From then on it must not change.
    const float left = paddle().transform().position().x;
    host.step(5);
    EXPECT_FLOAT_EQ(paddle().transform().position().x, left);
}

TEST_F(PlayerSideFixture, WithoutControlTheAimStandsStillAndALiftLaunchesNothing) {
    startPlaying();
    paddle().isControlable = false;
    // With control, six frames would turn the aim by 86.4 degrees and the press at x 1 would draw
    // the paddle there, so an unchanged 30 and 0 show that both are held.
    paddle().indicator->transform().setLocalRotation(30);
    host.touch(screenAt(1, 0), engine::TouchPhase::Began);
    host.step(3);
    host.touch(screenAt(1, 0), engine::TouchPhase::Ended);
    host.step(3);
    EXPECT_FLOAT_EQ(paddle().indicator->transform().localRotation(), 30);
    EXPECT_FLOAT_EQ(paddle().transform().position().x, 0);
    EXPECT_FALSE(ball().inPlay);
    EXPECT_FALSE(ball().touchLaunch);
}

TEST_F(PlayerSideFixture, ALiftWhileTheBallFliesHidesTheAimAndLaunchesNothing) {
    startPlaying();
    launch();
    host.step(5);
    ASSERT_TRUE(ball().inPlay);
    // The aim is switched on again during the flight so that the lift has something to hide.
    // Otherwise the check could pass merely because the launch had hidden it.
    paddle().setActiveIndicator();
    const int fired = gm().numberFire;
    host.touch(screenAt(0, 0), engine::TouchPhase::Began);
    host.step();
    host.touch(screenAt(0, 0), engine::TouchPhase::Ended);
    host.step();
    EXPECT_FALSE(paddle().indicator->activeSelf());
    EXPECT_FALSE(ball().touchLaunch);
    EXPECT_EQ(gm().numberFire, fired);
}

TEST_F(PlayerSideFixture, TheLaserShotShowsOnlyBeforeTheFirstLaunchOfALevelWithALaserCard) {
    startPlaying();
    engine::GameObject& shot = *paddle().laserIndicator;
    auto picture = [&] { return shot.getComponent<engine::SpriteRenderer>()->picture(); };
    paddle().setActiveIndicator();
    EXPECT_FALSE(shot.activeSelf());  // no laser card

    gm().ability2 = "laser";
    paddle().setActiveIndicator();
    EXPECT_TRUE(shot.activeSelf());
    EXPECT_EQ(picture(), player_side_pictures::kLaserShotOne);

    // After a launch the indicator object stays active and only its picture changes, so the test
    // has to compare pictures as well as activeSelf.
    gm().numberFire = 1;
    paddle().setActiveIndicator();
    EXPECT_TRUE(shot.activeSelf());
    EXPECT_EQ(picture(), player_side_pictures::kLaserShotNone);
}

TEST_F(PlayerSideFixture, TheHandBackGivesControlAndTheAimAfterAThirdOfASecond) {
    startPlaying();
    paddle().isControlable = false;
    paddle().setInactiveIndicator();
    paddle().setControllableIndicatorWithDelay();
    // Fourteen frames of 0.02 s make 0.28 s, when nothing may have come back yet. The fifteenth,
    // at 0.3 s, returns control and aim together.
    host.step(14);
    EXPECT_FALSE(paddle().isControlable);
    EXPECT_FALSE(paddle().indicator->activeSelf());
    host.step();
    EXPECT_TRUE(paddle().isControlable);
    EXPECT_TRUE(paddle().indicator->activeSelf());
}
