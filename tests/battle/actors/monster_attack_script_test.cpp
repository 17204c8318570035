#include "battle/actors/monster_attack_script.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "battle/actors/attack_data.hpp"
#include "battle/actors/projectile_field.hpp"
#include "engine/physics/rigidbody_2d.hpp"

using engine::GameObject;
using projectile_test::ProjectileField;

namespace {

using ProjectileMotionTest = ProjectileField;

TEST_F(ProjectileMotionTest, BuilderArmsEachProjectileWithTheFileNumbers) {
    GameObject& single =
        attackTemplate({{"type", "wave"}, {"speed", "0.05"}, {"gap", "0.6"}, {"dir", "right"}});
    const MonsterAttackScript& one = script(single);
    EXPECT_EQ(one.type, "wave");
    EXPECT_FLOAT_EQ(one.atkSpeed, 0.05f);
    EXPECT_FLOAT_EQ(one.waveGap, 0.6f);
    EXPECT_EQ(one.direction, "right");
    EXPECT_FALSE(one.isHaveParent);
    EXPECT_TRUE(single.getComponent<engine::Rigidbody2D>()->isSensorMover());

    GameObject& group = attackTemplate({{"speed", "0.04"}, {"count", "3"}});
    EXPECT_EQ(group.getComponent<MonsterAttackScript>(), nullptr);
    ASSERT_EQ(group.children().size(), 3u);
    for (GameObject* member : group.children()) {
        EXPECT_TRUE(script(*member).isHaveParent);
        EXPECT_EQ(script(*member).type, "straight");
    }
}

struct SideStepCase {
    const char* type;
    float dxPerFrame;
};

TEST_F(ProjectileMotionTest, EachTypeStepsAFixedDistancePerFrame) {
    const std::vector<SideStepCase> cases = {{"straight", 0}, {"left", -0.02f}, {"right", 0.02f}};
    for (const SideStepCase& c : cases) {
        SCOPED_TRACE(c.type);
        GameObject& shot =
            fire(attackTemplate({{"type", c.type}, {"speed", "0.05"}}), {0.5f, 3, 0});
        host.step(11);  // the first frame starts it, ten move it
        EXPECT_NEAR(shot.transform().position().x, 0.5f + 11 * c.dxPerFrame, 1e-4);
        EXPECT_NEAR(shot.transform().position().y, 3 - 11 * 0.05f, 1e-4);
    }
}

struct AimCase {
    float offset;  // from the paddle, at the moment the projectile is made
    float targetXSpeed;
};

TEST_F(ProjectileMotionTest, TargetProjectileDriftsTowardThePaddleByItsOffset) {
    // 0.4f lies just above 0.4 in double precision, so it already counts as the middle band.
    const std::vector<AimCase> cases = {
        {1.5f, -0.03f}, {1.0f, -0.015f}, {0.7f, -0.015f}, {0.4f, -0.015f}, {0.3f, -0.005f},
        {0.0f, 0.0f},   {-0.3f, 0.005f}, {-0.4f, 0.015f}, {-1.0f, 0.015f}, {-1.01f, 0.03f},
    };
    for (const AimCase& c : cases) {
        SCOPED_TRACE(c.offset);
        GameObject& shot = fire(attackTemplate({{"type", "target"}, {"speed", "0.04"}}),
                                {kPaddleX + c.offset, 3, 0});
        host.step();
        EXPECT_FLOAT_EQ(script(shot).charX, kPaddleX);
        EXPECT_FLOAT_EQ(script(shot).targetXSpeed, c.targetXSpeed);
        host.step(9);
        EXPECT_NEAR(shot.transform().position().x, c.offset + 10 * c.targetXSpeed, 1e-4);
    }
}

struct WaveCase {
    const char* startDirection;
    int draw;         // tenths of a second taken off the first leftward swing
    int firstSwing;   // frames before the first turn
    int secondSwing;  // frames before the second turn
};

// Frames in a row that the projectile keeps stepping the same way, from `from` on.
int runLength(const std::vector<float>& dx, std::size_t from) {
    std::size_t i = from;
    while (i < dx.size() && (dx[i] > 0) == (dx[from] > 0)) ++i;
    return static_cast<int>(i - from);
}

TEST_F(ProjectileMotionTest, WaveFirstLeftSwingIsCutByALogicDraw) {
    // A gap of 0.6 s is 30 frames; the first swing to the left loses the drawn tenths.
    const std::vector<WaveCase> cases = {
        {"left", 1, 25, 30},
        {"left", 5, 5, 30},
        {"right", 3, 30, 15},  // no draw until the wave first turns left
    };
    for (const WaveCase& c : cases) {
        SCOPED_TRACE(c.startDirection + std::to_string(c.draw));
        host.runtime().logicRandom().queueInts({c.draw});
        GameObject& shot = fire(
            attackTemplate(
                {{"type", "wave"}, {"speed", "0.001"}, {"gap", "0.6"}, {"dir", c.startDirection}}),
            {0, 3, 0});
        host.step();
        std::vector<float> dx;
        float x = shot.transform().position().x;
        for (int frame = 0; frame < 80; ++frame) {
            host.step();
            const float now = shot.transform().position().x;
            dx.push_back(now - x);
            x = now;
        }
        EXPECT_EQ(host.runtime().logicRandom().queuedInts(), 0u);
        // The frame that starts the projectile has moved it already, one step of its first run.
        const int first = runLength(dx, 0) + 1;
        EXPECT_NEAR(first, c.firstSwing, 1);
        EXPECT_NEAR(runLength(dx, static_cast<std::size_t>(first - 1)), c.secondSwing, 1);
        EXPECT_NEAR(std::abs(dx[0]), 0.07f, 1e-4);
        scene().destroy(shot);
    }
}

TEST_F(ProjectileMotionTest, ReachingTheBottomRemovesTheProjectileOrItsWholeGroup) {
    GameObject& single = fire(attackTemplate({{"speed", "0.1"}}), {-2, -4, 0});
    GameObject& group =
        fire(attackTemplate({{"speed", "0.1"}, {"count", "2"}, {"spread", "1"}}), {1, -4, 0});
    // The second member trails far behind: it goes with the group all the same.
    GameObject& trailing = *group.children()[1];
    trailing.transform().setLocalPosition({0.5f, 6, 0});
    const engine::ObjectRef singleRef = single.ref();
    const engine::ObjectRef groupRef = group.ref();
    const engine::ObjectRef trailingRef = trailing.ref();

    host.step(15);
    EXPECT_FALSE(singleRef.alive());
    EXPECT_FALSE(groupRef.alive());
    EXPECT_FALSE(trailingRef.alive());
}

}  // namespace
