/*
 * Turns the numbers of a chest drop into results from constant tables, with no randomness of its
 * own: the rolls and draws come in as arguments. One roll gives a chest kind, the kind gives
 * percent bounds, a roll against those bounds gives a tier, and the tier gives a pair of item ids,
 * either the location's or the shared one. Nothing is stored between calls.
 */
#include "battle/chest_drop_table.hpp"

#include <stdexcept>

namespace {

struct LocationPairs {
    std::string_view location;
    ChestItemPair tier2;
    ChestItemPair tier3;
    ChestItemPair tier4;
    bool tier4FromLocation;
};

// Each row's pairs are the shield and ball of the location's three sets, in order of grade.
constexpr LocationPairs kLocationPairs[] = {
    {"grassland", {18, 20}, {23, 24}, {19, 21}, true},
    {"forest", {31, 28}, {32, 29}, {33, 30}, true},
    {"river", {41, 38}, {42, 39}, {43, 40}, true},
    {"desert", {55, 58}, {59, 56}, {60, 57}, false},
    {"snow", {68, 71}, {72, 69}, {73, 70}, false},
    {"graveyard", {85, 88}, {89, 86}, {90, 87}, false},
    {"cave", {106, 109}, {107, 110}, {111, 108}, false},
};

// Wooden, Iron, Spike and Saphire: tiers 1 to 4.
constexpr ChestItemPair kGenericPairs[] = {{0, 4}, {1, 5}, {2, 6}, {3, 7}};

struct SetPiece {
    std::string_view location;
    int item;
};

constexpr SetPiece kSetPieces[] = {{"blaze", 34}, {"bolt", 37}, {"gaia", 100}, {"leviathan", 99}};

const LocationPairs* pairsOf(std::string_view location) {
    for (const LocationPairs& row : kLocationPairs) {
        if (row.location == location) return &row;
    }
    return nullptr;
}

}  // namespace

ChestTierBounds chestTierBounds(std::string_view brickID) {
    // Gold's tier-2 bound is 100, so no roll of 1 to 100 falls through to tier 1.
    if (brickID == "chestGold") return {5, 30, 70, 100};
    if (brickID == "chestSilver") return {2, 5, 40, 70};
    if (brickID == "chestNormal") return {0, 0, 10, 50};
    return {};
}

// The bounds are running totals, so the highest tier must be tested first: with silver's 5, 40 and
// 70, a roll of 5 gives tier 4, 6 gives 3, 41 gives 2 and 71 gives 1.
int chestTierOf(const ChestTierBounds& bounds, int roll) {
    if (roll <= bounds.tier4) return 4;
    if (roll <= bounds.tier3) return 3;
    if (roll <= bounds.tier2) return 2;
    return 1;
}

std::optional<ChestItemPair> locationChestPair(std::string_view location, int tier) {
    const LocationPairs* row = pairsOf(location);
    if (!row) return std::nullopt;
    // Tier 1 gives none even for a known location, as its items exist only in the generic pairs.
    switch (tier) {
        case 2:
            return row->tier2;
        case 3:
            return row->tier3;
        case 4:
            return row->tier4;
        default:
            return std::nullopt;
    }
}

ChestItemPair genericChestPair(int tier) {
    if (tier < 1 || tier > 4) {
        throw std::out_of_range("no generic chest items of tier " + std::to_string(tier));
    }
    return kGenericPairs[tier - 1];
}

bool tier4AlwaysFromLocation(std::string_view location) {
    const LocationPairs* row = pairsOf(location);
    return row && row->tier4FromLocation;
}

std::optional<int> dungeonSetPiece(std::string_view location) {
    for (const SetPiece& piece : kSetPieces) {
        if (piece.location == location) return piece.item;
    }
    return std::nullopt;
}

std::string chestKindForRoll(int stage, int roll) {
    // Stage 20 gives the better chests more often; the chance of any chest stays 15 in 100.
    const int goldUpTo = stage == 20 ? 5 : 2;
    const int silverUpTo = stage == 20 ? 12 : 8;
    constexpr int kAnyUpTo = 15;
    // At stage 20 rolls 1 to 5 give gold, 6 to 12 silver and 13 to 15 normal; at other stages the
    // ranges are 1 to 2, 3 to 8 and 9 to 15.
    if (roll <= goldUpTo) return "chestGold";
    if (roll <= silverUpTo) return "chestSilver";
    if (roll <= kAnyUpTo) return "chestNormal";
    return "";
}
