/*
 * Holds the armor sets as one constant table and finds the set that four equipped pieces form.
 * baseArmorSet and findArmorSet both read the table through armorSetTable and hand out a reference
 * or pointer into it instead of a copy. The table is built on the first call and lives until the
 * program ends, so these stay valid.
 */
#include "data/armor_set_table.hpp"

// A row reads key, animation index, status name, title, the pieces as shield, ball and two souls,
// then the bonus as hp, atk, def and spd. Golem, for example, needs shield 19, ball 21 and souls
// 11 and 12, and gives 15 hp and 7 def.
const std::vector<ArmorSet>& armorSetTable() {
    // clang-format off
    static const std::vector<ArmorSet> table{
        {"base", 1, "", "", std::nullopt, {0, 0, 0, 0}},
        {"slime", 2, "Slime Set Armor", "Slime Armor", ArmorSetPieces{18, 20, {8, 17}}, {15, 0, 0, 0}},
        {"bat", 3, "Bat Set Armor", "Bat Armor", ArmorSetPieces{23, 24, {10, 22}}, {0, 7, 0, 0}},
        {"golem", 4, "Golem Set Armor", "Golem Armor", ArmorSetPieces{19, 21, {11, 12}}, {15, 0, 7, 0}},
        {"mushroom", 5, "Mushroom Set Armor", "Mushroom Armor", ArmorSetPieces{31, 28, {13, 25}}, {10, 0, 2, 0}},
        {"snake", 6, "Snake Set Armor", "Snake Armor", ArmorSetPieces{32, 29, {14, 26}}, {0, 7, 0, 0}},
        {"rafflesia", 7, "Rafflesia Set Armor", "Rafflesia Armor", ArmorSetPieces{33, 30, {15, 16}}, {0, 10, 0, 0}},
        {"fish", 8, "Fish Set Armor", "Fish Armor", ArmorSetPieces{41, 38, {44, 46}}, {10, 0, 0, 2}},
        {"crab", 9, "Crab Set Armor", "Crab Armor", ArmorSetPieces{42, 39, {45, 47}}, {0, 0, 7, 0}},
        {"nessie", 10, "Nessie Set Armor", "Nessie Armor", ArmorSetPieces{43, 40, {49, 50}}, {0, 7, 0, 4}},
        {"blaze", 11, "Blaze Set Armor", "Blaze Armor", ArmorSetPieces{34, 36, {51, 52}}, {0, 20, 0, 0}},
        {"bolt", 12, "Bolt Set Armor", "Bolt Armor", ArmorSetPieces{35, 37, {53, 54}}, {0, 10, 0, 8}},
        {"worm", 13, "Worm Set Armor", "Worm Armor", ArmorSetPieces{58, 55, {61, 63}}, {5, 2, 0, 0}},
        {"scorpio", 14, "Scorpio Set Armor", "Scorpion Armor", ArmorSetPieces{59, 56, {62, 64}}, {0, 5, 2, 0}},
        {"basilisk", 15, "Basilisk Set Armor", "Basilisk Armor", ArmorSetPieces{60, 57, {66, 67}}, {0, 7, 4, 0}},
        {"seal", 16, "Seal Set Armor", "Seal Armor", ArmorSetPieces{71, 68, {74, 76}}, {10, 0, 2, 0}},
        {"polar", 17, "Polar Set Armor", "Polar Armor", ArmorSetPieces{72, 69, {75, 77}}, {10, 4, 0, 0}},
        {"yeti", 18, "Yeti Set Armor", "Yeti Armor", ArmorSetPieces{73, 70, {79, 80}}, {15, 7, 0, 0}},
        {"bun", 19, "Ancient Set Armor", "Ancient Armor", ArmorSetPieces{81, 82, {83, 84}}, {0, 15, 15, 0}},
        {"ghost", 20, "Ghost Set Armor", "Ghost Armor", ArmorSetPieces{88, 85, {91, 93}}, {0, 3, 2, 0}},
        {"skull", 21, "Skull Set Armor", "Skull Armor", ArmorSetPieces{89, 86, {92, 94}}, {0, 4, 4, 0}},
        {"terror", 22, "Terror Set Armor", "Terror Armor", ArmorSetPieces{90, 87, {96, 97}}, {0, 7, 7, 0}},
        {"gaia", 23, "Gaia Set Armor", "Gaia Armor", ArmorSetPieces{100, 98, {102, 103}}, {40, 0, 10, 0}},
        {"levi", 24, "Leviathan Set Armor", "Leviathan Armor", ArmorSetPieces{101, 99, {104, 105}}, {0, 10, 10, 0}},
        {"mole", 25, "Mole Set Armor", "Mole Armor", ArmorSetPieces{109, 106, {112, 114}}, {0, 3, 0, 3}},
        {"mandrake", 26, "Mandrake Set Armor", "Mandrake Armor", ArmorSetPieces{110, 107, {113, 115}}, {0, 5, 3, 0}},
        {"cyclop", 27, "Cyclop Set Armor", "Cyclop Armor", ArmorSetPieces{111, 108, {117, 118}}, {0, 5, 8, 0}},
        {"halloween", 28, "Halloween Set Armor", "", ArmorSetPieces{120, 119, {121, 122}}, {20, 5, 0, 0}},
    };
    // clang-format on
    return table;
}

// Relies on "base" being the first row; a row put before it would become the fallback.
const ArmorSet& baseArmorSet() {
    return armorSetTable().front();
}

const ArmorSet* findArmorSet(std::optional<int> shield, std::optional<int> ball,
                             std::optional<int> soul1, std::optional<int> soul2) {
    if (!shield || !ball || !soul1 || !soul2) return nullptr;
    for (const ArmorSet& set : armorSetTable()) {
        // The base row has no pieces, and reading its empty optional below would be undefined
        // behaviour.
        if (!set.pieces) continue;
        const ArmorSetPieces& p = *set.pieces;
        // Slime's souls are 8 and 17, so 17 and 8 match through the second line, while 8 and 8
        // fail both because the two ids in a row differ.
        const bool soulsMatch = (*soul1 == p.souls[0] && *soul2 == p.souls[1]) ||
                                (*soul1 == p.souls[1] && *soul2 == p.souls[0]);
        if (*shield == p.shield && *ball == p.ball && soulsMatch) return &set;
    }
    // A mixed outfit ends here. No shield id occurs in two rows, so at most one row can match and
    // the row order does not decide the result.
    return nullptr;
}
