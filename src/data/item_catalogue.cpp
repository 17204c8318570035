/*
 * Holds the item table as compile-time data and copies it into a vector of Item on request. The
 * rows use string views because they can be constants, while Item owns its strings; the conversion
 * happens in the one function at the end. Rows are filled by position, so the order of the columns
 * matters as much as their values. Other code picks rows by index, as the first-run records do for
 * the wooden gear, which makes the order of the rows part of the contract.
 */
#include "data/item_catalogue.hpp"

#include <array>
#include <string_view>

namespace {

// A catalogue row as constant data; itemCatalogue turns each into a fresh Item.
struct CatalogueRow {
    // Written by hand and kept equal to the row's index; nothing in this code checks it. The
    // listed rows run from 0 to 122, so a new item goes at the end with the next number, and
    // kItemCatalogueSize must grow with it. Too many rows for that size fail to compile, but too
    // few leave blank rows at the end with id 0 and empty text. Inserting a row in the middle
    // would shift the later ones and break lookups by index.
    int id;
    // Types are not kept in one block each: shields take ids 0 to 3, balls 4 to 7 and souls 8 to
    // 17, but 18 and 19 are shields again. Code that wants one type has to compare this text and
    // cannot rely on a range of ids.
    std::string_view type;
    // One name can contain another: "Slime Soul" in row 8 is also the tail of "Big Slime Soul" in
    // row 17. A search by part of a name would find both, so names need comparing as a whole. The
    // id is the shorter and steadier key.
    std::string_view name;
    // Text for reading only, and not unique: rows 104 and 105 carry the same description although
    // their names and stats differ. It cannot serve to tell items apart.
    std::string_view desc;
    // Kept as text, not as a number, because Item and the grade frame take it in that form.
    // gradeIndex throws for anything but a single digit from 1 to 5, so a new row with another
    // grade would fail once its frame is painted. With one digit each, comparing the texts gives
    // the same order as comparing the numbers. Only the two wooden items have grade "1".
    std::string_view grade;
    // The first of four stat columns, all plain ints side by side, so two swapped numbers still
    // compile. Read a row against this order: 2, 0, 1, 0 in the Wooden Shield is 2 HP, no ATK, 1
    // DEF and no SPD. Every shield has a value above zero here, up to 45 for the Gaia Shield.
    int hpup;
    // Every ball has a value above zero here, from 1 for the Wooden Ball to 12 for the Blaze Ball
    // and the Ancient Ball. Shields and souls may have it too: the Spike Shield adds 3.
    int atkup;
    // Every shield raises this as well as HP, from 1 for the Wooden Shield to 15 for the Gaia
    // Shield. Balls can carry it in smaller amounts, such as 2 on the Saphire Ball.
    int defup;
    // The rarest stat on shields: the Fish Shield, with 1, is the only one that has it. The
    // highest value is 10, on the Ancient Ring Soul. As in the other stat columns, zero means no
    // bonus and no row goes below it.
    int spdup;
    // An amount in the currency named by the next column, so two prices compare only when that
    // column matches. The Iron Shield at 2000 gold and the Spike Shield at 500 gem show that a
    // smaller number need not mean a lower grade.
    int price;
    // Only the wooden and iron gear, rows 0, 1, 4 and 5, is priced in gold; the other rows use
    // gem. The text is copied as it stands, with no check against a list of known currencies.
    std::string_view costType;
    // Separate from the four stat columns: the Slime Soul adds 4 HP through hpup, while its text
    // here says HP+15. A line break parts two stats, as in "HP+15\nDEF+7" for the Golem Core Soul.
    // The text does not identify a set, since the Mushroom Soul and the Seal Soul both read
    // "HP+10\nDEF+2". Code that looks for items without a set must accept both marks: the Wolf
    // Soul has "-" and the Bird Soul has an empty text.
    std::string_view effect;
};

// clang-format off
constexpr std::array<CatalogueRow, kItemCatalogueSize> kRows{{
    {0, "shield", "Wooden Shield", "Basic Shield made by wood.", "1", 2, 0, 1, 0, 1000, "gold", "-"},
    {1, "shield", "Iron Shield", "Basic Shield made by iron.", "2", 5, 0, 2, 0, 2000, "gold", "-"},
    {2, "shield", "Spike Shield", "Shield made by spike.", "3", 10, 3, 5, 0, 500, "gem", "-"},
    {3, "shield", "Saphire Shield", "Shield made Saphire gem.", "4", 20, 0, 10, 0, 1000, "gem", "-"},
    {4, "ball", "Wooden Ball", "Ball made by wood.", "1", 0, 1, 0, 0, 1000, "gold", "-"},
    {5, "ball", "Iron Ball", "Ball made by iron.", "2", 0, 2, 0, 0, 2000, "gold", "-"},
    {6, "ball", "Spike Ball", "Ball made by sharp spike.", "3", 0, 5, 0, 0, 500, "gem", "-"},
    {7, "ball", "Saphire Ball", "Ball made Saphire gem.", "4", 0, 7, 2, 0, 1000, "gem", "-"},
    {8, "soul", "Slime Soul", "Soul of normal slime.", "2", 4, 0, 0, 0, 1000, "gem", "HP+15"},
    {9, "soul", "Wolf Soul", "Soul of normal wolf.", "3", 0, 2, 1, 0, 1400, "gem", "-"},
    {10, "soul", "Bat Soul", "Soul of normal bat.", "3", 2, 2, 0, 0, 1400, "gem", "ATK+7"},
    {11, "soul", "Golem Core Soul", "Soul of golem arms.", "4", 5, 5, 3, 0, 2000, "gem", "HP+15\nDEF+7"},
    {12, "soul", "Golem Armor Soul", "Soul of golem body.", "4", 10, 0, 5, 0, 2000, "gem", "HP+15\nDEF+7"},
    {13, "soul", "Mushroom Soul", "Soul of normal mushroom.", "2", 2, 0, 1, 0, 1000, "gem", "HP+10\nDEF+2"},
    {14, "soul", "Snake Soul", "Soul of normal snake.", "3", 0, 3, 0, 0, 1000, "gem", "ATK+7"},
    {15, "soul", "Rafflesia Root Soul", "Soul of rafflesia root.", "4", 0, 7, 0, 0, 2000, "gem", "ATK+10"},
    {16, "soul", "Rafflesia Armor Soul", "Soul of rafflesia flower.", "4", 10, 3, 0, 0, 2000, "gem", "ATK+10"},
    {17, "soul", "Big Slime Soul", "Soul of rare Big Slime.", "3", 10, 0, 0, 0, 1400, "gem", "HP+15"},
    {18, "shield", "Slime Shield", "Shield made using slime gel.", "2", 8, 0, 4, 0, 1000, "gem", "HP+15"},
    {19, "shield", "Golem Shield", "Shield made using golem armor.", "4", 25, 0, 12, 0, 1500, "gem", "HP+15\nDEF+7"},
    {20, "ball", "Slime Ball", "Ball made using slime gel.", "2", 0, 4, 0, 2, 500, "gem", "HP+15"},
    {21, "ball", "Golem Ball", "Ball made using golem armor.", "4", 0, 8, 5, 0, 1000, "gem", "HP +15\nDEF+7"},
    {22, "soul", "Big Bat Soul", "Soul of rare bat.", "4", 7, 5, 1, 0, 2000, "gem", "ATK+7"},
    {23, "shield", "Bat Shield", "Shield made using bat skin.", "3", 14, 3, 6, 0, 1000, "gem", "ATK+7"},
    {24, "ball", "Bat Ball", "Ball made using bat skin.", "3", 0, 6, 0, 2, 500, "gem", "ATK +7"},
    {25, "soul", "Big Mushroom Soul", "Soul of rare mushroom.", "3", 7, 0, 2, 0, 1400, "gem", "HP+10\nDEF+2"},
    {26, "soul", "Cobra Soul", "Soul of Cobra.", "4", 5, 5, 2, 0, 2000, "gem", "ATK+7"},
    {27, "soul", "Bird Soul", "Soul of Bird.", "3", 0, 0, 1, 2, 1400, "gem", ""},
    {28, "ball", "Mushroom Ball", "Ball made using mushroom.", "2", 0, 4, 1, 0, 500, "gem", "HP+10\nDEF+2"},
    {29, "ball", "Snake Ball", "Ball made using snake skin.", "3", 0, 7, 0, 0, 500, "gem", "ATK+7"},
    {30, "ball", "Rafflesia Ball", "Ball made using Raflesia root.", "4", 0, 9, 2, 0, 1000, "gem", "ATK+10"},
    {31, "shield", "Mushroom Shield", "Shield made using mushroom.", "2", 8, 0, 4, 0, 1000, "gem", "HP+10\nDEF+2"},
    {32, "shield", "Snake Shield", "Shield made using snake skin.", "3", 12, 3, 6, 0, 1000, "gem", "ATK+7"},
    {33, "shield", "Rafflesia Shield", "Shield made using Raflesia root.", "4", 15, 5, 8, 0, 1500, "gem", "ATK+10"},
    {34, "shield", "Blaze Shield", "Shield made using Blaze Dragon Scale.", "5", 30, 8, 10, 0, 3000, "gem", "ATK+20"},
    {35, "shield", "Bolt Shield", "Shield made using Bolt Dragon Scale.", "5", 35, 3, 13, 0, 3000, "gem", "ATK+10\nSPD+8"},
    {36, "ball", "Blaze Ball", "Ball made using Blaze Dragon Scale.", "5", 0, 12, 2, 1, 3000, "gem", "ATK+20"},
    {37, "ball", "Bolt Ball", "Ball made using Bolt Dragon Scale.", "5", 0, 10, 5, 3, 3000, "gem", "ATK+10\nSPD+8"},
    {38, "ball", "Fish Ball", "Ball made using fish scale.", "2", 0, 4, 0, 1, 500, "gem", "HP+10\nSPD+2"},
    {39, "ball", "Crab Ball", "Ball made using crab shell.", "3", 0, 5, 3, 0, 500, "gem", "DEF+7"},
    {40, "ball", "Nessie Ball", "Ball made using nessie scale.", "4", 0, 8, 2, 2, 1000, "gem", "ATK+7\nSPD+4"},
    {41, "shield", "Fish Shield", "Shield made using fish scale.", "2", 8, 0, 3, 1, 1000, "gem", "HP+10\nSPD+2"},
    {42, "shield", "Crab Shield", "Shield made using crab shell.", "3", 15, 1, 8, 0, 1000, "gem", "DEF+7"},
    {43, "shield", "Nessie Shield", "Shield made using nessie scale root.", "4", 15, 3, 8, 0, 1500, "gem", "ATK+7\nSPD+4"},
    {44, "soul", "Fish Soul", "Soul of normal fish.", "2", 2, 0, 0, 1, 1000, "gem", "HP+10\nSPD+2"},
    {45, "soul", "Crab Soul", "Soul of normal crab.", "3", 5, 0, 3, 0, 1000, "gem", "DEF+7"},
    {46, "soul", "Big Fish Soul", "Soul of big fish.", "3", 5, 2, 0, 1, 1400, "gem", "HP+10\nSPD+2"},
    {47, "soul", "Big Crab Soul", "Soul of big crab.", "4", 8, 2, 5, 0, 2000, "gem", "DEF+7"},
    {48, "soul", "Toad Soul", "Soul of toad.", "3", 5, 3, 0, 2, 1400, "gem", ""},
    {49, "soul", "Nessie Soul", "Soul of Nessie.", "4", 0, 2, 5, 2, 2000, "gem", "ATK+7\nSPD+4"},
    {50, "soul", "Nessie Claw Soul", "Soul of Nessie Weapon.", "4", 0, 6, 0, 1, 2000, "gem", "ATK+7\nSPD+4"},
    {51, "soul", "Blaze Dragon Soul", "Soul of Blaze Dragon.", "5", 5, 6, 5, 0, 3000, "gem", "ATK+20"},
    {52, "soul", "Blaze Wing Soul", "Soul of Blaze Claw.", "5", 0, 10, 2, 0, 3000, "gem", "ATK+20"},
    {53, "soul", "Bolt Dragon Soul", "Soul of Bolt Dragon.", "5", 0, 5, 5, 6, 3000, "gem", "ATK+10\nSPD+8"},
    {54, "soul", "Bolt Wing Soul", "Soul of Bolt Wing.", "5", 10, 5, 0, 2, 3000, "gem", "ATK+10\nSPD+8"},
    {55, "ball", "Worm Ball", "Ball made using worm skins.", "2", 0, 4, 1, 0, 500, "gem", "HP+5\nATK+2"},
    {56, "ball", "Scorpion Ball", "Ball made using scorpion shell.", "3", 0, 6, 2, 0, 500, "gem", "ATK+5\nDEF+2"},
    {57, "ball", "Basilisk Ball", "Ball made using basilisk scale.", "4", 0, 8, 3, 0, 1000, "gem", "ATK+7\nDEF+4"},
    {58, "shield", "Worm Shield", "Shield made using worm skins.", "2", 8, 1, 3, 0, 1000, "gem", "HP+5\nATK+2"},
    {59, "shield", "Scorpion Shield", "Shield made using scorpio shell.", "3", 10, 2, 6, 0, 1000, "gem", "ATK+5\nDEF+2"},
    {60, "shield", "Basilisk Shield", "Shield made using basilisk scale.", "4", 15, 4, 7, 0, 1500, "gem", "ATK+7\nDEF+4"},
    {61, "soul", "Worm Soul", "Soul of normal worm.", "2", 2, 1, 0, 0, 1000, "gem", "HP+5\nATK+2"},
    {62, "soul", "Scorpion Soul", "Soul of normal scorpion.", "3", 0, 3, 2, 0, 1000, "gem", "ATK+5\nDEF+2"},
    {63, "soul", "Big Worm Soul", "Soul of big worm.", "3", 5, 2, 1, 0, 1400, "gem", "HP+5\nATK+2"},
    {64, "soul", "Big Scorpion Soul", "Soul of big scorpion.", "4", 5, 5, 2, 0, 2000, "gem", "ATK+5\nDEF+2"},
    {65, "soul", "Spider Soul", "Soul of spider.", "3", 5, 3, 2, 0, 1400, "gem", ""},
    {66, "soul", "Basilisk Soul", "Soul of Basilisk.", "4", 5, 4, 4, 0, 2000, "gem", "ATK+7\nDEF+4"},
    {67, "soul", "Basilisk Sickle Soul", "Soul of Basilisk Sickle.", "4", 0, 6, 2, 0, 2000, "gem", "ATK+7\nDEF+4"},
    {68, "ball", "Seal Ball", "Ball made using seal skins.", "2", 5, 4, 0, 0, 500, "gem", "HP+10\nDEF+2"},
    {69, "ball", "Polar Ball", "Ball made using polar bear fur.", "3", 10, 6, 0, 0, 500, "gem", "HP+10\nATK+4"},
    {70, "ball", "Yeti Ball", "Ball made using yeti fur.", "4", 10, 8, 0, 0, 1000, "gem", "HP+15\nATK+7"},
    {71, "shield", "Seal Shield", "Shield made using seal skins.", "2", 10, 0, 3, 0, 1000, "gem", "HP+10\nDEF+2"},
    {72, "shield", "Polar Shield", "Shield made using polar bear fur.", "3", 10, 3, 5, 0, 1000, "gem", "HP+10\nATK+4"},
    {73, "shield", "Yeti Shield", "Shield made using yeti fur.", "4", 20, 2, 8, 0, 1500, "gem", "HP+15\nATK+7"},
    {74, "soul", "Seal Soul", "Soul of normal seal.", "2", 2, 0, 1, 0, 1000, "gem", "HP+10\nDEF+2"},
    {75, "soul", "Polar Soul", "Soul of normal polar bear.", "3", 2, 2, 2, 0, 1000, "gem", "HP+10\nATK+4"},
    {76, "soul", "Walrus Soul", "Soul of walrus.", "3", 5, 3, 1, 0, 1400, "gem", "HP+10\nDEF+2"},
    {77, "soul", "Big Polar Soul", "Soul of big polar bear.", "4", 8, 5, 1, 0, 2000, "gem", "HP+10\nATK+4"},
    {78, "soul", "Penguin Soul", "Soul of penguin.", "3", 5, 3, 0, 3, 1400, "gem", ""},
    {79, "soul", "Yeti Soul", "Soul of Yeti.", "4", 10, 4, 2, 0, 2000, "gem", "HP+15\nATK+7"},
    {80, "soul", "Yeti Arms Soul", "Soul of Yeti Arms.", "4", 10, 6, 0, 0, 2000, "gem", "HP+15\nATK+7"},
    {81, "shield", "Ancient Shield", "Shield made using Ancient Fur.", "5", 40, 7, 12, 0, 3000, "gem", "ATK+15\nDEF+15"},
    {82, "ball", "Ancient Ball", "Ball made using Ancient Fur.", "5", 10, 12, 4, 0, 3000, "gem", "ATK+15\nDEF+15"},
    {83, "soul", "Ancient Ring Soul", "Soul of Legendary Ancient.", "5", 0, 6, 5, 10, 3000, "gem", "ATK+15\nDEF+15"},
    {84, "soul", "Ancient Horn Soul", "Soul of Legendary Ancient Tail.", "5", 10, 10, 5, 0, 3000, "gem", "ATK+15\nDEF+15"},
    {85, "ball", "Ghost Ball", "Ball made using ghost cloth.", "2", 0, 4, 0, 2, 500, "gem", "ATK+3\nDEF+2"},
    {86, "ball", "Skull Ball", "Ball made using skull bone.", "3", 0, 5, 4, 0, 500, "gem", "ATK+4\nDEF+4"},
    {87, "ball", "Terror Ball", "Ball made using terror bone.", "4", 5, 8, 2, 0, 1000, "gem", "ATK+7\nDEF+7"},
    {88, "shield", "Ghost Shield", "Shield made using ghost cloth.", "2", 5, 0, 3, 0, 1000, "gem", "ATK+3\nDEF+2"},
    {89, "shield", "Skull Shield", "Shield made using skull bone.", "3", 5, 3, 6, 0, 1000, "gem", "ATK+4\nDEF+4"},
    {90, "shield", "Terror Shield", "Shield made using terror bone.", "4", 10, 3, 9, 0, 1500, "gem", "ATK+7\nDEF+7"},
    {91, "soul", "Ghost Soul", "Soul of normal ghost.", "2", 0, 1, 2, 0, 1000, "gem", "ATK+3\nDEF+2"},
    {92, "soul", "Skull Soul", "Soul of normal skull.", "3", 2, 0, 4, 0, 1000, "gem", "ATK+4\nDEF+4"},
    {93, "soul", "Big Ghost Soul", "Soul of rare ghost.", "3", 0, 3, 3, 1, 1400, "gem", "ATK+3\nDEF+2"},
    {94, "soul", "Big Skull Soul", "Soul of rare skull.", "4", 5, 2, 4, 0, 2000, "gem", "ATK+4\nDEF+4"},
    {95, "soul", "Owl Soul", "Soul of owl.", "3", 0, 4, 3, 2, 1400, "gem", ""},
    {96, "soul", "Terror Soul", "Soul of Terror.", "4", 5, 4, 4, 0, 2000, "gem", "ATK+7\nDEF+7"},
    {97, "soul", "Terror Arms Soul", "Soul of Terror Arms.", "4", 0, 6, 2, 4, 2000, "gem", "ATK+7\nDEF+7"},
    {98, "ball", "Gaia Ball", "Ball made using gaia scale.", "5", 10, 9, 5, 0, 53000, "gem", "HP+40\nDEF+10"},
    {99, "ball", "Leviathan Ball", "Ball made using leviathan scale.", "5", 0, 10, 6, 2, 3000, "gem", "ATK+10\nDEF+10"},
    {100, "shield", "Gaia Shield", "Shield made using gaia scale.", "5", 45, 2, 15, 0, 3000, "gem", "HP+40\nDEF+10"},
    {101, "shield", "Leviathan Shield", "Shield made using leviathan scale.", "5", 30, 5, 12, 0, 3000, "gem", "ATK+10\nDEF+10"},
    {102, "soul", "Gaia Soul", "Soul of gaia Dragon.", "5", 10, 4, 6, 0, 3000, "gem", "HP+40\nDEF+10"},
    {103, "soul", "Gaia Wing Soul", "Soul of wing gaia Dragon.", "5", 10, 0, 5, 2, 3000, "gem", "HP+40\nDEF+10"},
    {104, "soul", "Leviathan Soul", "Soul of leviathan Dragon.", "5", 4, 6, 6, 0, 3000, "gem", "ATK+10\nDEF+10"},
    {105, "soul", "Leviathan Fin Soul", "Soul of leviathan Dragon.", "5", 0, 7, 5, 2, 3000, "gem", "ATK+10\nDEF+10"},
    {106, "ball", "Mole Ball", "Ball made using mole fur.", "2", 0, 4, 0, 2, 500, "gem", "ATK+3\nSPD+3"},
    {107, "ball", "Mandrake Ball", "Ball made using mandrake skin.", "3", 0, 6, 4, 0, 500, "gem", "ATK+5\nDEF+3"},
    {108, "ball", "Cyclop Ball", "Ball made using cyclop stone.", "4", 0, 8, 3, 2, 1000, "gem", "ATK+5\nDEF+8"},
    {109, "shield", "Mole Shield", "Shield made using mole fur.", "2", 4, 0, 4, 0, 1000, "gem", "ATK+3\nSPD+3"},
    {110, "shield", "Mandrake Shield", "Shield made using mandrake skin.", "3", 5, 4, 5, 0, 1000, "gem", "ATK+5\nDEF+3"},
    {111, "shield", "Cyclop Shield", "Shield made using cyclop stone.", "4", 20, 2, 10, 0, 1500, "gem", "ATK+5\nDEF+8"},
    {112, "soul", "Mole Soul", "Soul of normal mole.", "2", 0, 2, 2, 0, 1000, "gem", "ATK+3\nSPD+3"},
    {113, "soul", "Mandrake Soul", "Soul of normal mandrake.", "3", 2, 2, 2, 0, 1000, "gem", "ATK+5\nDEF+3"},
    {114, "soul", "Big Mole Soul", "Soul of rare mole.", "3", 0, 3, 2, 2, 1400, "gem", "ATK+3\nSPD+3"},
    {115, "soul", "Big Mandrake Soul", "Soul of rare mandrake.", "4", 2, 3, 5, 0, 2000, "gem", "ATK+5\nDEF+3"},
    {116, "soul", "Hedgehog Soul", "Soul of hedgehog.", "3", 0, 5, 2, 1, 1400, "gem", ""},
    {117, "soul", "Cyclop Soul", "Soul of Cyclop.", "4", 0, 4, 6, 0, 2000, "gem", "ATK+5\nDEF+8"},
    {118, "soul", "Cyclop Stone Soul", "Soul of Cyclop Stone.", "4", 10, 0, 4, 2, 2000, "gem", "ATK+5\nDEF+8"},
    {119, "ball", "Halloween Ball", "Ball from halloween event.", "4", 0, 7, 4, 1, 1000, "gem", "HP+20\nATK+5"},
    {120, "shield", "Halloween Shield", "Shield from halloween event.", "4", 25, 0, 12, 0, 1500, "gem", "HP+20\nATK+5"},
    {121, "soul", "Pumpkin Soul", "Soul of Pumpkin.", "4", 10, 2, 4, 0, 2000, "gem", "HP+20\nATK+5"},
    {122, "soul", "Halloween Hat Soul", "Soul of Halloween.", "4", 10, 1, 5, 0, 2000, "gem", "HP+20\nATK+5"},
}};
// clang-format on

}  // namespace

// Builds a new vector on each call, so a caller owns its result and can change it without touching
// the table or another caller's copy. The price is a full copy with its strings, so code that
// needs several rows should call once and keep the vector, as FirstRunRecords::items does for its
// two. The items come out in table order, which keeps index and id equal.
std::vector<Item> itemCatalogue() {
    std::vector<Item> items;
    // The final size is known, so one allocation is enough and the items are not moved while the
    // vector fills.
    items.reserve(kRows.size());
    for (const CatalogueRow& row : kRows) {
        // Item is filled by position, so these arguments must follow its field order exactly; the
        // ints in a row would swap without an error. The strings are built explicitly because a
        // string_view does not convert to std::string by itself. Each becomes a copy owned by the
        // Item, independent of the constant text it came from.
        items.push_back(Item{row.id, std::string(row.type), std::string(row.name),
                             std::string(row.desc), std::string(row.grade), row.hpup, row.atkup,
                             row.defup, row.spdup, row.price, std::string(row.costType),
                             std::string(row.effect)});
    }
    return items;
}
