/*
 * Checks how the launched ball moves: its speed and spin, the pushes that free it from a
 * standstill or a nearly level path, and what a fall or a pause does to it. The tests work on the
 * fixture's battle: they set stats or skills, aim, launch, then step the host frame by frame. To
 * reach a situation quickly, several write the body's position and velocity directly and let the
 * ball's own logic act in the steps that follow. A launch has to come before such writes, since
 * they are meant for a ball in play.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/actors/ball_skills.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "player_side_fixture.hpp"

using player_side_test::PlayerSideFixture;

namespace {

// Counts the contacts of the object it sits on.
class ContactCounter : public engine::Cloneable<ContactCounter, engine::Behaviour>,
                       public engine::ContactHandler {
  public:
    int contacts = 0;
    void onCollisionEnter(const engine::Collision2D&) override { ++contacts; }
};

}  // namespace

TEST_F(PlayerSideFixture, TheLaunchButtonLaunchesDuringTheCardChoiceAndTheFingerLiftDoesNot) {
    startWithoutControl();
    host.stepSeconds(1.5);
    ASSERT_TRUE(gm().screen.cards.popupSelectAbility->activeSelf());
    ASSERT_FALSE(gm().flow.gameEnable);

    paddle().isControlable = true;  // even a paddle that takes the lift cannot launch now
    // The finger lift is refused outright: it leaves no touchLaunch request behind, so the next
    // step does not launch the ball either.
    ball().touchLaunchBall();
    EXPECT_FALSE(ball().touchLaunch);
    host.step();
    EXPECT_FALSE(ball().inPlay);

    holdAim(20);
    launch();
    EXPECT_TRUE(ball().inPlay);
    EXPECT_EQ(gm().numberFire, 1);
    host.step();
    EXPECT_NEAR(aimOf(ballBody().velocity()), 20, 0.01);
}

TEST_F(PlayerSideFixture, TheBallKeepsItsSpeedThroughTwoHundredBouncesSpinningAsItGoes) {
    startPlaying();
    gm().stats.spd = 37;
    // A floor over the paddle closes the field, so the ball bounces for ever.
    engine::GameObject& floor = scene().createObject("TestFloor");
    floor.setTag("testFloor");
    // The floor's top edge lies at -3.2 + 0.1 = -3.1, below the -2.4 at which the paddle is placed
    // before the launch.
    floor.transform().setPosition({0, -3.2f, 0});
    auto& collider = floor.addComponent<engine::BoxCollider2D>();
    collider.setSize({7.2f, 0.2f});
    collider.setLayer("wall");
    // Full bounciness and no friction keep the floor itself from slowing the ball, which the speed
    // check in every frame relies on.
    collider.setBounciness(1);
    collider.setFriction(0);
    auto& counter = ball().gameObject().addComponent<ContactCounter>();

    holdAim(33);
    paddle().transform().setPosition({0, -2.4f, 0});  // the ball rests above the floor
    launch();
    const float expected = ball_skills::flightSpeed(37);
    int frames = 0;
    // The frame cap ends the loop if the contacts stop coming; the count after the loop then fails
    // instead of the test hanging.
    while (counter.contacts < 200 && frames < 20000) {
        const float turn = ballBody().rotation();
        host.step();
        ++frames;
        ASSERT_NEAR(length(ballBody().velocity()), expected, 1e-4) << "frame " << frames;
        // The remainder folds the difference into -180 to 180, so a wrapped angle still compares:
        // from 5 to 350 degrees the difference is 345, which becomes -15.
        ASSERT_NEAR(std::remainder(ballBody().rotation() - turn, 360.0f), -15, 1e-3);
    }
    EXPECT_GE(counter.contacts, 200);
}

TEST_F(PlayerSideFixture, TheBallFliesFasterWhileABreakBallChargeIsHeld) {
    learn("spd3", 2);
    startPlaying();
    gm().stats.damage = 5;
    holdAim(0);
    launch();
    EXPECT_EQ(ball().breakATK, 4);  // 5 x 0.75 rounded up
    host.step();
    EXPECT_NEAR(length(ballBody().velocity()), 15, 1e-4);
    EXPECT_TRUE(ball().ballBlink->activeSelf());
}

TEST_F(PlayerSideFixture, AStillBallIsPushedOnceInItsHundredFiftiethFrameByItsVerticalDirection) {
    struct Case {
        YDirection direction;
        float pushedY;  // sign of the velocity after the push; 0: no push
    };
    for (const Case& c :
         std::vector<Case>{{YDirection::Up, 1}, {YDirection::Down, -1}, {YDirection::None, 0}}) {
        startPlaying();
        holdAim(0);
        launch();
        host.step(2);
        // Stopping the body by hand keeps the ball in one place, so countSamePos grows by one in
        // each of the following frames.
        ballBody().setVelocity({0, 0});
        ball().Ydirection = c.direction;
        host.step(150);  // the first of these frames already sees the ball where it was
        EXPECT_EQ(ball().countSamePos, 150) << static_cast<int>(c.direction);
        EXPECT_FLOAT_EQ(ballBody().velocity().y, 0) << static_cast<int>(c.direction);
        host.step();
        const engine::Vec2 v = ballBody().velocity();
        // Without a vertical direction there is nothing to push along: the ball stays still and
        // the count simply runs on past 150.
        if (c.pushedY == 0) {
            EXPECT_EQ(length(v), 0) << static_cast<int>(c.direction);
            EXPECT_EQ(ball().countSamePos, 151);
        } else {
            EXPECT_NEAR(v.y, c.pushedY * ball_skills::flightSpeed(gm().stats.spd), 1e-4)
                << static_cast<int>(c.direction);
            EXPECT_FLOAT_EQ(v.x, 0);
        }
    }
}

TEST_F(PlayerSideFixture, ANearlyLevelPathAlongASideWallIsPushedOffItTheShadowBallTwiceAsHard) {
    learn("spd4", 1);
    struct Case {
        bool shadow;
        float gap;     // rise since the previous contact
        float pushed;  // change of vertical speed the push gives, before the speed is set
    };
    for (const Case& c : std::vector<Case>{{false, 0.1f, 1.0f},
                                           {false, 0.25f, 1.0f},
                                           {false, 0.8f, 0.0f},
                                           {true, 0.1f, 2.0f},
                                           {true, 0.8f, 0.0f}}) {
        startPlaying();
        holdAim(0);
        launch();
        host.step();
        engine::Rigidbody2D& body = c.shadow ? shadowBody() : ballBody();
        // Headed for the left wall, rising a little.
        body.setPosition({-2.6f, 0});
        body.setVelocity({-6, 0.06f});
        if (c.shadow) {
            // The contact happens close to y = 0, so a previous contact at -gap makes the rise
            // since then about equal to gap, for example 0.1 from -0.1.
            shadow().Yprevious = -c.gap;
            ballBody().setVelocity({0, 0});
        } else {
            ball().Yprevious = -c.gap;
        }
        // The direction is read when the lambda is called, after the wall contact, not here where
        // it is defined.
        const auto& ydir = [&]() -> YDirection {
            return c.shadow ? shadow().Ydirection : ball().Ydirection;
        };
        // The loop below ends once the body no longer moves left, that is, when it has come off
        // the wall; the guard turns a missing bounce into a failure.
        int guard = 0;
        while (body.velocity().x < 0 && ++guard < 50) host.step();
        ASSERT_LT(guard, 50);
        EXPECT_EQ(ydir(), YDirection::Up);
        host.step();  // the push acts, then the speed is set again
        const engine::Vec2 v = body.velocity();
        const float speedNow = ball_skills::flightSpeed(gm().stats.spd);
        const engine::Vec2 unpushed{6, 0.06f};
        // Setting the speed again keeps the direction and changes only the length. With a push of
        // 1 the raw velocity is (6, 1.06), about 6.09 long; at a flight speed of 6 the vertical
        // part would become about 1.04, against 0.06 without a push.
        const engine::Vec2 raw{unpushed.x, unpushed.y + c.pushed};
        const float scale = speedNow / length(raw);
        EXPECT_NEAR(v.y, raw.y * scale, 0.05) << "shadow " << c.shadow << " gap " << c.gap;
    }
}

TEST_F(PlayerSideFixture, AFallenBallRestsOnThePaddleAgainWithTheAimShownAndTheHouseHit) {
    startPlaying();
    holdAim(0);
    // The indicator is hidden first, so finding it active after the fall shows that the fall
    // brought it back.
    paddle().setInactiveIndicator();
    launch();
    host.step(3);
    // Straight down past the shield, which has moved away.
    paddle().transform().setPosition({2.5f, -4.2f, 0});
    ballBody().setPosition({-1.5f, -3});
    ballBody().setVelocity({0, -6});
    const int hp = gm().stats.hp;
    ASSERT_EQ(gm().stageDamage, 2);
    int guard = 0;
    while (ball().inPlay && ++guard < 100) host.step();
    ASSERT_FALSE(ball().inPlay);
    EXPECT_EQ(gm().stats.hp, hp - 2);
    EXPECT_EQ(length(ballBody().velocity()), 0);
    EXPECT_TRUE(paddle().indicator->activeSelf());
    EXPECT_FALSE(ball().trail->activeSelf());
    EXPECT_TRUE(ball().houseAnimator->getBool("isHit"));
    host.step();
    EXPECT_EQ(ballAt(), restPoint());
    // With the single step above, this makes 24 frames after the fall in which isHit holds; the
    // step after them clears it.
    host.step(23);
    EXPECT_TRUE(ball().houseAnimator->getBool("isHit"));
    host.step();
    EXPECT_FALSE(ball().houseAnimator->getBool("isHit"));
}

TEST_F(PlayerSideFixture, ABallLostOutsideThePlayersControlPlaysNoHouseAnimation) {
    startPlaying();
    holdAim(0);
    launch();
    host.step(2);
    // Control is taken away only after the launch, so the ball is already in play when it falls.
    gm().flow.gameEnable = false;
    paddle().transform().setPosition({2.5f, -4.2f, 0});
    ballBody().setPosition({-1.5f, -3});
    ballBody().setVelocity({0, -6});
    host.step(40);
    EXPECT_FALSE(ball().inPlay);
    EXPECT_FALSE(ball().houseAnimator->getBool("isHit"));
}

TEST_F(PlayerSideFixture, ABallPausedBeforeItsFirstContactFliesOnAfterTheResume) {
    startPlaying();
    holdAim(0);
    launch();
    host.step();
    gm().ButtonBackToQuestMenu();
    host.step(3);
    EXPECT_EQ(length(ballBody().velocity()), 0);
    // The position is compared over three more frames, because a zero velocity alone would not
    // show that nothing else moves the ball during the pause.
    const engine::Vec3 held = ballAt();
    host.step(3);
    EXPECT_EQ(ballAt(), held);
    gm().ButtonCloseQuitMenu();
    host.step(2);
    EXPECT_GT(ballBody().velocity().y, 0);
    EXPECT_NEAR(length(ballBody().velocity()), ball_skills::flightSpeed(gm().stats.spd), 1e-4);
}
