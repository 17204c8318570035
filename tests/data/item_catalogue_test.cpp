/*
 * Holds the item catalogue to fixed expectations: how many rows there are, how they spread over
 * types and grades, what they cost, and how their effect texts are written. Every test fetches its
 * own rows with itemCatalogue(), so none depends on another having run. Tests that write items[id]
 * rely on a row's id being its position, which the first test establishes. The last test shows
 * that callers may change their rows freely.
 */
#include "data/item_catalogue.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// The result keeps catalogue order, so comparing it with an ascending list checks the order as
// well as the ids. As keep is a plain function pointer, only lambdas without captures can be
// passed.
std::vector<int> idsWhere(const std::vector<Item>& items, bool (*keep)(const Item&)) {
    std::vector<int> ids;
    for (const Item& item : items)
        if (keep(item)) ids.push_back(item.id);
    return ids;
}

TEST(ItemCatalogue, HasOneRowPerIdInIdOrder) {
    const auto items = itemCatalogue();
    ASSERT_EQ(items.size(), 123u);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) EXPECT_EQ(items[i].id, i);
}

TEST(ItemCatalogue, CountsRowsPerTypeAndGrade) {
    // Reading a missing key through operator[] adds it with 0, so soul grade 1, which has no rows,
    // compares equal to its expected 0.
    std::map<std::pair<std::string, std::string>, int> counts;
    for (const Item& item : itemCatalogue()) ++counts[{item.type, item.grade}];

    struct Case {
        std::string type;
        std::array<int, 5> perGrade;
    };
    const Case cases[] = {
        {"shield", {1, 8, 8, 9, 5}},
        {"ball", {1, 8, 8, 9, 5}},
        {"soul", {0, 7, 21, 23, 10}},
    };
    // The sum covers only the fifteen pairs tested here: 31 shields, 31 balls and 61 souls make
    // 123. A row with a misspelt type or a grade of "6" would be in none of them and leave the
    // total short.
    int total = 0;
    for (const Case& c : cases) {
        for (int grade = 1; grade <= 5; ++grade) {
            const auto key = std::make_pair(c.type, std::to_string(grade));
            EXPECT_EQ(counts[key], c.perGrade[grade - 1]) << c.type << " grade " << grade;
            total += counts[key];
        }
    }
    EXPECT_EQ(total, 123) << "every row has a known type and a grade from 1 to 5";
}

TEST(ItemCatalogue, OnlyTheStartingItemsHaveGradeOne) {
    const auto items = itemCatalogue();
    EXPECT_EQ(idsWhere(items, [](const Item& i) { return i.grade == "1"; }),
              (std::vector<int>{0, 4}));
}

TEST(ItemCatalogue, OnlyWoodenAndIronPiecesCostGold) {
    const auto items = itemCatalogue();
    EXPECT_EQ(idsWhere(items, [](const Item& i) { return i.costType == "gold"; }),
              (std::vector<int>{0, 1, 4, 5}));
    // The first check would still pass if a row had a third cost type, so this one demands that
    // the rest are all "gem".
    EXPECT_EQ(
        idsWhere(items, [](const Item& i) { return i.costType != "gold" && i.costType != "gem"; }),
        std::vector<int>{});
}

// Prices follow type and grade; the exceptions are the rows listed here.
TEST(ItemCatalogue, PricesFollowTypeAndGradeWithTheKnownExceptions) {
    const std::map<std::string, std::map<std::string, int>> usual{
        {"shield", {{"1", 1000}, {"2", 1000}, {"3", 1000}, {"4", 1500}, {"5", 3000}}},
        {"ball", {{"1", 1000}, {"2", 500}, {"3", 500}, {"4", 1000}, {"5", 3000}}},
        {"soul", {{"2", 1000}, {"3", 1400}, {"4", 2000}, {"5", 3000}}},
    };
    // Keyed by item id and looked up first. Id 98 is a grade 5 ball, so its usual price would be
    // 3000, but the entry here makes 53000 the expected one. Id 21, a grade 4 ball, has no entry
    // and falls through to 1000.
    const std::map<int, int> exceptions{{1, 2000},  {2, 500},    {3, 1000},  {5, 2000},
                                        {14, 1000}, {45, 1000},  {62, 1000}, {75, 1000},
                                        {92, 1000}, {98, 53000}, {113, 1000}};
    for (const Item& item : itemCatalogue()) {
        const auto exception = exceptions.find(item.id);
        // Both at() calls throw for a type or grade that has no usual price, such as a soul of
        // grade "1", so an unplanned row fails the test instead of being compared with 0.
        const int expected =
            exception != exceptions.end() ? exception->second : usual.at(item.type).at(item.grade);
        EXPECT_EQ(item.price, expected) << "id " << item.id << " " << item.name;
    }
}

TEST(ItemCatalogue, GaiaBallIsTheOnlyGradeFiveRowNotAtThreeThousand) {
    for (const Item& item : itemCatalogue()) {
        if (item.grade != "5") continue;
        EXPECT_EQ(item.price, item.id == 98 ? 53000 : 3000) << "id " << item.id;
    }
}

TEST(ItemCatalogue, EffectTextsHoldOneLinePerBonusStat) {
    const auto items = itemCatalogue();
    // Two bonuses are joined by one line break with none at the end. The blank before the sign
    // differs between rows, "HP+15" against "HP +15", and is part of the expected text.
    EXPECT_EQ(items[11].effect, "HP+15\nDEF+7");
    EXPECT_EQ(std::count(items[11].effect.begin(), items[11].effect.end(), '\n'), 1);
    EXPECT_EQ(items[8].effect, "HP+15");
    EXPECT_EQ(items[8].effect.find('\n'), std::string::npos);
    EXPECT_EQ(items[21].effect, "HP +15\nDEF+7");
    EXPECT_EQ(items[24].effect, "ATK +7");
}

TEST(ItemCatalogue, RowsOfNoSetHaveADashOrAnEmptyEffect) {
    const auto items = itemCatalogue();
    // No effect is written in two ways, "-" in these rows and an empty text in the souls below, so
    // code that looks for one must look for the other too.
    for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 9}) EXPECT_EQ(items[id].effect, "-") << "id " << id;
    for (int id : {27, 48, 65, 78, 95, 116}) EXPECT_EQ(items[id].effect, "") << "id " << id;
}

TEST(ItemCatalogue, KeepsWholeRowsExactly) {
    const auto items = itemCatalogue();
    const Item expected[] = {
        {0, "shield", "Wooden Shield", "Basic Shield made by wood.", "1", 2, 0, 1, 0, 1000, "gold",
         "-"},
        {4, "ball", "Wooden Ball", "Ball made by wood.", "1", 0, 1, 0, 0, 1000, "gold", "-"},
        {21, "ball", "Golem Ball", "Ball made using golem armor.", "4", 0, 8, 5, 0, 1000, "gem",
         "HP +15\nDEF+7"},
        {27, "soul", "Bird Soul", "Soul of Bird.", "3", 0, 0, 1, 2, 1400, "gem", ""},
        {43, "shield", "Nessie Shield", "Shield made using nessie scale root.", "4", 15, 3, 8, 0,
         1500, "gem", "ATK+7\nSPD+4"},
        {98, "ball", "Gaia Ball", "Ball made using gaia scale.", "5", 10, 9, 5, 0, 53000, "gem",
         "HP+40\nDEF+10"},
        {105, "soul", "Leviathan Fin Soul", "Soul of leviathan Dragon.", "5", 0, 7, 5, 2, 3000,
         "gem", "ATK+10\nDEF+10"},
        {122, "soul", "Halloween Hat Soul", "Soul of Halloween.", "4", 10, 1, 5, 0, 2000, "gem",
         "HP+20\nATK+5"},
    };
    // Each expected row finds its counterpart through its own id, so rows can be added above in
    // any order.
    for (const Item& row : expected) EXPECT_EQ(items[row.id], row) << "id " << row.id;
}

TEST(ItemCatalogue, EveryCallBuildsItsOwnRows) {
    auto first = itemCatalogue();
    const auto second = itemCatalogue();
    EXPECT_EQ(first, second);
    // Both vectors are alive here, so different addresses prove separate storage; equal contents
    // alone would not.
    EXPECT_NE(&first[0], &second[0]);

    // Edits and shortens the first copy, then asks again: a third call must still give all rows
    // with their first names.
    first[0].name = "changed";
    first.pop_back();
    const auto third = itemCatalogue();
    EXPECT_EQ(third.size(), 123u);
    EXPECT_EQ(third[0].name, "Wooden Shield");
}

}  // namespace
