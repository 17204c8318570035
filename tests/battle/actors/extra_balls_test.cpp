/*
 * Checks extra balls that fly along with the main ball: where they rest, how they leave with its
 * launch, and that hp is lost only when the last ball falls. The fixture builds each extra ball
 * from a body, a collider and a script; an initiateMulti call then has to set it up before the
 * launch.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/actors/extra_ball_script.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "player_side_fixture.hpp"

using player_side_test::PlayerSideFixture;

namespace {

struct ExtraBalls : PlayerSideFixture {
    template <class T>
    T& addExtraBall() {
        engine::GameObject& o = scene().createObject("ExtraBall");
        auto& body = o.addComponent<engine::Rigidbody2D>();
        body.setGravityScale(0);
        auto& collider = o.addComponent<engine::CircleCollider2D>();
        collider.setRadius(0.18f);
        collider.setLayer("ball");
        collider.setBounciness(1);
        T& script = o.addComponent<T>();
        // Shares the main ball's paddle, so all balls rest on and leave from the same one.
        script.paddle = ball().paddle;
        return script;
    }

    // Sends a flying ball down past the shield, which has moved away, and waits for "bottom".
    void drop(engine::Rigidbody2D& body) {
        // The paddle stands 4 units to the right of the falling ball and can't catch it.
        paddle().transform().setPosition({2.5f, -4.2f, 0});
        body.setPosition({-1.5f, -3.5f});
        body.setVelocity({0, -6});
        host.step(30);
    }
};

}  // namespace

TEST_F(ExtraBalls, ExtraBallsRestAtTheirOffsetsAndLeaveStraightUpWithTheLaunch) {
    startPlaying();
    Ball2Script& two = addExtraBall<Ball2Script>();
    Ball3Script& three = addExtraBall<Ball3Script>();
    Ball4Script& four = addExtraBall<Ball4Script>();
    host.step();
    two.initiateMulti4();
    three.initiateMulti4();
    four.initiateMulti4();
    host.step();
    const float x = restPoint().x;
    EXPECT_NEAR(two.transform().position().x, x - 0.1f, 1e-5);
    EXPECT_NEAR(three.transform().position().x, x + 0.1f, 1e-5);
    EXPECT_NEAR(four.transform().position().x, x + 0.3f, 1e-5);

    holdAim(45);
    launch();
    // The count goes by ball and not by throw: the main ball and three extras make 4.
    EXPECT_EQ(gm().numberFire, 4);
    host.step();
    for (ExtraBallScript* b : std::vector<ExtraBallScript*>{&two, &three, &four}) {
        EXPECT_TRUE(b->inPlay);
        // The aim was held at 45, yet sideways speed is 0, so the aim doesn't steer extra balls
        // here.
        EXPECT_FLOAT_EQ(b->rb->velocity().x, 0);
        EXPECT_GT(b->rb->velocity().y, 0);
    }
}

TEST_F(ExtraBalls, AThrowOfSeveralBallsCostsHpOnlyWhenTheLastOneFalls) {
    startPlaying();
    gm().ability1 = "multi";
    Ball2Script& two = addExtraBall<Ball2Script>();
    host.step();
    two.initiateMulti2();
    // Main ball plus one extra: the first fall takes this from 2 to 1 and costs nothing, the
    // second costs the stage's damage.
    gm().ballInPlay = 2;
    launch();
    host.step();
    const int hp = gm().stats.hp;

    drop(*two.rb);
    EXPECT_EQ(gm().ballInPlay, 1);
    EXPECT_TRUE(two.inPlay);  // it keeps its flight, held still
    EXPECT_EQ(length(two.rb->velocity()), 0);
    EXPECT_EQ(gm().stats.hp, hp);
    EXPECT_TRUE(ball().inPlay);

    drop(ballBody());
    EXPECT_FALSE(ball().inPlay);
    EXPECT_EQ(gm().stats.hp, hp - gm().stageDamage);
    EXPECT_EQ(gm().ballInPlay, 1);  // the main ball's own total of extra balls, plus one
}
