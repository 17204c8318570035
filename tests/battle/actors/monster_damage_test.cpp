/*
 * Checks what MonsterDamage does with a single hit: the hp lost, the bar picture, the floating
 * number, the hit pose and the killer skill, and that dead or disabled monsters take nothing. The
 * tests place a monster through MonsterFixture, which steps one frame so that it has its starting
 * state, then call MonsterDamage directly and read back its fields and the scene's objects. A
 * frame lasts 0.02 s, so 25 steps are half a second.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/log.hpp"
#include "monster_fixture.hpp"

using monster_test::MonsterFixture;
using monster_test::MonsterSetup;

namespace {

// maxhp is also the hp before the hit, since a placed monster starts full. hpAfter is given apart
// from damage because metal kinds do not lose the damage passed in.
struct BarCase {
    const char* id;
    int maxhp;
    int damage;
    int hpAfter;
    const char* bar;
};

}  // namespace

TEST_F(MonsterFixture, AHitTakesHpAndShowsTheBarByTheShareLeft) {
    const BarCase cases[] = {
        {"slime", 10, 2, 8, "monster/hpBar80"},       // exactly 80 % is not above 80
        {"slime", 200, 39, 161, "monster/hpBar100"},  // 80.5 %
        {"slime", 10, 1, 9, "monster/hpBar100"},      // no 90 % picture
        {"wolf", 10, 5, 5, "monster/hpBar50"},          {"wolf", 100, 99, 1, "monster/hpBar10"},
        {"slimeMetal", 10, 7, 9, "monster/hpBar100"},    // a metal slime loses 1 a hit
        {"slimeBigMetal", 4, 30, 3, "monster/hpBar80"},  // 75 %
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.maxhp) + " -" +
                     std::to_string(c.damage));
        MonsterScript& m = place({.id = c.id, .hp = c.maxhp});
        EXPECT_FALSE(hpBar(m).activeSelf());
        m.MonsterDamage(c.damage, "ball");
        EXPECT_EQ(m.hp, c.hpAfter);
        EXPECT_EQ(barPicture(m), c.bar);
        EXPECT_TRUE(hpBar(m).activeSelf());
    }
}

TEST_F(MonsterFixture, NumbersAlternateTheirOffsetAndLeaveAfterHalfASecond) {
    MonsterScript& m = place({.hp = 50, .at = {1, 2, 0}});
    m.MonsterDamage(3, "ball");
    m.MonsterDamage(4, "pet");
    m.MonsterDamage(5, "ball");
    const auto shown = numbers();
    ASSERT_EQ(shown.size(), 3u);
    // The offset starts at 0.1, flips to 0.2 and back, and is taken from both axes: around the
    // monster at (1, 2) the numbers stand at (0.9, 1.9), (0.8, 1.8) and (0.9, 1.9).
    const float offsets[] = {0.1f, 0.2f, 0.1f};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(shown[i]->transform().position().x, 1 - offsets[i]);
        EXPECT_FLOAT_EQ(shown[i]->transform().position().y, 2 - offsets[i]);
        EXPECT_EQ(shown[i]->getComponent<engine::SpriteRenderer>()->picture(),
                  numberPicture(static_cast<int>(3 + i)));
    }
    // All three hits fell in the same frame, so the numbers leave together: still there after 0.48
    // s, gone at 0.5 s.
    host.step(24);
    EXPECT_EQ(numbers().size(), 3u);
    host.step();
    EXPECT_TRUE(numbers().empty());
}

TEST_F(MonsterFixture, EachHitHidesTheBarTwoSecondsLater) {
    MonsterScript& m = place({.hp = 50});
    m.MonsterDamage(1, "ball");
    stepSeconds(1.5);
    m.MonsterDamage(1, "ball");
    host.step(25);  // 2 s after the first hit
    // The second hit is just 0.5 s old here, yet the first hit's timer hides the bar: a new hit
    // does not extend the time.
    EXPECT_FALSE(hpBar(m).activeSelf());
    stepSeconds(1.5);
    // The second hit's own timer has run out by now and found the bar already hidden.
    EXPECT_FALSE(hpBar(m).activeSelf());
    m.MonsterDamage(1, "ball");
    EXPECT_TRUE(hpBar(m).activeSelf());
}

TEST_F(MonsterFixture, AMonsterWithoutABarStillTakesItsHits) {
    // build() instead of place(), so the bar is destroyed before the frame that places the
    // monster.
    MonsterScript& m = build({.hp = 5});
    scene().destroy(hpBar(m));
    host.step();
    m.MonsterDamage(2, "ball");
    EXPECT_EQ(m.hp, 3);
    EXPECT_EQ(numbers().size(), 1u);
}

TEST_F(MonsterFixture, ABallHitPosesUntilItsResetAndAPetHitKeepsThePose) {
    MonsterScript& m = place({.hp = 50});
    m.MonsterDamage(1, "ball");
    EXPECT_TRUE(m.animatorFamily->getBool("isHit"));
    // 34 frames are 0.68 s, one short of the reset.
    host.step(34);
    EXPECT_TRUE(m.animatorFamily->getBool("isHit"));
    host.step();  // 0.7 s
    EXPECT_FALSE(m.animatorFamily->getBool("isHit"));
    // A pet hit sets the pose too but starts no reset, so the pose is still on 2 s later.
    m.MonsterDamage(1, "pet");
    stepSeconds(2);
    EXPECT_TRUE(m.animatorFamily->getBool("isHit"));

    MonsterScript& wing = place({.id = "blazeWing", .hp = 50});
    // A wing has a second animator, which must enter and leave its balance pose together with the
    // hit pose.
    wing.animatorWingOther =
        scene().createObject("other").addComponent<engine::Animator>().refAs<engine::Animator>();
    wing.MonsterDamage(1, "ball");
    EXPECT_TRUE(wing.animatorFamily->getBool("isHit"));
    EXPECT_TRUE(wing.animatorWingOther->getBool("isBalance"));
    stepSeconds(0.7);
    EXPECT_FALSE(wing.animatorWingOther->getBool("isBalance"));
}

TEST_F(MonsterFixture, HitsOnADeadOrDisabledMonsterAreIgnored) {
    MonsterScript& dead = place({.hp = 2});
    dead.MonsterDamage(5, "ball");
    // hp is not held at zero: 2 - 5 gives -3, and a second hit that counted would give -8.
    EXPECT_EQ(dead.hp, -3);
    dead.MonsterDamage(5, "ball");
    EXPECT_EQ(dead.hp, -3);
    MonsterScript& limb = place({.id = "gaiaClaw", .hp = 9});
    limb.isDisable = true;
    limb.MonsterDamage(5, "ball");
    EXPECT_EQ(limb.hp, 9);
    EXPECT_EQ(numbers().size(), 1u);
}

namespace {

// draw is the number queued for the random source and missesBefore is put into skillCount1. draws
// tells whether the hit takes a number at all, which is a separate question from whether it kills.
struct KillerCase {
    const char* id;
    int level;
    const char* type;
    int draw;
    int missesBefore;
    bool kills;
    int missesAfter;
    bool draws;
};

}  // namespace

TEST_F(MonsterFixture, KillerKillsByTheDrawOrTheMissCounterOfItsLevel) {
    // Level 1 kills on a draw up to 5, or on any draw once 20 misses have gone before. With 19
    // misses a draw of 100 just raises the counter to 20, so the next hit would kill. A kill puts
    // the counter back to 0.
    const KillerCase cases[] = {
        {"slime", 1, "ball", 5, 0, true, 0, true},
        {"slime", 1, "ball", 6, 0, false, 1, true},
        {"slime", 1, "ball", 100, 20, true, 0, true},
        {"slime", 1, "ball", 100, 19, false, 20, true},
        {"slime", 2, "ball", 7, 0, true, 0, true},
        {"slime", 2, "ball", 8, 14, false, 15, true},
        {"slime", 3, "ball", 9, 0, true, 0, true},
        {"slime", 3, "ball", 50, 11, true, 0, true},
        {"slime", 4, "ball", 11, 0, true, 0, true},
        {"slime", 4, "ball", 12, 8, false, 9, true},
        {"slime", 5, "ball", 15, 0, true, 0, true},
        {"slime", 5, "ball", 16, 6, true, 0, true},
        {"slime", 6, "ball", 1, 30, false, 30, true},  // above the table: neither
        {"slime", 0, "ball", 1, 0, false, 0, false},
        {"slime", 3, "pet", 1, 30, false, 30, false},
        {"golemArm", 5, "ball", 1, 30, false, 30, false},  // boss parts are never killed
        {"walrus", 1, "ball", 1, 0, true, 0, true},        // rare monsters are
        {"halloweenpumpkin", 1, "ball", 1, 0, true, 0, true},
        {"slimeMetal", 1, "ball", 3, 0, true, 0, true},
    };
    for (const KillerCase& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " level " + std::to_string(c.level) + " " + c.type +
                     " draw " + std::to_string(c.draw) + " misses " +
                     std::to_string(c.missesBefore));
        // The level is read from the saved skills, so it has to be saved before the hit.
        learnSkills(c.level);
        MonsterScript& m = place({.id = c.id, .hp = 500});
        m.skillCount1 = c.missesBefore;
        logic().queueInts({c.draw});
        m.MonsterDamage(10, c.type);
        EXPECT_EQ(logic().queuedInts(), c.draws ? 0u : 1u);
        // An unused number would stay queued and be drawn by the next case, so it is taken out
        // here.
        if (!c.draws) logic().range(1, 100, engine::Upper::Included);
        EXPECT_EQ(m.hp < 1, c.kills);
        EXPECT_EQ(m.skillCount1, c.missesAfter);
        if (c.kills) {
            // Killer replaces the damage of 10 with 99999, and the metal slime loses it in full
            // although a plain hit costs it 1.
            EXPECT_EQ(m.hp, 500 - 99999);
            EXPECT_EQ(numbers().back()->getComponent<engine::SpriteRenderer>()->picture(),
                      gm().hitSpriteDamageKill);
            EXPECT_FALSE(hpBar(m).activeSelf());
        }
    }
}

// A failed read costs the hit its killer check and nothing more: the plain damage of 2 still comes
// off and the failure is logged.
TEST_F(MonsterFixture, AnUnreadableSkillFileLeavesTheHitWithoutKiller) {
    SaveSystem::LoadSkill();
    host.runtime().failReads(SaveSystem::kSkillFile);
    engine::LogCapture log;
    MonsterScript& m = place({.hp = 5});
    m.MonsterDamage(2, "ball");
    EXPECT_EQ(m.hp, 3);
    EXPECT_TRUE(log.contains("skill file could not be read"));
}
