/*
 * Checks the capacity and the change counter that SaveList keeps beside its items. Both can also
 * be given to the constructor, as for a list read from a file, and later changes go on from those
 * values.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "data/save_list.hpp"

namespace {

TEST(SaveList, AppendsGrowTheCapacityFromFourByDoubling) {
    struct Step {
        int appends;
        int capacity;
    };
    const std::vector<Step> steps = {{0, 0},  {1, 4},       {4, 4},      {5, 8},
                                     {9, 16}, {1024, 1024}, {1025, 2048}};
    // Each step uses a new list. The fifth append finds four places full and doubles them to 8;
    // the 1025th goes from 1024 to 2048.
    for (const Step& step : steps) {
        SaveList<int> list;
        for (int i = 0; i < step.appends; ++i) list.add(i);
        EXPECT_EQ(list.capacity(), step.capacity) << step.appends << " appends";
        EXPECT_EQ(list.version(), step.appends) << step.appends << " appends";
    }
}

TEST(SaveList, EveryChangeCountsAndRemovalsKeepTheCapacity) {
    SaveList<int> list;
    for (int i = 0; i < 6; ++i) list.add(i);
    list.removeAt(0);
    // After the first removal five items are left, so this takes the last one. Six appends and two
    // removals make version 8.
    list.removeAt(4);
    EXPECT_EQ(list.items(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(list.capacity(), 8);
    EXPECT_EQ(list.version(), 8);

    list.insert(2, 9);
    EXPECT_EQ(list.items(), (std::vector<int>{1, 2, 9, 3, 4}));
    EXPECT_EQ(list.version(), 9);

    // Writing through the index does not count as a change.
    list[0] = 7;
    EXPECT_EQ(list.version(), 9);

    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.capacity(), 8);
    EXPECT_EQ(list.version(), 10);
}

TEST(SaveList, ListReadFromAFileGrowsFromItsOwnCapacity) {
    // The arguments are items, capacity and version. The list is full at 3, so it doubles to 6; a
    // capacity of 0 grows to 4 instead.
    SaveList<int> list({1, 2, 3}, 3, 41);
    list.insert(0, 0);
    EXPECT_EQ(list.capacity(), 6);
    EXPECT_EQ(list.version(), 42);

    SaveList<int> empty({}, 0, -1);
    empty.add(1);
    EXPECT_EQ(empty.capacity(), 4);
    EXPECT_EQ(empty.version(), 0);
}

TEST(SaveList, CounterWrapsAroundLikeA32BitCounter) {
    SaveList<int> list({}, 4, 2147483647);
    list.add(1);
    // Written as a difference because 2147483648 does not fit an int literal.
    EXPECT_EQ(list.version(), -2147483647 - 1);
}

TEST(SaveList, BadPositionsAndCapacitiesAreRefused) {
    SaveList<int> list({1, 2}, 4, 2);
    EXPECT_THROW(list[2], std::out_of_range);
    EXPECT_THROW(list.removeAt(2), std::out_of_range);
    EXPECT_THROW(list.insert(3, 0), std::out_of_range);
    // Refused calls leave the counter alone.
    EXPECT_EQ(list.version(), 2);
    EXPECT_THROW(SaveList<int>({1, 2, 3}, 2, 0), std::invalid_argument);
    EXPECT_THROW(SaveList<int>({}, -1, 0), std::invalid_argument);
}

}  // namespace
