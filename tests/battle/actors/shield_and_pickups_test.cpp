/*
 * Checks the shield and what it catches: its size by the level of def3, extra lives that heal, and
 * the aura that def4 grants for a limited time. The tests run a real battle and work out their
 * frame counts from speeds and distances, at steps of 0.02 s.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/actors/brick_effects.hpp"
#include "battle/actors/drop_script.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "player_side_fixture.hpp"

using player_side_test::PlayerSideFixture;

namespace {

// The bounds are read without a check that they exist, so the collider must have been built by a
// step first.
engine::Vec2 widthAndHeight(const engine::Collider2D& collider) {
    return collider.bounds()->size();
}

}  // namespace

TEST_F(PlayerSideFixture, WideShieldWidensTheShieldAndItsColliderByLevel) {
    struct Case {
        int level;
        engine::Vec2 scale;
    };
    // Level 0 is the plain shield of 1.4 by 0.42, which the other rows scale. Level 2 gives 1.4 x
    // 1.35 + 0.02 = 1.91 wide.
    for (const Case& c : std::vector<Case>{{0, {1, 1}},
                                           {1, {1.3f, 1.2f}},
                                           {2, {1.35f, 1.2f}},
                                           {3, {1.4f, 1.3f}},
                                           {4, {1.5f, 1.3f}}}) {
        SCOPED_TRACE(c.level);
        forgetSkills();
        learn("def3", c.level);
        startPlaying();
        host.step();  // the collider is rebuilt at the next step
        const auto& collider = *shield().gameObject().getComponent<engine::BoxCollider2D>();
        const engine::Vec2 size = widthAndHeight(collider);
        // Box2D's polygon skin adds a hundredth on each side.
        EXPECT_NEAR(size.x, 1.4f * c.scale.x + 0.02f, 2e-3);
        EXPECT_NEAR(size.y, 0.42f * c.scale.y + 0.02f, 2e-3);
    }
}

TEST_F(PlayerSideFixture, ACaughtExtraLifeHealsTheStageDamageOnceAndIsGone) {
    startPlaying();
    gm().stats.hp = 10;
    const engine::ObjectRef life = scene().system<BrickEffects>().dropLife;
    engine::GameObject& drop = scene().instantiate(*life, {0, -2.5f, 0});
    // The ref turns false once the drop is destroyed, while the plain reference could no longer be
    // used.
    const engine::ObjectRef dropRef = drop.ref();
    int frames = 0;
    while (dropRef && ++frames < 200) host.step();
    ASSERT_FALSE(dropRef);
    // It fell 2 units a second from -2.5 to the shield's top near -4.
    EXPECT_NEAR(frames, 37, 4);
    EXPECT_EQ(gm().stats.hp, 12);
    // More steps after the catch would show a heal that repeats.
    host.step(10);
    EXPECT_EQ(gm().stats.hp, 12);
}

TEST_F(PlayerSideFixture, AnExtraLifeInADungeonHealsFiveButNeverAboveTheMaximum) {
    startPlaying();
    gm().stageDamage = 5;
    // Three below the maximum with a heal of five: without the limit hp would end two above it.
    gm().stats.hp = gm().stats.maxhp - 3;
    scene().instantiate(*scene().system<BrickEffects>().dropLife, {0, -3.5f, 0});
    host.step(30);
    EXPECT_EQ(gm().stats.hp, gm().stats.maxhp);
}

TEST_F(PlayerSideFixture, AMissedPickupFallsOnAndIsGoneBelowTheField) {
    startPlaying();
    paddle().transform().setPosition({2.5f, -4.2f, 0});
    const int hp = gm().stats.hp;
    engine::GameObject& drop =
        scene().instantiate(*scene().system<BrickEffects>().dropLife, {-2, -5.5f, 0});
    const engine::ObjectRef dropRef = drop.ref();
    ASSERT_NE(drop.getComponent<DropScript>(), nullptr);
    // Twelve steps bring the drop to -5.98, just above the limit; the two after them bring it to
    // -6.06.
    host.step(12);  // 2 units a second: below -6 after 0.26 s
    EXPECT_TRUE(dropRef);
    host.step(2);
    EXPECT_FALSE(dropRef);
    EXPECT_EQ(gm().stats.hp, hp);
}

TEST_F(PlayerSideFixture, TheInvincibleAuraComesAfterTenSecondsOfPlayAndLastsByLevel) {
    learn("def4", 2);
    startPlaying();
    host.stepSeconds(9.98);
    EXPECT_FALSE(gm().isInvincible);
    host.step(2);
    EXPECT_TRUE(gm().isInvincible);
    EXPECT_TRUE(shield().invincibleAura->activeSelf());

    // A loss during the aura changes nothing; a pause holds the aura's time.
    const int hp = gm().stats.hp;
    gm().UpdateLives(-2);
    EXPECT_EQ(gm().stats.hp, hp);
    // Only time in play counts: 2 s here and 1.98 s after the pause stay just under the aura's 4
    // s, while the 5 s pause alone would have outlasted it.
    host.stepSeconds(2);
    gm().flow.gameEnable = false;
    host.stepSeconds(5);
    EXPECT_TRUE(gm().isInvincible);
    gm().flow.gameEnable = true;
    host.stepSeconds(1.98);
    EXPECT_TRUE(gm().isInvincible);
    host.step(2);
    EXPECT_FALSE(gm().isInvincible);
    EXPECT_FALSE(shield().invincibleAura->activeSelf());
    EXPECT_NEAR(shield().timeSkill, 10, 0.021);  // the next wait may have begun
    // The aura's clock is back at its full 4 s, ready for the next round.
    EXPECT_FLOAT_EQ(shield().timeInvincible, 4);
}
