#pragma once
#include <optional>
#include <string>
#include <string_view>

// The battle chests' drop table: the tier a chest's roll gives, and the shield or ball of that
// tier for the battle's location.

// Percent bounds of one chest kind, each compared with a roll of 1 to 100 (at most wins).
struct ChestTierBounds {
    int setPiece = 0;  // the dungeon's set piece, on a second roll (dungeons only)
    int tier4 = 0;
    int tier3 = 0;
    int tier2 = 0;
};

// "chestGold", "chestSilver", "chestNormal"; any other text has every bound 0.
ChestTierBounds chestTierBounds(std::string_view brickID);
// The tier of a roll of 1 to 100: 4, 3, 2 or 1.
int chestTierOf(const ChestTierBounds& bounds, int roll);

// Two catalogue ids, the first taken on a draw of 1, the second on a draw of 2.
struct ChestItemPair {
    int first = 0;
    int second = 0;
    int pick(int draw) const { return draw == 1 ? first : second; }
};

// The shield and ball of the location's set of a tier from 2 to 4; none outside the seven
// world locations.
std::optional<ChestItemPair> locationChestPair(std::string_view location, int tier);
// The pair every location shares, tiers 1 to 4.
ChestItemPair genericChestPair(int tier);
// Whether the tier-4 drop of a world location always comes from the location's own set.
bool tier4AlwaysFromLocation(std::string_view location);
// The set piece of one of the four dungeons, the chests' tier 5.
std::optional<int> dungeonSetPiece(std::string_view location);

// The chest that a third level's roll of 1 to 100 places at a stage: "chestGold",
// "chestSilver", "chestNormal", or empty for none.
std::string chestKindForRoll(int stage, int roll);
