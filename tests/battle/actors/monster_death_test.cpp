/*
 * Checks how a monster's end is decided and carried out. The table test asks
 * MonsterDeathEnding::of for its decision from id, cause and stage alone; the fixture tests kill
 * monsters through MonsterDamage and follow the pay, sounds, burst, removal and boss ending in a
 * running battle. A burn death needs a fire card and a ball hit, whose first tick lands within the
 * same call. In the boss tests bossCore() must come before placePart(), which puts the part into
 * the core and hands it the core's animator.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/actors/monster_death_ending.hpp"
#include "engine/physics/polygon_collider_2d.hpp"
#include "engine/render/particle_system.hpp"
#include "monster_fixture.hpp"

using monster_test::MonsterFixture;
using Cause = MonsterDeathEnding::Cause;

namespace {

// The test's own summary of a decision: Ends when the boss's ending is reported at once or later,
// Disabled when the part stays as a beaten limb, Removed for the rest.
enum class Outcome { Ends, Removed, Disabled };

struct EndingCase {
    const char* id;
    Cause cause;
    int stage;
    Outcome outcome;
    bool now;    // the battle hears of the ending at once
    bool flees;  // the core plays its flight
    bool core;   // the core goes 0.5 s later
    // Seconds after the death at which the ending is reported; empty when there is no later
    // report. A value of 1.0 is 50 frames.
    std::vector<double> calls;
};

const char* name(Outcome o) {
    return o == Outcome::Ends ? "ends" : o == Outcome::Removed ? "removed" : "disabled";
}

}  // namespace

TEST(MonsterDeathEndingTest, EachBossPartEndsIsRemovedOrStaysDisabledByCauseAndStage) {
    const Cause hit = Cause::Hit;
    const Cause burn = Cause::Burn;
    // Cause and stage both change the result for the same part. terrorBody ends the boss by a hit
    // but is merely removed by a burn, and leviClaw stays disabled by a hit but goes by a burn.
    // blazeBody burned at stage 10 makes the core flee, while at stage 20 the core goes instead.
    const EndingCase cases[] = {
        {"golemBody", hit, 5, Outcome::Ends, true, false, true, {}},
        {"golemBody", burn, 5, Outcome::Ends, true, false, true, {}},
        {"golemArm", hit, 5, Outcome::Removed, false, false, false, {}},
        {"raflesiaRoot", hit, 10, Outcome::Removed, false, false, false, {}},
        {"raflesiaFlower", burn, 10, Outcome::Ends, true, false, true, {}},
        {"nessieBody", hit, 15, Outcome::Ends, true, false, false, {}},
        {"nessieBody", burn, 15, Outcome::Ends, true, false, false, {}},
        {"terrorBody", hit, 20, Outcome::Ends, true, false, true, {}},
        {"terrorBody", burn, 20, Outcome::Removed, false, false, false, {}},
        {"terrorHead", burn, 20, Outcome::Ends, true, false, true, {}},
        {"yetiHand", burn, 15, Outcome::Ends, true, false, true, {}},
        {"cyclopHand", hit, 20, Outcome::Removed, false, false, false, {}},
        {"blazeHead", hit, 10, Outcome::Ends, false, true, false, {1.0}},
        {"blazeHead", burn, 10, Outcome::Removed, false, false, false, {}},
        {"blazeBody", burn, 10, Outcome::Ends, false, true, false, {1.0}},
        {"blazeBody", burn, 20, Outcome::Ends, false, false, true, {1.0}},
        {"gaiaBody", hit, 20, Outcome::Ends, false, false, true, {0.5, 1.0}},
        {"gaiaBody", burn, 20, Outcome::Removed, false, false, false, {}},
        {"gaiaHead", burn, 5, Outcome::Ends, false, true, false, {1.0}},
        {"leviHead", hit, 19, Outcome::Ends, false, true, false, {1.0}},
        {"boltHead", burn, 20, Outcome::Removed, false, false, false, {}},
        {"leviClaw", hit, 5, Outcome::Disabled, false, false, false, {}},
        {"boltWing", hit, 20, Outcome::Disabled, false, false, false, {}},
        {"leviClaw", burn, 5, Outcome::Removed, false, false, false, {}},
        {"slime", hit, 1, Outcome::Removed, false, false, false, {}},
    };
    for (const EndingCase& c : cases) {
        SCOPED_TRACE(std::string(c.id) + (c.cause == hit ? " hit" : " burn") + " stage " +
                     std::to_string(c.stage) + ": " + name(c.outcome));
        const MonsterDeathEnding e = MonsterDeathEnding::of(c.id, c.cause, c.stage);
        // Disabling is asked first. A later report counts as an ending just as an immediate one
        // does, so blazeHead with calls {1.0} and endsBossNow false is still Ends.
        const Outcome got = e.disables                                      ? Outcome::Disabled
                            : (e.endsBossNow || !e.bossEndingCalls.empty()) ? Outcome::Ends
                                                                            : Outcome::Removed;
        EXPECT_EQ(name(got), name(c.outcome));
        EXPECT_EQ(e.endsBossNow, c.now);
        EXPECT_EQ(e.coreFlees, c.flees);
        EXPECT_EQ(e.coreGoes, c.core);
        EXPECT_EQ(e.bossEndingCalls, c.calls);
        // Only a limb stays; a part that neither ends the boss nor goes with the core goes alone.
        EXPECT_EQ(e.selfGoes, !e.disables && !e.coreGoes && e.bossEndingCalls.empty());
    }
}

namespace {

// gems and shards are what this one death adds, not totals.
struct RewardCase {
    const char* id;
    Cause cause;
    int gems;
    int shards;
};

}  // namespace

TEST_F(MonsterFixture, ADeathPaysExperienceGoldGemsAndShardsByKindAndCause) {
    // The fire card stays on for all cases but does not touch the hit deaths, because those use a
    // pet hit, which sets nothing on fire.
    gm().ability1 = "fire";
    const RewardCase cases[] = {
        {"slime", Cause::Hit, 0, 0},
        {"slimeBig", Cause::Hit, 5, 0},
        {"walrus", Cause::Burn, 5, 0},
        {"slimeMetal", Cause::Hit, 5, 0},
        {"slimeBigMetal", Cause::Hit, 0, 0},
        {"ghostBig", Cause::Hit, 0, 0},
        {"ghostBig", Cause::Burn, 5, 0},
        {"skullBig", Cause::Burn, 5, 0},
        {"halloweenpumpkin", Cause::Hit, 0, 5},
    };
    // The battle keeps its earnings from case to case, so the expected values are running sums:
    // after the first three cases gold is 18, exp 27 and gems 10.
    int gold = 0;
    int exp = 0;
    int gems = 0;
    int shards = 0;
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(std::string(c.id) + (c.cause == Cause::Hit ? " by a hit" : " by a burn"));
        // A burn death: the hit leaves 1 HP and sets it burning, the first tick kills.
        MonsterScript& m =
            place({.id = c.id, .hp = c.cause == Cause::Hit ? 1 : 2, .gold = 6, .exp = 9});
        // In a burn case the ball hit takes 2 hp to 1 and the tick of 2 takes it to -1 before the
        // call returns, so no frame has to be stepped before the checks.
        m.MonsterDamage(1, c.cause == Cause::Hit ? "pet" : "ball");
        ASSERT_LT(m.hp, 1);
        gold += 6;
        exp += 9;
        gems += c.gems;
        shards += c.shards;
        EXPECT_EQ(gm().earnings.gold, gold);
        EXPECT_EQ(gm().earnings.exp, exp);
        EXPECT_EQ(gm().earnings.gem, gems);
        EXPECT_EQ(gm().totalShard, shards);
        // The shards must also be in the saved consumables right after the death, not just in the
        // battle's total.
        EXPECT_EQ(SaveSystem::LoadConsume().item2, shards);
    }
}

TEST_F(MonsterFixture, ADeathSoundsTheDestroyThenTheSoulThenTheCoin) {
    // The fixture's default drop chance is 0; 100 makes the soul drop, which brings the middle
    // sound.
    MonsterScript& m = place({.hp = 1, .dropChance = 100});
    m.MonsterDamage(1, "ball");
    std::vector<std::string> order;
    for (const auto& e : audio()) {
        if (e.kind != engine::AudioEventKind::Play) continue;
        for (const char* source : {"audioDestroyMonster", "audioGetItemSoul", "audioGetCoin"}) {
            // Matches are collected in the order they were played, so a wrong order, a missing
            // sound or one played twice all fail the comparison below.
            if (e.source == std::string("GameManager/") + source) order.push_back(source);
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"audioDestroyMonster", "audioGetItemSoul",
                                               "audioGetCoin"}));
}

TEST_F(MonsterFixture, ADeadMonsterBurstsInItsColoursAndGoesHalfASecondLater) {
    MonsterScript& m = place({.id = "bat", .hp = 1});
    const engine::ObjectRef object = m.gameObject().ref();
    m.MonsterDamage(1, "ball");
    ASSERT_EQ(countNamed("MonsterHitEffect"), 1u);
    engine::GameObject* burst = nullptr;
    for (const auto& o : scene().objects()) {
        // The template carries the same name as the burst and must be passed over. The count
        // asserted above makes sure that a burst is found, so the pointer is not null afterwards.
        if (o->name() == "MonsterHitEffect" && !o->isTemplate()) burst = o.get();
    }
    const auto& colour = burst->getComponent<engine::ParticleSystem>()->startColor();
    EXPECT_TRUE(colour.isRandom());
    EXPECT_EQ(colour.first(), (engine::Color{68, 51, 85}));
    EXPECT_EQ(colour.second(), (engine::Color{102, 96, 145}));
    // 25 frames are the half second after which the monster goes; the burst has its own lifetime
    // and is checked a second later.
    host.step(25);
    EXPECT_FALSE(object);
    stepSeconds(1);
    EXPECT_EQ(countNamed("MonsterHitEffect"), 0u);
}

TEST_F(MonsterFixture, AWorldBossEndingPartEndsTheLevelAndTakesTheCore) {
    engine::GameObject& boss = bossCore();
    const engine::ObjectRef coreRef = boss.ref();
    MonsterScript& body = placePart({.id = "golemBody", .hp = 3});
    placePart({.id = "golemArm", .hp = 50});
    body.MonsterDamage(5, "pet");
    // Checked without stepping a frame: a golemBody death reports the boss's defeat at once, while
    // the core goes half a second later.
    EXPECT_TRUE(gm().isInvoking("waitgameOverBossDefeat"));
    host.step(25);
    EXPECT_FALSE(coreRef);
    // The arm still had its 50 hp; it is gone because it stood inside the core.
    EXPECT_TRUE(monsters().empty());
}

TEST_F(MonsterFixture, ADungeonLimbBeatenByAHitStaysSwitchedOffAndPaysOnce) {
    gm().flow.gameLocation = "gaia";
    gm().flow.gameStage = 5;
    gm().ability1 = "fire";
    bossCore();
    // 20 hp outlast the first hit and its tick, 20 - 1 - 2 = 17, so the limb is burning when the
    // 30 beats it. That makes the cause a hit and leaves hp at -13.
    MonsterScript& claw = placePart({.id = "gaiaClaw", .hp = 20, .gold = 4});
    claw.MonsterDamage(1, "ball");  // burning
    claw.MonsterDamage(30, "ball");
    EXPECT_TRUE(claw.isDisable);
    EXPECT_TRUE(claw.animatorFamily->getBool("isDisabled"));
    EXPECT_FALSE(claw.gameObject().getComponent<engine::PolygonCollider2D>()->enabled());
    // Ten seconds cover the next burn tick, due 3 s after the first, and the half second after
    // which a removed monster would be gone.
    stepSeconds(10);
    EXPECT_FALSE(claw.gameObject().isDestroyed());
    EXPECT_EQ(claw.hp, 20 - 1 - 2 - 30);  // the burn stopped at its next tick
    EXPECT_EQ(gm().earnings.gold, 4);
    EXPECT_FALSE(claw.animatorFamily->getBool("isHit"));
    // The limb ignores this hit, so its 4 gold are not paid a second time.
    claw.MonsterDamage(5, "ball");
    EXPECT_EQ(gm().earnings.gold, 4);
}

TEST_F(MonsterFixture, ADungeonLimbKilledByItsBurnIsRemoved) {
    gm().flow.gameLocation = "gaia";
    gm().flow.gameStage = 5;
    gm().ability1 = "fire";
    bossCore();
    // The hit leaves 2 and the tick takes 2, so hp is exactly 0, which counts as dead. The tick is
    // the cause, so the claw is removed where a hit would have disabled it.
    MonsterScript& claw = placePart({.id = "gaiaClaw", .hp = 3});
    const engine::ObjectRef object = claw.gameObject().ref();
    claw.MonsterDamage(1, "ball");
    host.step(25);
    EXPECT_FALSE(object);
}

TEST_F(MonsterFixture, ADungeonBossBelowTheLastStageFleesAndReportsASecondLater) {
    gm().flow.gameLocation = "blaze";
    gm().flow.gameStage = 10;
    engine::GameObject& boss = bossCore();
    MonsterScript& head = placePart({.id = "blazeHead", .hp = 2});
    head.MonsterDamage(2, "pet");
    EXPECT_TRUE(boss.getComponent<engine::Animator>()->getBool("isFlee"));
    // 49 frames are 0.98 s: the flight is already playing but the stage must not move on before
    // the report at 1 s.
    host.step(49);
    EXPECT_EQ(gm().flow.gameStage, 10);
    host.step();
    EXPECT_EQ(gm().flow.gameStage, 11);
    EXPECT_TRUE(gm().flow.processLoadLevel);
}

// The ending part of the final boss stands inside the core that its burn death takes away:
// the report still reaches the battle.
TEST_F(MonsterFixture, TheFinalDungeonBossBurnedInsideItsCoreStillEndsTheBattle) {
    gm().flow.gameLocation = "leviathan";
    gm().flow.gameStage = 20;
    gm().ability1 = "fire";
    engine::GameObject& boss = bossCore();
    const engine::ObjectRef coreRef = boss.ref();
    MonsterScript& head = placePart({.id = "leviHead", .hp = 3});
    head.MonsterDamage(1, "ball");
    // The core and the head inside it are gone after 0.5 s, before the win panel shows, so what
    // follows must not depend on the head still being there.
    host.step(25);
    EXPECT_FALSE(coreRef);
    EXPECT_FALSE(gm().screen.result.winPanel->activeSelf());
    // This brings the time since the death to 3 s.
    stepSeconds(2.5);
    EXPECT_TRUE(gm().screen.result.winPanel->activeSelf());
}
