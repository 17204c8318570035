/*
 * Checks the calls that change saved progress: deltas to the player, deltas to the consumables and
 * grants of catalogue items. A typical test saves a starting record, applies one change and loads
 * the result to compare. Sums stop at the integer limits but may go below zero. Player changes
 * also update derived values, namely points from levels and the energy preferences, while a
 * refused grant must leave the files as they were.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "data/item_catalogue.hpp"
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/platform/test_runtime.hpp"
#include "save_record_calls.hpp"
#include "support/save_record_dump.hpp"
#include "support/save_record_samples.hpp"

namespace {

constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();

class PlayerChanges : public ::testing::Test {
  protected:
    engine::TestRuntime runtime_;

    // The two flags come from the parameters and not from the record, so setting them in d has no
    // effect.
    static void change(const PlayerData& d, bool freeAds = false, bool freeEnergy = false) {
        SaveSystem::PlayerStatusChanges(d.exp, d.hp, d.atk, d.def, d.spd, d.totalPoint,
                                        d.remainingPoint, d.gold, d.gem, d.energy, d.maxSlot,
                                        freeAds, freeEnergy);
    }
    // Starts a change with every number at zero, so a test sets only the fields it wants to move.
    static PlayerData delta() { return PlayerData{}; }
};

TEST_F(PlayerChanges, ExperienceCrossingTwoLevelsBringsTwoPointsAndSetsTheTotal) {
    PlayerData player = firstRunPlayer();
    player.exp = 19;  // level 3
    player.totalPoint = 2;
    player.remainingPoint = 1;
    saveRecord(player);
    PlayerData d = delta();
    // The rise from level 3 to level 5 earns two points on top of the saved 1 and the 3 passed in.
    // The total is calculated anew as the level minus one, which gives 4.
    d.exp = 101;  // 120: level 5
    d.remainingPoint = 3;

    change(d);

    const PlayerData after = SaveSystem::LoadPlayer();
    EXPECT_EQ(after.exp, 120);
    EXPECT_EQ(after.totalPoint, 4);
    EXPECT_EQ(after.remainingPoint, 1 + 3 + 2);
}

TEST_F(PlayerChanges, LastEnergyHoldsTheEnergyBeforeEachChange) {
    PlayerData player = firstRunPlayer();
    player.energy = 13;
    player.totalPoint = 50;  // recomputed by any change
    saveRecord(player);
    PlayerData spend = delta();
    spend.energy = -2;
    change(spend);
    // The preference holds the 13 from before the change, while the record already has 11.
    EXPECT_EQ(runtime_.prefs().getInt(PrefKeys::lastEnergy), 13);

    PlayerData goldOnly = delta();
    goldOnly.gold = 5;
    change(goldOnly);

    // A change that leaves energy alone still rewrites the preference, now with the current 11.
    EXPECT_EQ(runtime_.prefs().getInt(PrefKeys::lastEnergy), 11);
    EXPECT_EQ(SaveSystem::LoadPlayer().energy, 11);
    // Without experience the player is level 1, so the saved 50 is replaced by 0.
    EXPECT_EQ(SaveSystem::LoadPlayer().totalPoint, 0);
}

TEST_F(PlayerChanges, EveryDeltaAppliesAtOnceAndNothingIsClamped) {
    // The 999 is the total point delta and is ignored: six experience points reach level 2, so the
    // total becomes 1 and one extra remaining point is earned. Gold may go negative, 100 - 150 =
    // -50.
    PlayerData d{6, 2, 3, 4, 5, 999, 7, -150, 8, 9, 10, false, false};

    change(d, true, true);

    // From the first-run record: 0, 20, 1, 1, 1, 0, 0, 100, 0, 20, 60.
    EXPECT_EQ(SaveSystem::LoadPlayer(),
              (PlayerData{6, 22, 4, 5, 6, 1, 7 + 1, -50, 8, 29, 70, true, true}));
    // Passing false leaves a flag as it is, so a flag that was once turned on stays on.
    change(delta(), false, false);
    EXPECT_TRUE(SaveSystem::LoadPlayer().isFreeAds);
    EXPECT_TRUE(SaveSystem::LoadPlayer().isFreeEnergy);
}

TEST_F(PlayerChanges, FlagsTurnOnOneByOne) {
    change(delta(), true, false);
    EXPECT_TRUE(SaveSystem::LoadPlayer().isFreeAds);
    EXPECT_FALSE(SaveSystem::LoadPlayer().isFreeEnergy);
    change(delta(), false, true);
    EXPECT_TRUE(SaveSystem::LoadPlayer().isFreeAds);
    EXPECT_TRUE(SaveSystem::LoadPlayer().isFreeEnergy);
}

TEST_F(PlayerChanges, SumsSaturateInsteadOfWrappingAround) {
    struct Case {
        const char* name;
        // A pointer to member lets one loop test different fields; saved.*c.field reads as
        // saved.*(c.field).
        std::int32_t PlayerData::*field;
        std::int32_t saved;
        std::int32_t added;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"gold up", &PlayerData::gold, kMaxInt - 5, 10, kMaxInt},
        {"gold down", &PlayerData::gold, -2147483640, -100, -2147483647},
        {"lowest gold met", &PlayerData::gold, kMinInt, 0, -2147483647},
        {"gem down", &PlayerData::gem, 0, kMinInt, -2147483647},
        {"energy", &PlayerData::energy, kMaxInt, kMaxInt, kMaxInt},
        {"hp", &PlayerData::hp, kMaxInt, 1, kMaxInt},
        {"atk", &PlayerData::atk, kMinInt, -1, -2147483647},
        {"def", &PlayerData::def, kMaxInt, 1, kMaxInt},
        {"spd", &PlayerData::spd, kMaxInt, 1, kMaxInt},
        {"slots", &PlayerData::maxSlot, kMinInt, kMinInt, -2147483647},
        {"points", &PlayerData::remainingPoint, kMaxInt, kMaxInt, kMaxInt},
        {"exp", &PlayerData::exp, kMaxInt, kMaxInt, kMaxInt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case saves a complete record again, so an extreme value from one case cannot reach
        // the next.
        PlayerData saved = firstRunPlayer();
        saved.*c.field = c.saved;
        saveRecord(saved);
        PlayerData d = delta();
        d.*c.field = c.added;

        change(d);

        EXPECT_EQ(SaveSystem::LoadPlayer().*c.field, c.expected);
    }
}

TEST_F(PlayerChanges, EnergyDroppingBelowTwentyMakesTheNextUnitDueInThreeMinutes) {
    struct Case {
        std::int32_t energy;
        std::int32_t added;
        bool starts;
    };
    // The timer starts only when energy was at least 20 before and is below 20 afterwards. 25 - 6
    // = 19 starts it, 25 - 5 = 20 does not, and 19 - 1 leaves a timer that is already due alone.
    const Case cases[] = {
        {20, -2, true},  {25, -6, true}, {21, -20, true}, {25, -5, false},
        {19, -1, false}, {20, 0, false}, {18, 5, false},  {20, 3, false},
    };
    const std::string untouched = "2026-01-01T00:00:00";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.energy) + " + " + std::to_string(c.added));
        PlayerData saved = firstRunPlayer();
        saved.energy = c.energy;
        saveRecord(saved);
        // Resetting the marker in each turn makes a write visible, and keeps a time set by an
        // earlier case from passing as untouched.
        runtime_.prefs().setString(PrefKeys::sysNextEnergyTime, untouched);
        // Three minutes after 09:58:30 is 10:01:30, so the sum also has to carry into the next
        // hour.
        runtime_.clock().set(engine::DateTime::at(2026, 3, 2, 9, 58, 30));
        PlayerData d = delta();
        d.energy = c.added;

        change(d);

        EXPECT_EQ(runtime_.prefs().getString(PrefKeys::sysNextEnergyTime),
                  c.starts ? "2026-03-02T10:01:30" : untouched);
        EXPECT_EQ(runtime_.prefs().getInt(PrefKeys::lastEnergy), c.energy);
    }
}

TEST(ConsumableChanges, AddEachDeltaToItsCounterWithoutClampingAtZero) {
    engine::TestRuntime runtime;
    SaveSystem::SaveConsumeItem(3, 10, 0, 0, 0, 0, 0, kMaxInt - 1, -2147483640);

    // The third counter goes from 0 to -4, so spending more than is owned is not stopped. The last
    // two would leave the integer range and end at its limits.
    SaveSystem::ConsumeDataChanges(-1, 5, -4, 1, 2, 3, 4, 5, -100);

    EXPECT_EQ(SaveSystem::LoadConsume(),
              (ConsumeData{2, 15, -4, 1, 2, 3, 4, kMaxInt, -2147483647}));
}

TEST(ConsumableChanges, CreateTheirFileWhenMissing) {
    engine::TestRuntime runtime;
    // No file exists yet, so the deltas are added to counters of zero.
    SaveSystem::ConsumeDataChanges(1, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(SaveSystem::LoadConsume(), (ConsumeData{1, 0, 0, 0, 0, 0, 0, 0, 0}));
}

class ItemGrants : public ::testing::Test {
  protected:
    engine::TestRuntime runtime_;
};

TEST_F(ItemGrants, AppendAnUnwornCopyWithTheNextIdAndRaiseTheCounter) {
    // The inventory file is missing, so the two starting items come first and the grant becomes
    // the third, with id 2.
    SaveSystem::GetItemTarget(0);

    const ItemData items = SaveSystem::LoadItemOwn();
    ASSERT_EQ(items.itemOwn.size(), 3u);
    ItemOwn expected = woodenShield(2);
    // The sample shield is worn, as in the starting inventory, but a granted item is not.
    expected.isEquip = false;
    EXPECT_EQ(items.itemOwn[2], expected);
    // Three items still fit the room for four, so only the version moves.
    EXPECT_EQ(items.itemOwn.capacity(), 4);
    EXPECT_EQ(items.itemOwn.version(), 3);
}

TEST_F(ItemGrants, EveryCatalogueRowCanBeGranted) {
    const std::vector<Item> catalogue = itemCatalogue();
    // Granting in descending order separates the inventory id from the catalogue row, so a mix-up
    // of the two would be noticed.
    for (int id = kItemCatalogueSize - 1; id >= 0; --id) SaveSystem::GetItemTarget(id);

    const ItemData items = SaveSystem::LoadItemOwn();
    ASSERT_EQ(items.itemOwn.size(), 2u + kItemCatalogueSize);
    // Capacity doubles from 4 whenever the list is full, and 125 items need 128.
    EXPECT_EQ(items.itemOwn.capacity(), 128);
    EXPECT_EQ(items.itemOwn.version(), 2 + kItemCatalogueSize);
    for (std::size_t i = 2; i < items.itemOwn.size(); ++i) {
        const ItemOwn& item = items.itemOwn[i];
        // Undoes the descending order: with 123 rows, position 2 maps to row 122 and position 124
        // to row 0.
        const Item& row = catalogue[static_cast<std::size_t>(kItemCatalogueSize + 1) - i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(item.id, static_cast<int>(i));
        EXPECT_EQ(item.itemId, row.id);
        EXPECT_EQ(item.type, row.type);
        EXPECT_EQ(item.name, row.name);
        EXPECT_EQ(item.desc, row.desc);
        EXPECT_EQ(item.grade, row.grade);
        EXPECT_EQ(item.hpup, row.hpup);
        EXPECT_EQ(item.atkup, row.atkup);
        EXPECT_EQ(item.defup, row.defup);
        EXPECT_EQ(item.spdup, row.spdup);
        EXPECT_EQ(item.price, row.price);
        EXPECT_EQ(item.costType, row.costType);
        EXPECT_EQ(item.effect, row.effect);
        EXPECT_FALSE(item.isEquip);
        EXPECT_EQ(item.plusStat, 0);
    }
}

TEST_F(ItemGrants, AnIdOutsideTheCatalogueIsRefusedAndChangesNothing) {
    // One valid grant first makes sure that both the save and its backup exist to be compared.
    SaveSystem::GetItemTarget(5);
    const std::string before = fileBytes(savePath("item.wps"));
    const std::string backup = fileBytes(savePath("item.wps.bak"));

    // 123 is the first id past the last row and -1 the first below it; the integer limits would
    // expose a check that overflows.
    for (const std::int32_t id : {123, -1, kMaxInt, kMinInt}) {
        EXPECT_THROW(SaveSystem::GetItemTarget(id), std::out_of_range) << id;
    }

    EXPECT_EQ(fileBytes(savePath("item.wps")), before);
    // An unchanged backup shows that the refusal came before any save, since a save would have
    // moved the current record into it.
    EXPECT_EQ(fileBytes(savePath("item.wps.bak")), backup);
}

}  // namespace
