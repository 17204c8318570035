/*
 * Checks which tier and item a chest gives for known random draws, and what is stored as a result.
 * The tests queue the draws, call getDropItemfromChest on the game manager and compare the
 * returned tier with the item appended to the saved inventory, the list of items got and the
 * showRate preference. Draws are taken in a fixed order, the tier roll first, so a queue of the
 * wrong length or order would shift the results that follow.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "brick_side_fixture.hpp"
#include "data/save_system.hpp"
#include "engine/platform/log.hpp"

using battle_test::BrickSideFixture;

namespace {

// One chest opening: where it happens, which chest it is, the draws it consumes and the expected
// result. The number of draws is part of the expectation, as none may be left over.
struct ChestCase {
    const char* name;
    const char* location;
    const char* chest;
    std::vector<int> draws;  // the tier roll, then the dungeon or item draws
    int tier;
    int item;
};

// Many rows stand on both sides of a limit: gold gives tier 4 up to 30, tier 3 from 31 to 70 and
// tier 2 from 71. Where a third draw follows, the second chooses between the location's set (1)
// and the generic one (2), as in {31, 1, 2} and {70, 2, 2}. In blaze the second draw decides on
// the set piece instead: 5 gives it as tier 5, 6 goes on to an item draw.
const ChestCase kChestCases[] = {
    {"gold 30 is tier 4, from the grassland set", "grassland", "chestGold", {30, 1}, 4, 19},
    {"gold 31 is tier 3, the location's ball", "grassland", "chestGold", {31, 1, 2}, 3, 24},
    {"gold 70 is tier 3, the generic ball", "grassland", "chestGold", {70, 2, 2}, 3, 6},
    {"gold 71 is tier 2", "grassland", "chestGold", {71, 1, 1}, 2, 18},
    {"gold never gives tier 1", "grassland", "chestGold", {100, 2, 1}, 2, 1},
    {"silver 5 is tier 4", "forest", "chestSilver", {5, 2}, 4, 30},
    {"silver 6 is tier 3", "forest", "chestSilver", {6, 1, 1}, 3, 32},
    {"silver 41 is tier 2", "forest", "chestSilver", {41, 1, 2}, 2, 28},
    {"silver 71 is tier 1", "forest", "chestSilver", {71, 2}, 1, 4},
    {"normal 1 is tier 3, never 4", "river", "chestNormal", {1, 1, 1}, 3, 42},
    {"river tier 3 second is the crab ball", "river", "chestNormal", {10, 1, 2}, 3, 39},
    {"normal 11 is tier 2", "river", "chestNormal", {11, 2, 2}, 2, 5},
    {"normal 51 is tier 1", "river", "chestNormal", {51, 1}, 1, 0},
    {"desert tier 4 may be generic", "desert", "chestSilver", {1, 2, 1}, 4, 3},
    {"desert tier 4 may be the basilisk ball", "desert", "chestSilver", {1, 1, 2}, 4, 57},
    {"cave tier 2 first is the mole ball", "cave", "chestGold", {90, 1, 1}, 2, 106},
    {"blaze gold set piece on 5", "blaze", "chestGold", {1, 5}, 5, 34},
    {"blaze gold without the set piece on 6", "blaze", "chestGold", {50, 6, 1}, 3, 2},
    {"bolt silver set piece on 2", "bolt", "chestSilver", {90, 2}, 5, 37},
    {"gaia normal never gives the set piece", "gaia", "chestNormal", {100, 1, 2}, 1, 4},
    {"leviathan gold set piece", "leviathan", "chestGold", {100, 1}, 5, 99},
    {"metal draws no set piece", "metal", "chestSilver", {1, 2}, 4, 7},
    {"another id is tier 1", "grassland", "brickChest", {1, 1}, 1, 0},
};

}  // namespace

TEST_F(BrickSideFixture, ChestRollsGiveTheTierAndItemOfTheTableAndSaveIt) {
    startWithBrickSide("grassland", 3);
    for (const ChestCase& c : kChestCases) {
        SCOPED_TRACE(c.name);
        gm().flow.gameLocation = c.location;
        // A value other than 0 and 1 shows both outcomes: tier 4 and above sets the rate to 1,
        // lower tiers leave the 7 alone.
        prefs().setInt(PrefKeys::showRate, 7);
        // The inventory grows from case to case, so the new item is found at the old size, which
        // is also the id it gets.
        const std::size_t before = SaveSystem::LoadItemOwn().itemOwn.size();
        for (int d : c.draws) queue({d});

        EXPECT_EQ(gm().getDropItemfromChest(c.chest), c.tier);
        EXPECT_EQ(unusedDraws(), 0u);

        const ItemData items = SaveSystem::LoadItemOwn();
        ASSERT_EQ(items.itemOwn.size(), before + 1);
        const ItemOwn& got = items.itemOwn[before];
        EXPECT_EQ(got.itemId, c.item);
        EXPECT_EQ(got.id, static_cast<int>(before));
        EXPECT_EQ(got.grade.str(), std::to_string(c.tier));
        EXPECT_FALSE(got.isEquip);
        EXPECT_EQ(got.plusStat, 0);
        EXPECT_EQ(prefs().getInt(PrefKeys::showRate), c.tier >= 4 ? 1 : 7);
    }
}

TEST_F(BrickSideFixture, ChestItemsJoinTheListOfItemsGotWithTheirRowOfTheCatalogue) {
    startWithBrickSide("grassland", 3);
    // Two openings share one queue. The gold chest takes 70, 2, 2 and gets item 6; the normal
    // chest takes 51, 1 and gets item 0.
    queue({70, 2, 2, 51, 1});
    gm().getDropItemfromChest("chestGold");
    gm().getDropItemfromChest("chestNormal");
    EXPECT_EQ(gm().itemIDGet[0], 6);
    EXPECT_EQ(gm().itemIDGet[1], 0);
    const ItemData items = SaveSystem::LoadItemOwn();
    // Two items were appended, so the first of them is last but one.
    const ItemOwn& spikeBall = items.itemOwn[items.itemOwn.size() - 2];
    EXPECT_EQ(spikeBall.type.str(), "ball");
    EXPECT_EQ(spikeBall.name.str(), "Spike Ball");
}

// A chest whose item cannot be written still gives its tier for the pickup; the grant and the
// list of items got are skipped and the log says why.
TEST_F(BrickSideFixture, AChestWhoseItemCannotBeSavedStillGivesItsTier) {
    startWithBrickSide("grassland", 3);
    SaveSystem::LoadItemOwn();
    host.runtime().failWrites(SaveSystem::kItemFile);
    engine::LogCapture log;
    queue({30, 1});
    // The tier is decided before the failed write matters: 30 still counts as tier 4 for a gold
    // chest.
    EXPECT_EQ(gm().getDropItemfromChest("chestGold"), 4);
    EXPECT_EQ(gm().itemIDGet[0], -1);
    // A granted tier 4 item would have set this to 1, so the skipped grant leaves the rate
    // untouched as well.
    EXPECT_EQ(prefs().getInt(PrefKeys::showRate), 0);
    EXPECT_TRUE(log.contains("could not be granted"));
}
