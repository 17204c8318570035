/*
 * Checks what the ball's hits do to bricks and pads: the damage dealt, the skills that depend on
 * luck or on a count of events, the rewards of a destroyed brick, and the turn a dash pad gives.
 * Chance is fixed by queueing numbers in the runtime's logicRandom before the hit that draws them,
 * so the order of the queue has to match the order of the draws. Damage is read as the drop in a
 * brick's hitsToBreak between frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/actors/ball_skills.hpp"
#include "engine/audio/audio.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/collider_2d.hpp"
#include "player_side_fixture.hpp"

using player_side_test::PlayerSideFixture;

namespace {

// Well above the damage dealt in these tests: the longest run takes 20 x 4 + 8 = 88, so the brick
// stays to be measured.
constexpr int kSturdy = 1000;
constexpr int kNoLuck = 100;  // a percent roll that wins nothing

}  // namespace

TEST_F(PlayerSideFixture, ACriticalComesAfterTheLevelsRunOfPlainHitsWhateverTheRoll) {
    struct Case {
        int level;
        int plainHits;
    };
    for (const Case& c : std::vector<Case>{{1, 20}, {5, 6}}) {
        SCOPED_TRACE(c.level);
        // Skills learned for the previous case would otherwise carry over into this level's run.
        forgetSkills();
        learn("spd2", c.level);
        startPlaying();
        gm().stats.damage = 4;
        BrickScript& brick = addBrick({0, -2.2f}, kSturdy);
        // One losing roll is queued for each expected hit, the critical included: 21 rolls at
        // level 1. The doubled hit can therefore come only from the run of plain hits.
        for (int i = 0; i <= c.plainHits; ++i) host.runtime().logicRandom().queueInts({kNoLuck});
        holdAim(0);
        launch();
        std::vector<int> dealt;
        int left = kSturdy;
        for (int frame = 0; frame < 5000 && static_cast<int>(dealt.size()) <= c.plainHits;
             ++frame) {
            host.step();
            if (brick.hitsToBreak != left) {
                dealt.push_back(left - brick.hitsToBreak);
                left = brick.hitsToBreak;
            }
        }
        std::vector<int> expected(static_cast<std::size_t>(c.plainHits), 4);
        // The last hit is the critical, 4 doubled to 8, and it sets skillCount1 back to 0 so that
        // the run starts anew.
        expected.push_back(8);
        EXPECT_EQ(dealt, expected);
        EXPECT_EQ(ball().skillCount1, 0);
    }
}

TEST_F(PlayerSideFixture, AHitAsStrongAsTheHitsLeftDestroysTheBrickOneLessLeavesItStanding) {
    struct Case {
        int hitsToBreak;
        bool destroyed;
        int hitsLeft;
    };
    for (const Case& c : std::vector<Case>{{7, true, 0}, {8, false, 1}}) {
        SCOPED_TRACE(c.hitsToBreak);
        startPlaying();
        gm().stats.damage = 7;
        // Held through a Ref because the hit may destroy the brick; the loop below tests it before
        // reading hitsToBreak.
        const engine::Ref<BrickScript> brick =
            addBrick({0, -2.2f}, c.hitsToBreak, "brick2", 4).gameObject().component<BrickScript>();
        const engine::ObjectRef brickObject = brick->gameObject().ref();
        host.runtime().logicRandom().queueInts({1, kNoLuck});  // a coin, no extra life
        const int gold = gm().earnings.gold;
        holdAim(0);
        launch();
        for (int frame = 0; frame < 100 && brick && brick->hitsToBreak == c.hitsToBreak; ++frame) {
            host.step();
        }
        // The outcome is checked one frame after the hit, once the destruction has been carried
        // out.
        host.step();
        EXPECT_EQ(!brickObject, c.destroyed);
        if (c.destroyed) {
            // The coin is worth the last argument given to addBrick, here 4.
            EXPECT_EQ(gm().earnings.gold, gold + 4);
            EXPECT_EQ(scene().countWithTag("brick"), 1u);  // the layout's own brick alone
        } else {
            EXPECT_EQ(brick->hitsToBreak, c.hitsLeft);
            EXPECT_EQ(gm().earnings.gold, gold);
        }
    }
}

TEST_F(PlayerSideFixture, TheBreakBallChargeSurvivesAWallAndGoesWithTheFirstHit) {
    learn("spd3", 3);
    startPlaying();
    gm().stats.damage = 6;
    BrickScript& brick = addBrick({-2.4f, 1.5f}, kSturdy);
    holdAim(40);  // to the left wall first
    launch();
    EXPECT_EQ(ball().breakATK, 6);
    // The counter runs on through both loops, so the second limit of 400 includes the frames spent
    // reaching the wall.
    int frame = 0;
    while (ballBody().velocity().x <= 0 && ++frame < 200) host.step();
    ASSERT_LT(frame, 200);
    EXPECT_EQ(ball().breakATK, 6);
    EXPECT_TRUE(ball().ballBlink->activeSelf());
    EXPECT_NEAR(length(ballBody().velocity()), 15, 1e-4);

    // Puts the ball straight under the brick, rising at the speed it has while charged, so the
    // next thing it meets is the brick.
    ballBody().setPosition({-2.4f, 0});
    ballBody().setVelocity({0, 15});
    while (brick.hitsToBreak == kSturdy && ++frame < 400) host.step();
    // The attack of 6 and the charge of 6 add up to 12; the charge is then spent.
    EXPECT_EQ(kSturdy - brick.hitsToBreak, 12);
    EXPECT_EQ(ball().breakATK, 0);
    EXPECT_FALSE(ball().ballBlink->activeSelf());
    host.step();
    EXPECT_NEAR(length(ballBody().velocity()), ball_skills::flightSpeed(gm().stats.spd), 1e-4);
}

TEST_F(PlayerSideFixture, BrickRegenerationHealsAtALuckyRollOrAfterFiveDestroyedBricksWithout) {
    learn("hp3", 2);
    startPlaying();
    gm().stats.hp = 10;
    struct Step {
        int roll;
        int count;  // skillCount2 after the brick
        int hp;
    };
    // At level 2 a roll of 20 still wins and 21 loses, and a heal gives 3 hp. Each loss raises the
    // count. After five losses in a row the sixth brick heals whatever its roll, taking hp from 13
    // to 16, and the count returns to 0.
    const std::vector<Step> steps = {{21, 1, 10}, {20, 0, 13}, {21, 1, 13}, {21, 2, 13},
                                     {21, 3, 13}, {21, 4, 13}, {21, 5, 13}, {kNoLuck, 0, 16}};
    for (const Step& s : steps) {
        BrickScript& brick = addBrick({1, 2}, 1, "brick1", 0);
        host.step();  // the brick starts
        // The first two rolls lose the brick's own drops; the third is the one that decides the
        // healing.
        host.runtime().logicRandom().queueInts({kNoLuck, kNoLuck, s.roll});
        // The pet's shot destroys bricks with the same step.
        ball().destroyAndDropBrickFromAttackPet(
            *brick.gameObject().getComponent<engine::Collider2D>());
        host.step();
        EXPECT_EQ(ball().skillCount2, s.count);
        EXPECT_EQ(gm().stats.hp, s.hp);
    }
}

TEST_F(PlayerSideFixture, ADestroyedChestGivesItsItemWithTheItemSoundAndNoCoin) {
    startPlaying();
    gm().stats.damage = 50;
    addBrick({0, -2.2f}, 1, "chestGold", 9);
    const int gold = gm().earnings.gold;
    holdAim(0);
    launch();
    // The layout's own brick carries the tag too, so a count of one means the chest is gone.
    for (int frame = 0; frame < 100 && scene().countWithTag("brick") > 1; ++frame) host.step();
    EXPECT_EQ(scene().countWithTag("brick"), 1u);
    EXPECT_EQ(gm().earnings.gold, gold);
    EXPECT_GE(gm().itemIDGet[0], 0);
    int itemSounds = 0;
    for (const auto& e :
         engine::Audio::current().recorder().eventsOn("GameManager/audioGetItemSoul")) {
        // The recorder keeps other kinds of audio event as well, so only the plays are counted.
        if (e.kind == engine::AudioEventKind::Play) ++itemSounds;
    }
    EXPECT_EQ(itemSounds, 1);
}

TEST_F(PlayerSideFixture, DashPadsSendTheBallOnUpOrDownFromTheirLine) {
    struct Case {
        const char* tag;
        float vy;  // sign of the vertical speed after the pad
        float lift;
    };
    for (const Case& c : std::vector<Case>{{"dashUp", 1, 0.5f}, {"dashDown", -1, -0.5f}}) {
        SCOPED_TRACE(c.tag);
        startPlaying();
        engine::GameObject& pad = scene().createObject("Pad");
        pad.setTag(c.tag);
        pad.transform().setPosition({1.2f, 0, 0});
        auto& collider = pad.addComponent<engine::BoxCollider2D>();
        collider.setSize({0.4f, 0.4f});
        // As a trigger the pad reports the ball without bouncing it, which leaves the change of
        // course to the ball's own logic.
        collider.setTrigger(true);
        holdAim(0);
        launch();
        host.step();
        ballBody().setPosition({0, 0});
        ballBody().setVelocity({6, 0});
        // The pad stops the ball, puts it on the pad's line half a unit on, and pushes it.
        for (int frame = 0; frame < 30 && length(ballBody().velocity()) > 0; ++frame) {
            host.step();
        }
        EXPECT_NEAR(ballAt().x, 1.2f, 1e-4);
        EXPECT_NEAR(ballAt().y, c.lift, 1e-4);
        // The stop and the push fall in separate frames: the position is checked while the ball
        // stands still, the velocity one step later.
        host.step();
        EXPECT_NEAR(ballBody().velocity().y, c.vy * ball_skills::flightSpeed(gm().stats.spd), 1e-3);
    }
}
