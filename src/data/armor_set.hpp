#pragma once
#include <array>
#include <optional>
#include <string>

// What a complete armor set adds to the character's stats while it is worn.
struct StatBonus {
    int hp = 0;
    int atk = 0;
    int def = 0;
    int spd = 0;

    bool operator==(const StatBonus&) const = default;
};

// The four catalogue ids that form a set; the two souls count in either order.
struct ArmorSetPieces {
    int shield = 0;
    int ball = 0;
    std::array<int, 2> souls{};
};

// One row of the armor-set table: a set of a shield, a ball and two souls with its armor picture,
// the battle character's animation index and the set bonus. The row "base" stands for no set.
struct ArmorSet {
    std::string key;         // armor picture key, as ItemMasterData::getSetArmorSprite takes it
    int animationIndex = 1;  // the battle character animator's "armorSet" value, 1 to 28
    std::string statusName;  // name on the status screen; empty for "base"
    std::string title;  // title in the shop's set descriptions; empty for "base" and "halloween"
    std::optional<ArmorSetPieces> pieces;  // none for "base"
    StatBonus bonus;
};
