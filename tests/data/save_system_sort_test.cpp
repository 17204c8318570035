/*
 * Checks the order in which sortItemDefault leaves the inventory and the list it rebuilds. The
 * sort takes no arguments and works on the saved file, so each test saves a list or relies on the
 * first-run one, sorts, and loads the result. Worn items come before unworn ones, and each group
 * has its own sort keys. Ids follow the new positions, while the other fields travel with their
 * item.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/save_system.hpp"
#include "engine/platform/test_runtime.hpp"
#include "save_record_calls.hpp"
#include "support/save_record_dump.hpp"

namespace {

// An item told apart by its name; only the sort keys and the worn flag matter here.
ItemOwn item(const char* name, const char* type, const char* grade, int itemId, bool worn,
             int plus = 0) {
    ItemOwn own;
    // The same id for every item, far from any position in these short lists, so the ids 0, 1, 2
    // seen after sorting must have been given anew.
    own.id = 77;
    own.itemId = itemId;
    own.type = type;
    own.name = name;
    own.grade = grade;
    own.isEquip = worn;
    own.plusStat = plus;
    return own;
}

// Needs a live runtime, as the list passes through the item file on its way in and out. The id
// check is an EXPECT, so a mismatch is reported and the names are still returned for comparison.
std::vector<std::string> sortedNames(const std::vector<ItemOwn>& inventory) {
    SaveList<ItemOwn> list;
    for (const ItemOwn& own : inventory) list.add(own);
    SaveSystem::SaveItem(list);

    SaveSystem::sortItemDefault();

    std::vector<std::string> names;
    const ItemData sorted = SaveSystem::LoadItemOwn();
    for (std::size_t i = 0; i < sorted.itemOwn.size(); ++i) {
        EXPECT_EQ(sorted.itemOwn[i].id, static_cast<int>(i));
        names.push_back(sorted.itemOwn[i].name);
    }
    return names;
}

class InventoryOrder : public ::testing::Test {
  protected:
    engine::TestRuntime runtime_;
};

// Wearing outranks grade: the spare soul of grade 5 ends up behind a worn ball of grade 1. Among
// worn items type comes first, and grade only settles the two souls, 4 before 2.
TEST_F(InventoryOrder, WornItemsComeFirstByTypeThenHighestGrade) {
    const std::vector<std::string> names = sortedNames({
        item("spare", "soul", "5", 50, false),
        item("soul 2", "soul", "2", 8, true),
        item("ball 1", "ball", "1", 4, true),
        item("shield 1", "shield", "1", 0, true),
        item("soul 4", "soul", "4", 11, true),
    });
    EXPECT_EQ(names, (std::vector<std::string>{"ball 1", "shield 1", "soul 4", "soul 2", "spare"}));
}

// Grade goes first, downwards, then type, then the higher catalogue id, then the higher
// enhancement. So id 104 precedes 51, and +3 precedes +0 for id 60, but the +5 item with id 11
// comes after both copies.
TEST_F(InventoryOrder, UnwornItemsGoByGradeTypeCatalogueIdAndEnhancement) {
    const std::vector<std::string> names = sortedNames({
        item("ball 3", "ball", "3", 6, false),
        item("soul 5 low id", "soul", "5", 51, false),
        item("copy +0", "soul", "4", 60, false, 0),
        item("shield 5", "shield", "5", 40, false),
        item("copy +3", "soul", "4", 60, false, 3),
        item("soul 5 high id", "soul", "5", 104, false),
        item("soul 4 low id", "soul", "4", 11, false, 5),
        item("worn", "ball", "1", 4, true),
    });
    EXPECT_EQ(names,
              (std::vector<std::string>{"worn", "shield 5", "soul 5 high id", "soul 5 low id",
                                        "copy +3", "copy +0", "soul 4 low id", "ball 3"}));
}

// Needs a stable sort; one that may swap equal items could mix up the three unworn balls, which
// differ in name alone.
TEST_F(InventoryOrder, ItemsEqualInEveryKeyKeepTheirOrder) {
    // Worn items compare by type and grade only; unworn ones by all four keys.
    const std::vector<std::string> names = sortedNames({
        item("unworn first", "ball", "2", 5, false, 1),
        item("worn soul 12", "soul", "4", 12, true),
        item("unworn second", "ball", "2", 5, false, 1),
        item("worn soul 11", "soul", "4", 11, true),
        item("unworn third", "ball", "2", 5, false, 1),
    });
    EXPECT_EQ(names, (std::vector<std::string>{"worn soul 12", "worn soul 11", "unworn first",
                                               "unworn second", "unworn third"}));
}

TEST_F(InventoryOrder, KeepsEveryOtherFieldOfTheItems) {
    ItemOwn odd = item("odd", "soul", "3", 9, false, 2);
    odd.desc = SaveText::null();
    odd.hpup = -4;
    odd.effect = "HP+15\nDEF+7";
    SaveList<ItemOwn> list;
    list.add(item("first", "ball", "1", 4, true));
    list.add(odd);
    SaveSystem::SaveItem(list);

    SaveSystem::sortItemDefault();

    // The worn item takes position 0, so this one moves to 1. Its id is the one field expected to
    // change.
    odd.id = 1;
    EXPECT_EQ(SaveSystem::LoadItemOwn().itemOwn[1], odd);
}

// The sorted list is built by appending to a new list, whatever the old list's capacity.
TEST_F(InventoryOrder, RebuiltListHasTheCapacityAndCounterOfAListGrownFromEmpty) {
    struct Case {
        int items;
        std::int32_t capacity;
    };
    // Capacity starts at 4 with the first item and doubles when full: the 5th item takes it to 8,
    // the 9th to 16 and the 33rd to 64.
    const Case cases[] = {{0, 0}, {1, 4}, {4, 4}, {5, 8}, {9, 16}, {33, 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        std::vector<ItemOwn> kept;
        // Every other item is worn, so longer lists draw from both groups, and the counter must
        // still come to one step per item.
        for (int i = 0; i < c.items; ++i) kept.push_back(item("x", "ball", "1", i, i % 2 == 0));
        // Capacity 300 and counter 4321 belong to the old list and must not reach the sorted one.
        SaveSystem::SaveItem(SaveList<ItemOwn>(kept, 300, 4321));

        SaveSystem::sortItemDefault();

        const ItemData sorted = SaveSystem::LoadItemOwn();
        EXPECT_EQ(sorted.itemOwn.size(), static_cast<std::size_t>(c.items));
        EXPECT_EQ(sorted.itemOwn.capacity(), c.capacity);
        EXPECT_EQ(sorted.itemOwn.version(), c.items);
    }
}

TEST_F(InventoryOrder, FirstRunInventoryPutsTheBallFirst) {
    // Nothing is saved beforehand, so the sort has to start from the first-run inventory by
    // itself.
    SaveSystem::sortItemDefault();

    const ItemData sorted = SaveSystem::LoadItemOwn();
    ASSERT_EQ(sorted.itemOwn.size(), 2u);
    EXPECT_EQ(sorted.itemOwn[0].name, "Wooden Ball");
    EXPECT_EQ(sorted.itemOwn[0].id, 0);
    EXPECT_EQ(sorted.itemOwn[1].name, "Wooden Shield");
    EXPECT_EQ(sorted.itemOwn[1].id, 1);
}

}  // namespace
