/*
 * Checks the table of armour sets against the item catalogue, and the lookup that turns four
 * equipped items into a set. The table tests cover order, names, piece types, bonuses and
 * ownership; the lookup tests cover matches and near misses. The first row has no pieces, so the
 * tests that read pieces go through a filtered list of the other rows.
 */
#include "data/armor_set_table.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/item_catalogue.hpp"

namespace {

// Returns pointers into the table itself, not copies, so a lookup result can be compared with them
// by address.
std::vector<const ArmorSet*> setsWithPieces() {
    std::vector<const ArmorSet*> sets;
    for (const ArmorSet& set : armorSetTable())
        if (set.pieces) sets.push_back(&set);
    return sets;
}

// Only for sets that have pieces, since the optional is read without a check.
std::vector<int> members(const ArmorSet& set) {
    const ArmorSetPieces& p = *set.pieces;
    return {p.shield, p.ball, p.souls[0], p.souls[1]};
}

// The bonus as the catalogue's effect texts spell it: one "STAT+value" line per raised stat.
std::string effectText(const StatBonus& bonus) {
    std::string text;
    const std::pair<const char*, int> stats[] = {
        {"HP", bonus.hp}, {"ATK", bonus.atk}, {"DEF", bonus.def}, {"SPD", bonus.spd}};
    for (const auto& [name, value] : stats) {
        // Stats that are not raised leave no line, so a bonus of 20 HP and 5 ATK gives two lines
        // and an empty bonus gives an empty text.
        if (value == 0) continue;
        if (!text.empty()) text += '\n';
        text += std::string(name) + "+" + std::to_string(value);
    }
    return text;
}

// Searches again after every removal, so several blanks in a row go too: "HP  +15" becomes "HP
// +15" and then "HP+15".
std::string withoutBlankBeforePlus(std::string text) {
    for (auto at = text.find(" +"); at != std::string::npos; at = text.find(" +"))
        text.erase(at, 1);
    return text;
}

TEST(ArmorSetTable, ListsBaseThenTheTwentySevenSetsInAnimationOrder) {
    const auto& table = armorSetTable();
    ASSERT_EQ(table.size(), 28u);
    // The animation index is the row's position plus one. Reordering rows breaks this, and with it
    // the access by animationIndex - 1 further down.
    for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].animationIndex, int(i) + 1);

    const ArmorSet& base = baseArmorSet();
    // Compares addresses: the base set must be the table's own first row and not an equal copy.
    EXPECT_EQ(&base, &table.front());
    EXPECT_EQ(base.key, "base");
    EXPECT_FALSE(base.pieces);
    EXPECT_EQ(base.statusName, "");
    EXPECT_EQ(effectText(base.bonus), "");
    EXPECT_EQ(setsWithPieces().size(), 27u);
}

TEST(ArmorSetTable, KeepsTheNamesOfTheStatusScreenAndTheShop) {
    struct Case {
        std::string key;
        int animationIndex;
        std::string statusName;
        std::string title;
    };
    // Key, status name and shop title may differ within one row, as "scorpio" and "bun" show, so
    // none can be derived from another.
    const Case cases[] = {
        {"slime", 2, "Slime Set Armor", "Slime Armor"},
        {"scorpio", 14, "Scorpio Set Armor", "Scorpion Armor"},
        {"bun", 19, "Ancient Set Armor", "Ancient Armor"},
        {"levi", 24, "Leviathan Set Armor", "Leviathan Armor"},
        {"cyclop", 27, "Cyclop Set Armor", "Cyclop Armor"},
        {"halloween", 28, "Halloween Set Armor", ""},
    };
    const auto& table = armorSetTable();
    for (const Case& c : cases) {
        const ArmorSet& set = table.at(c.animationIndex - 1);
        EXPECT_EQ(set.key, c.key);
        EXPECT_EQ(set.statusName, c.statusName) << c.key;
        EXPECT_EQ(set.title, c.title) << c.key;
    }
    // Comparing the two conditions checks both directions: halloween has no title, and no other
    // set lacks one.
    for (const ArmorSet* set : setsWithPieces())
        EXPECT_EQ(set->title.empty(), set->key == "halloween") << set->key;
}

TEST(ArmorSetTable, EachSetIsAShieldABallAndTwoDifferentSouls) {
    const auto items = itemCatalogue();
    for (const ArmorSet* set : setsWithPieces()) {
        const ArmorSetPieces& p = *set->pieces;
        EXPECT_EQ(items.at(p.shield).type, "shield") << set->key;
        EXPECT_EQ(items.at(p.ball).type, "ball") << set->key;
        EXPECT_EQ(items.at(p.souls[0]).type, "soul") << set->key;
        EXPECT_EQ(items.at(p.souls[1]).type, "soul") << set->key;
        EXPECT_NE(p.souls[0], p.souls[1]) << set->key;
    }
}

TEST(ArmorSetTable, BonusesMatchTheEffectTextOfEveryPiece) {
    const auto items = itemCatalogue();
    for (const ArmorSet* set : setsWithPieces()) {
        const std::string expected = effectText(set->bonus);
        // Without this, a set with no bonus would match pieces with an empty effect text.
        EXPECT_FALSE(expected.empty()) << set->key;
        // Every piece carries the text of the whole set's bonus, not a share of it, so all four
        // are compared with the same string.
        for (int id : members(*set))
            EXPECT_EQ(withoutBlankBeforePlus(items.at(id).effect), expected)
                << set->key << " piece " << id;
    }
}

TEST(ArmorSetTable, NoCatalogueItemBelongsToTwoSets) {
    std::map<int, std::string> owner;
    for (const ArmorSet* set : setsWithPieces()) {
        for (int id : members(*set)) {
            // When the id is already present, emplace keeps the first owner, which lets the
            // message name both sets.
            const auto [at, fresh] = owner.emplace(id, set->key);
            EXPECT_TRUE(fresh) << "item " << id << " is in " << at->second << " and " << set->key;
        }
    }
    // 27 sets of four pieces with no overlap give 108 ids.
    EXPECT_EQ(owner.size(), 108u);

    std::set<int> outside;
    for (int id = 0; id < kItemCatalogueSize; ++id)
        if (!owner.count(id)) outside.insert(id);
    // Together with the 108 owned ids these 15 make up the 123 ids from 0 to 122. A new item or
    // set changes this list.
    EXPECT_EQ(outside, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 27, 48, 65, 78, 95, 116}));
}

TEST(FindArmorSet, FindsEverySetWithTheSoulsInEitherOrder) {
    for (const ArmorSet* set : setsWithPieces()) {
        const ArmorSetPieces& p = *set->pieces;
        EXPECT_EQ(findArmorSet(p.shield, p.ball, p.souls[0], p.souls[1]), set) << set->key;
        // The two soul slots are interchangeable, so the swapped order must lead to the same row.
        EXPECT_EQ(findArmorSet(p.shield, p.ball, p.souls[1], p.souls[0]), set) << set->key;
    }
}

TEST(FindArmorSet, GivesTheRowsOwnBonusAndAnimation) {
    // Written with plain ids instead of the table's pieces, so a wrong id in a row shows up here.
    const ArmorSet* slime = findArmorSet(18, 20, 17, 8);
    // Ends the test when nothing is found, because the pointer is followed next.
    ASSERT_NE(slime, nullptr);
    EXPECT_EQ(slime->key, "slime");
    EXPECT_EQ(slime->bonus.hp, 15);

    const ArmorSet* gaia = findArmorSet(100, 98, 102, 103);
    ASSERT_NE(gaia, nullptr);
    EXPECT_EQ(gaia->key, "gaia");
    EXPECT_EQ(gaia->bonus.hp, 40);
    EXPECT_EQ(gaia->bonus.def, 10);

    const ArmorSet* halloween = findArmorSet(120, 119, 121, 122);
    ASSERT_NE(halloween, nullptr);
    EXPECT_EQ(halloween->key, "halloween");
    EXPECT_EQ(halloween->animationIndex, 28);
    EXPECT_EQ(effectText(halloween->bonus), "HP+20\nATK+5");
}

TEST(FindArmorSet, FindsNothingForIncompleteOrMixedEquipment) {
    struct Case {
        const char* what;
        std::optional<int> shield, ball, soul1, soul2;
    };
    // Most cases start from the slime set, 18, 20, 8 and 17, and spoil one part of it. Two copies
    // of soul 8 must fail although each is a member, and an empty slot matches no piece. The
    // result is a null pointer, not the base set.
    const Case cases[] = {
        {"two copies of one soul", 18, 20, 8, 8},
        {"empty second soul slot", 18, 20, 8, std::nullopt},
        {"empty first soul slot", 18, 20, std::nullopt, 17},
        {"both soul slots empty", 18, 20, std::nullopt, std::nullopt},
        {"empty shield slot", std::nullopt, 20, 8, 17},
        {"empty ball slot", 18, std::nullopt, 8, 17},
        {"starting equipment", 0, 4, std::nullopt, std::nullopt},
        {"a soul of another set", 18, 20, 8, 10},
        {"a ball of another set", 18, 24, 8, 17},
        {"a shield of another set", 23, 20, 8, 17},
        {"a soul of no set", 18, 20, 8, 27},
        {"shield and ball swapped", 20, 18, 8, 17},
        {"ids outside the catalogue", -1, 123, 8, 17},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findArmorSet(c.shield, c.ball, c.soul1, c.soul2), nullptr) << c.what;
}

}  // namespace
