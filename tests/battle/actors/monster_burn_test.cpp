#include <gtest/gtest.h>

#include "monster_fixture.hpp"

using monster_test::MonsterFixture;

namespace {

struct MonsterBurnTest : MonsterFixture {
    std::size_t flames() { return countNamed("MonsterBurn"); }
    int burnPlays() { return playsOn("audioBurn"); }
};

}  // namespace

TEST_F(MonsterBurnTest, ABallHitWithAFireCardBurnsFourTicksThreeSecondsApart) {
    gm().ability2 = "fire";
    MonsterScript& m = place({.hp = 100});
    m.MonsterDamage(10, "ball");
    // The first tick comes with the hit: stage damage 2 for one fire card.
    EXPECT_EQ(m.hp, 88);
    EXPECT_EQ(m.burnTime, 1);
    EXPECT_EQ(flames(), 1u);
    EXPECT_EQ(m.gameObject().children().back()->name(), "MonsterBurn");
    EXPECT_EQ(burnPlays(), 1);
    for (int tick = 2; tick <= 4; ++tick) {
        host.step(149);
        EXPECT_EQ(m.hp, 88 - 2 * (tick - 2));
        host.step();  // 3 s after the last tick
        EXPECT_EQ(m.hp, 88 - 2 * (tick - 1));
        ASSERT_FALSE(numbers().empty());
        EXPECT_EQ(numbers().back()->getComponent<engine::SpriteRenderer>()->picture(),
                  numberPicture(2));
    }
    EXPECT_EQ(m.burnTime, 0);
    host.step();
    EXPECT_EQ(flames(), 0u);
    EXPECT_EQ(burnPlays(), 4);
    stepSeconds(5);
    EXPECT_EQ(m.hp, 82);
    // The bar still answers the next hit once the burn effects are gone.
    m.MonsterDamage(1, "pet");
    EXPECT_TRUE(hpBar(m).activeSelf());
}

TEST_F(MonsterBurnTest, EachFireCardAddsTheStageDamageAndMetalSlimesBurnInFull) {
    gm().ability1 = "fire";
    gm().ability3 = "fire";
    MonsterScript& metal = place({.id = "slimeMetal", .hp = 30});
    metal.MonsterDamage(10, "ball");
    EXPECT_EQ(metal.hp, 30 - 1 - 4);
}

TEST_F(MonsterBurnTest, APetHitOrAHitWithoutAFireCardSetsNothingOnFire) {
    MonsterScript& plain = place({.hp = 50});
    plain.MonsterDamage(1, "ball");
    gm().ability1 = "fire";
    MonsterScript& byPet = place({.hp = 50});
    byPet.MonsterDamage(1, "pet");
    stepSeconds(4);
    EXPECT_EQ(plain.hp, 49);
    EXPECT_EQ(byPet.hp, 49);
    EXPECT_EQ(flames(), 0u);
}

TEST_F(MonsterBurnTest, AHitOnABurningMonsterRestartsTheCountInItsOneRoutine) {
    gm().ability1 = "fire";
    MonsterScript& m = place({.hp = 100});
    m.MonsterDamage(1, "ball");  // tick 1 at 0 s
    stepSeconds(1);
    m.MonsterDamage(1, "ball");  // no second routine; the count starts over
    EXPECT_EQ(m.hp, 100 - 1 - 2 - 1);
    EXPECT_EQ(m.burnTime, 0);
    EXPECT_EQ(flames(), 2u);
    // Ticks go on at 3, 6, 9 and 12 s after the first hit: four counted afresh.
    stepSeconds(11.5);
    EXPECT_EQ(m.hp, 96 - 4 * 2);
    EXPECT_EQ(flames(), 0u);
    stepSeconds(6);
    EXPECT_EQ(m.hp, 88);
}

TEST_F(MonsterBurnTest, ABurnTickThatKillsEndsTheBurnWithTheDeath) {
    gm().ability1 = "fire";
    MonsterScript& m = place({.hp = 6, .gold = 7, .exp = 3});
    const engine::ObjectRef object = m.gameObject().ref();
    m.MonsterDamage(3, "ball");  // 3 left, then the first tick: 1
    EXPECT_EQ(m.hp, 1);
    stepSeconds(3);
    EXPECT_EQ(m.hp, -1);
    EXPECT_EQ(gm().earnings.gold, 7);
    EXPECT_EQ(gm().earnings.exp, 3);
    stepSeconds(0.5);
    EXPECT_FALSE(object);
}
