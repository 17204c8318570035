#pragma once
#include <array>
#include <string>
#include <vector>

#include "data/armor_set.hpp"
#include "data/item.hpp"

// The armor sets the shop and the info screen describe, in the order their lists show them:
// grouped by the grade of the shield, the best first. Each row names its set by its key in
// armorSetTable(), which holds the title and the pieces, and says where each piece is found.
struct SetDescriptionRow {
    const char* suffix;                // the panel's name: "Bun", "Blaze", ... "Mole"
    const char* setKey;                // the set's key in armorSetTable()
    std::array<const char*, 4> where;  // text keys: shield, ball, first soul, second soul
};

inline constexpr std::size_t kDescribedSetCount = 26;

const std::array<SetDescriptionRow, kDescribedSetCount>& setDescriptionTable();

// The row's set in armorSetTable(), with its title and pieces.
const ArmorSet& describedArmorSet(const SetDescriptionRow& row);

// One piece as a set panel shows it: its catalogue id, its name, and its stat line with where it
// is found on a second line.
struct SetPieceDescription {
    int id = 0;
    std::string name;
    std::string text;
    bool operator==(const SetPieceDescription&) const = default;
};

// One set panel's texts. The pieces are the shield, the ball and the two souls, in this order.
struct SetDescription {
    std::string suffix;
    std::string setKey;
    std::string title;
    std::string bonus;  // "Set Bonus:" and, on a second line, the shield's set effect
    std::array<SetPieceDescription, 4> pieces;
};

// An item's stats in one line: "HP+", "ATK+", "DEF+" and "SPD+" with their values, each only for
// a stat above 0, joined by ", "; empty for an item with none.
std::string itemEffectLine(const Item& item);

// Every described set, in table order, built from the catalogue and the text table.
std::vector<SetDescription> describeArmorSets();
