/*
 * Tests how a battle's numbers arise from base points, worn items, enhancement, armour sets and
 * skills, first as plain calculation and then in a running battle. Rows of StatsCase pass through
 * inputFor into computeBattleStats and are compared field by field. carriedOverHp is checked apart
 * from them, for the HP that stays missing when the gear changes. The last tests save an inventory
 * or change dungeon slots, and check that the result reaches the controller's state, texts,
 * pictures and animator.
 */
#include "battle/battle_stats.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle_fixture.hpp"
#include "data/item_master_data.hpp"
#include "data/owned_item.hpp"
#include "data/save_system.hpp"
#include "engine/platform/test_runtime.hpp"

namespace {

// itemId is a position in the catalogue, not the id of the owned copy, and plus is the
// enhancement. An item that is not equipped is owned but must add nothing.
struct Worn {
    int itemId;
    int plus = 0;
    bool equipped = true;
};

// The defaults are a new player's points; the starter gear raises them to 22 HP, 2 attack and 2
// defence and leaves speed at 1.
struct Base {
    int hp = 20;
    int atk = 1;
    int def = 1;
    int spd = 1;
};

// These are skill levels, not amounts: atk1 lifts a new player's attack from 2 to 5 at level 1 and
// to 9 at level 3.
struct Skills {
    int atk1 = 0;
    int def1 = 0;
    int atk4 = 0;
};

// When dungeon holds slots, they replace the worn items altogether, enhancement included; with
// nullopt the worn items count.
struct StatsCase {
    const char* name;
    Base base;
    std::vector<Worn> worn;
    Skills skills;
    std::optional<DungeonSlots> dungeon;
    int maxhp;
    int atk;
    int def;
    int spd;
    const char* set;  // "" for none
};

const std::vector<Worn> kStarter = {{0}, {4}};
// Shield 0 is owned but not worn. The set itself is shield 18 and ball 20 with the souls 17 and 8.
const std::vector<Worn> kSlimeSet = {{0, 0, false}, {17}, {18}, {20}, {8}};

BattleStatsInput inputFor(const StatsCase& c) {
    BattleStatsInput input;
    input.catalogue = SaveSystem::getListItem();
    input.player.hp = c.base.hp;
    input.player.atk = c.base.atk;
    input.player.def = c.base.def;
    input.player.spd = c.base.spd;
    // Copies are numbered by their place in the inventory, starting at 0. The first one therefore
    // has id 0, which must not be mistaken for no item; one row puts a soul there to check this.
    int id = 0;
    for (const Worn& w : c.worn) {
        ItemOwn item =
            ownedCopyOf(input.catalogue[static_cast<std::size_t>(w.itemId)], id++, w.equipped);
        item.plusStat = w.plus;
        input.items.itemOwn.add(item);
    }
    input.skills.skillATK1 = c.skills.atk1;
    input.skills.skillDEF1 = c.skills.def1;
    // On base attack 7 the starter ball makes 8; this skill then brings it to 15 at level 1 and to
    // 17 at level 2.
    input.skills.skillATK4 = c.skills.atk4;
    input.dungeon = c.dungeon;
    return input;
}

}  // namespace

TEST(BattleStats, SumBaseStatsEquipmentEnhancementSetsAndSkills) {
    engine::TestRuntime runtime;
    // Shield 0 gives 2 HP and 1 defence, and each plus adds the same again: at plus 3 that makes
    // 20 + 2 + 6 = 28 HP and 1 + 1 + 3 = 5 defence. Ball 4 at plus 5 makes 1 + 1 + 5 = 7 attack.
    // The slime pieces without soul 17 reach 32 HP and form no set; with it the set is complete
    // and HP is 57.
    const StatsCase cases[] = {
        {"new player", {}, kStarter, {}, std::nullopt, 22, 2, 2, 1, ""},
        {"full slime set, souls in either order",
         {},
         kSlimeSet,
         {},
         std::nullopt,
         57,
         5,
         5,
         3,
         "slime"},
        {"slime set pieces with one soul",
         {},
         {{18}, {20}, {8}},
         {},
         std::nullopt,
         32,
         5,
         5,
         3,
         ""},
        {"enhanced grade 1 items", {}, {{0, 3}, {4, 5}}, {}, std::nullopt, 28, 7, 5, 1, ""},
        {"enhanced grade 2 shield", {}, {{1, 4}, {4}}, {}, std::nullopt, 37, 2, 9, 1, ""},
        {"a soul at inventory position 0",
         {},
         {{8}, {17}, {18}, {20}},
         {},
         std::nullopt,
         57,
         5,
         5,
         3,
         "slime"},
        {"allocated points", {35, 6, 4, 9}, kStarter, {}, std::nullopt, 37, 7, 5, 9, ""},
        {"More Attack level 3", {}, kStarter, {3, 0, 0}, std::nullopt, 22, 9, 2, 1, ""},
        {"More Defence level 5", {}, kStarter, {0, 5, 0}, std::nullopt, 22, 2, 17, 1, ""},
        {"More Attack level 1 and More Defence level 4",
         {},
         kStarter,
         {1, 4, 0},
         std::nullopt,
         22,
         5,
         12,
         1,
         ""},
        {"ATK4 level 1 on base 7",
         {20, 7, 1, 1},
         kStarter,
         {0, 0, 1},
         std::nullopt,
         22,
         15,
         2,
         1,
         ""},
        {"ATK4 level 2 on base 7",
         {20, 7, 1, 1},
         kStarter,
         {0, 0, 2},
         std::nullopt,
         22,
         17,
         2,
         1,
         ""},
        {"ATK4 level 3 on base 7 with More Attack",
         {20, 7, 1, 1},
         kStarter,
         {2, 0, 3},
         std::nullopt,
         22,
         24,
         2,
         1,
         ""},
        {"dungeon start slots ignore worn enhanced items",
         {},
         {{1, 4}, {7, 5}},
         {},
         DungeonSlots{},
         22,
         2,
         2,
         1,
         ""},
        {"dungeon slots form a set without enhancement",
         {},
         {{0, 5}, {4, 5}},
         {},
         DungeonSlots{20, 18, 17, 8},
         57,
         5,
         5,
         3,
         "slime"},
        {"dungeon slots with one soul",
         {},
         kStarter,
         {},
         DungeonSlots{20, 18, 8, -9},
         32,
         5,
         5,
         3,
         ""},
    };
    for (const StatsCase& c : cases) {
        SCOPED_TRACE(c.name);
        const BattleStats stats = computeBattleStats(inputFor(c));
        EXPECT_EQ(stats.maxhp, c.maxhp);
        EXPECT_EQ(stats.atk, c.atk);
        EXPECT_EQ(stats.def, c.def);
        EXPECT_EQ(stats.spd, c.spd);
        EXPECT_EQ(stats.level, 1);
        // A null armorSet means that no set is complete; it becomes the empty key that the rows
        // use for none.
        EXPECT_EQ(stats.armorSet ? stats.armorSet->key : std::string(), c.set);
    }
}

TEST(BattleStats, WornItemsFillTheSetSlotsFirstSoulAndLastSoul) {
    engine::TestRuntime runtime;
    // Of three worn souls the first, 8, and the last, 17, take the two slots, and 9 between them
    // is passed over. Those two belong to the slime set, so the set is still found.
    StatsCase c{"three souls", {}, {{8}, {9}, {18}, {17}, {20}}, {}, std::nullopt, 0, 0, 0, 0, ""};
    const BattleStats stats = computeBattleStats(inputFor(c));
    EXPECT_EQ(stats.slots.shield, 18);
    EXPECT_EQ(stats.slots.ball, 20);
    EXPECT_EQ(stats.slots.soul1, 8);
    EXPECT_EQ(stats.slots.soul2, 17);
    ASSERT_NE(stats.armorSet, nullptr);
    EXPECT_EQ(stats.armorSet->animationIndex, 2);

    StatsCase none{"nothing worn", {}, {{0, 0, false}}, {}, std::nullopt, 0, 0, 0, 0, ""};
    const BattleStats bare = computeBattleStats(inputFor(none));
    // Owning a shield without wearing it fills no slot and leaves the base 20 HP.
    EXPECT_FALSE(bare.slots.shield || bare.slots.ball || bare.slots.soul1 || bare.slots.soul2);
    EXPECT_EQ(bare.maxhp, 20);
}

TEST(BattleStats, ADungeonSlotOutsideTheCatalogueIsRefused) {
    engine::TestRuntime runtime;
    // An id of 123 ends in an exception, while the -9 next to it is the ordinary mark of an empty
    // slot.
    StatsCase c{"bad slot", {}, kStarter, {}, DungeonSlots{4, 0, 123, -9}, 0, 0, 0, 0, ""};
    EXPECT_THROW(computeBattleStats(inputFor(c)), std::out_of_range);
}

TEST(BattleStats, MissingHpIsCarriedOverButNeverEndsTheBattle) {
    EXPECT_EQ(carriedOverHp(22, 0, 0), 22);    // the first computation of a battle
    EXPECT_EQ(carriedOverHp(40, 30, 25), 35);  // 5 HP missing stay missing
    EXPECT_EQ(carriedOverHp(30, 40, 5), 1);    // 35 missing of a smaller maximum
    EXPECT_EQ(carriedOverHp(30, 30, 30), 30);
}

// The battle controller applies the stats to its state, texts and pictures.
using battle_test::BattleFixture;

namespace {

// Stores the list as the player's inventory. It has to run before start, because the battle
// computes its stats from the saved items. Copies are numbered from 0, as in inputFor.
void wear(const std::vector<Worn>& items) {
    SaveSystem::LoadItemOwn();
    const std::vector<Item> catalogue = SaveSystem::getListItem();
    SaveList<ItemOwn> list;
    int id = 0;
    for (const Worn& w : items) {
        ItemOwn item = ownedCopyOf(catalogue[static_cast<std::size_t>(w.itemId)], id++, w.equipped);
        item.plusStat = w.plus;
        list.add(item);
    }
    SaveSystem::SaveItem(list);
}

}  // namespace

TEST_F(BattleFixture, AWorldBattleShowsItsStatsSetAndEquipment) {
    wear(kSlimeSet);
    start("snow", 4);
    EXPECT_EQ(gm().stats.maxhp, 57);
    EXPECT_EQ(gm().stats.hp, 57);
    // The damage equals the computed attack, 5 with the slime set.
    EXPECT_EQ(gm().stats.damage, 5);
    EXPECT_EQ(gm().screen.hud.hpText->text(), "57");
    EXPECT_EQ(gm().animatorChar->getInteger("armorSet"), 2);
    // PictureTarget is found on the field objects and on the HUD ones alike, so one helper reads
    // both.
    auto picture = [](const engine::ObjectRef& o) {
        return o->getComponent<engine::PictureTarget>()->picture();
    };
    EXPECT_EQ(picture(gm().equipedArmor), ItemMasterData::getSetArmorSprite("slime"));
    EXPECT_EQ(picture(gm().screen.levelUp.panelEquipedArmorLvup),
              ItemMasterData::getSetArmorSprite("slime"));
    // One item has two pictures: upper for the piece on the field and icon for the HUD.
    EXPECT_EQ(picture(gm().equipedShield), ItemMasterData::getItemSprite(18, "upper"));
    EXPECT_EQ(picture(gm().screen.hud.showEquipedShield),
              ItemMasterData::getItemSprite(18, "icon"));
    EXPECT_EQ(picture(gm().equipedBall), ItemMasterData::getItemSprite(20, "upper"));
    EXPECT_EQ(picture(gm().equipedBallShadow), ItemMasterData::getItemSprite(20, "upper"));
    EXPECT_EQ(picture(gm().screen.hud.showEquipedBall), ItemMasterData::getItemSprite(20, "icon"));
}

TEST_F(BattleFixture, ADungeonRecomputationKeepsTheHpThatWasMissing) {
    start("bolt", 1);
    // Long enough for the progress window, at 1.5 seconds, and the gear draft 2 seconds later.
    stepSeconds(3.5);
    GameManager& g = gm();
    g.setCurrentdata();  // stage 1: full HP
    EXPECT_EQ(g.stats.maxhp, 22);
    EXPECT_EQ(g.stats.hp, 22);
    EXPECT_EQ(g.animatorChar->getInteger("armorSet"), 1);

    g.flow.gameStage = 6;
    // Sets up a battle with 5 of 30 HP missing. Base 20 and the new shield's 20 make a maximum of
    // 40, so 35 HP remain.
    g.stats.maxhp = 30;
    g.stats.hp = 25;
    g.dungeonEquipShield = 3;  // Saphire Shield: 20 HP
    g.setCurrentdata();
    EXPECT_EQ(g.stats.maxhp, 40);
    EXPECT_EQ(g.stats.hp, 35);
    EXPECT_EQ(g.screen.hud.hpText->text(), "35");

    // Now 35 of 40 HP are missing. The smaller maximum of 30 would leave -5, so the battle goes on
    // with 1.
    g.stats.hp = 5;
    g.dungeonEquipShield = 2;  // Spike Shield: 10 HP
    g.setCurrentdata();
    EXPECT_EQ(g.stats.maxhp, 30);
    EXPECT_EQ(g.stats.hp, 1);
}
