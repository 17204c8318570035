/*
 * Checks which levels of a battle get Halloween extras: a pumpkin on the first and third level of
 * a world stage and, depending on a roll, a monster on the second. The fixture puts the clock in
 * October, start() builds the battle, and the base fixture's helpers then move it from level to
 * level. Random numbers have to be queued before the clear that uses them. Date, tutorial step,
 * world and marker are varied to show where the extras stay away.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/actors/shown_picture.hpp"
#include "battle_fixture.hpp"
#include "engine/platform/date_time.hpp"

using battle_test::BattleFixture;
using battle_test::LayoutShape;

namespace {

struct HalloweenFixture : BattleFixture {
    void SetUp() override {
        BattleFixture::SetUp();
        // Has to be set before start(), because the first level gets its pumpkin there.
        host.runtime().clock().set(engine::DateTime::at(2026, 10, 20, 18, 0, 0));
    }

    // Inactive objects of the same name are left out, so a hidden one can't pass for a placed
    // copy.
    int copiesOf(const std::string& name) {
        int n = 0;
        for (const auto& o : scene().objects()) {
            if (o->name() == name && o->activeInHierarchy()) ++n;
        }
        return n;
    }
    // Gives the first active match, or null if there is none; the scene keeps ownership.
    engine::GameObject* copyOf(const std::string& name) {
        for (const auto& o : scene().objects()) {
            if (o->name() == name && o->activeInHierarchy()) return o.get();
        }
        return nullptr;
    }
    engine::Vec3 markerPosition(const std::string& tag) {
        return scene().findWithTag(tag)->transform().position();
    }
    std::string shadowOf(engine::GameObject& piece) {
        return shownPicture(*piece.findChild("shadow"));
    }
    // A new level rolls for its chest, deals its cards, then rolls for the Halloween monster.
    void queueRollAfterTheDeal(int roll) {
        // 100 is for the chest, the seven zeros are for the deal and the ninth number is the
        // monster's. If the level drew one number more or less before that, the monster would get
        // the wrong roll.
        host.runtime().logicRandom().queueInts({100, 0, 0, 0, 0, 0, 0, 0, roll});
    }
};

}  // namespace

TEST_F(HalloweenFixture, AWorldBattleInOctoberStartsWithThePumpkinAtItsMarker) {
    start("forest", 4);
    engine::GameObject* pumpkin = copyOf("halloweenPumpkin");
    ASSERT_NE(pumpkin, nullptr);
    EXPECT_EQ(pumpkin->transform().position(), markerPosition("eventObjectPos"));
    EXPECT_EQ(shadowOf(*pumpkin), gm().gl->shadowForest);
    // The pumpkin is counted with the level's bricks from the first clear check on.
    EXPECT_EQ(gm().numberOfBricks, 2);
    EXPECT_EQ(bricks().size(), 3u);
}

TEST_F(HalloweenFixture, SecondLevelsRollForTheHalloweenMonsterAndThirdLevelsGetThePumpkin) {
    struct Case {
        int roll;
        int monsters;
    };
    // 30 still brings the monster and 31 doesn't, which pins the limit from both sides.
    for (const Case c : {Case{30, 1}, Case{31, 0}, Case{1, 1}, Case{100, 0}}) {
        SCOPED_TRACE(c.roll);
        layouts[{"grassland", 6}] = {{2, 0, {}}, {}, {}};
        start("grassland", 6);
        playFirstLevel();
        queueRollAfterTheDeal(c.roll);
        clearAndPlayNextLevel();
        EXPECT_EQ(copiesOf("halloweenMonster"), c.monsters);
        if (c.monsters == 1) {
            EXPECT_EQ(copyOf("halloweenMonster")->transform().position(),
                      markerPosition("rareMonPos"));
            EXPECT_EQ(shadowOf(*copyOf("halloweenMonster")), gm().gl->shadowGrassland);
        }
        EXPECT_EQ(copiesOf("halloweenPumpkin"), 0);
        destroyAll(monsters());
        clearAndPlayNextLevel();
        EXPECT_EQ(copiesOf("halloweenPumpkin"), 1);
    }
}

TEST_F(HalloweenFixture, ALevelWithoutItsMarkerGetsNoCopyButStillCountsAndDeals) {
    layouts[{"desert", 9}] = {{2, 0, {}}, {2, 0, {}}, {5, 0, {}}};
    start("desert", 9);
    EXPECT_EQ(copiesOf("halloweenPumpkin"), 0);
    playFirstLevel();
    // A roll of 1 would bring the monster if the level had its marker.
    queueRollAfterTheDeal(1);
    clearAndPlayNextLevel();
    EXPECT_EQ(copiesOf("halloweenMonster"), 0);
    clearLevel();
    // Stops at the card choice without taking a card, so the popup is still open for the check
    // below.
    stepSeconds(3.5);
    EXPECT_EQ(copiesOf("halloweenPumpkin"), 0);
    EXPECT_EQ(gm().numberOfBricks, 5);
    EXPECT_TRUE(gm().screen.cards.popupSelectAbility->activeSelf());
}

TEST_F(HalloweenFixture, NovemberDressesTooButNotBeforeTheFourthTutorialStep) {
    host.runtime().clock().set(engine::DateTime::at(2026, 11, 30, 23, 0, 0));
    start("cave", 2);
    EXPECT_EQ(copiesOf("halloweenPumpkin"), 1);
    start("cave", 2, 3);
    EXPECT_EQ(copiesOf("halloweenPumpkin"), 0);
    // One hour after the first date the season is over.
    host.runtime().clock().set(engine::DateTime::at(2026, 12, 1, 0, 0, 0));
    start("cave", 2);
    EXPECT_EQ(copiesOf("halloweenPumpkin"), 0);
}

TEST_F(HalloweenFixture, MetalAndTheDungeonsAreNeverDressed) {
    start("metal", 1);
    EXPECT_EQ(copiesOf("halloweenPumpkin"), 0);
    playFirstLevel();
    queueRollAfterTheDeal(1);
    clearAndPlayNextLevel();
    EXPECT_EQ(copiesOf("halloweenMonster"), 0);
    // Eight of the nine queued numbers went to the chest and the deal.
    EXPECT_EQ(host.runtime().logicRandom().queuedInts(), 1u) << "no roll for the monster";
    clearAndPlayNextLevel();
    EXPECT_EQ(copiesOf("halloweenPumpkin"), 0);

    start("blaze", 1);
    playFirstDungeonStage();
    clearLevel();
    stepSeconds(4.5);
    EXPECT_EQ(copiesOf("halloweenPumpkin"), 0);
    EXPECT_EQ(copiesOf("halloweenMonster"), 0);
}
