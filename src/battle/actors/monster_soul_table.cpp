/*
 * Looks up a monster id in two fixed tables: one gives the item id of its soul, the other the
 * position of its rare-kill counter. Both searches are linear and match the exact, case-sensitive
 * id, and both report an unlisted id as kNone, which a caller must test before using the result as
 * an index. The weekly check builds on the counter table and adds the two metal slimes, which have
 * no counter of their own.
 */
#include "battle/actors/monster_soul_table.hpp"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace monster_souls {

namespace {

// Several parts of one monster can share a soul. The list only refers to its array, which lives as
// long as kSouls because the rows are initialised in place.
struct SoulRow {
    std::initializer_list<std::string_view> ids;
    int soul;
};

const SoulRow kSouls[] = {
    {{"slime"}, 8},
    {{"wolf"}, 9},
    {{"bat"}, 10},
    {{"golemArm"}, 11},
    {{"golemBody"}, 12},
    {{"mushroom"}, 13},
    {{"snake"}, 14},
    {{"raflesiaRoot"}, 15},
    {{"raflesiaBody", "raflesiaFlower"}, 16},
    {{"slimeBig"}, 17},
    {{"batBig"}, 22},
    {{"mushroomBig"}, 25},
    {{"snakeBig"}, 26},
    {{"bird"}, 27},
    {{"fish"}, 44},
    {{"crab"}, 45},
    {{"fishBig"}, 46},
    {{"crabBig"}, 47},
    {{"frog"}, 48},
    {{"nessieBody", "nessieTail"}, 49},
    {{"nessieHand"}, 50},
    {{"blazeHead", "blazeClaw", "blazeBody"}, 51},
    {{"blazeWing"}, 52},
    {{"boltHead", "boltBody", "boltClaw"}, 53},
    {{"boltWing"}, 54},
    {{"worm"}, 61},
    {{"scorpio"}, 62},
    {{"wormBig"}, 63},
    {{"scorpioBig"}, 64},
    {{"spider"}, 65},
    {{"basiliskHead", "basiliskTail"}, 66},
    {{"basiliskSickle"}, 67},
    {{"seal"}, 74},
    {{"polar"}, 75},
    {{"walrus"}, 76},
    {{"polarBig"}, 77},
    {{"penguin"}, 78},
    {{"yetiHead", "yetiBody"}, 79},
    {{"yetiHand"}, 80},
    {{"ghost"}, 91},
    {{"skull"}, 92},
    {{"ghostBig"}, 93},
    {{"skullBig"}, 94},
    {{"owl"}, 95},
    {{"terrorHead", "terrorBody"}, 96},
    {{"terrorHand"}, 97},
    {{"gaiaHead", "gaiaBody", "gaiaClaw"}, 102},
    {{"gaiaWing"}, 103},
    {{"leviHead", "leviBody", "leviClaw"}, 104},
    {{"leviWing"}, 105},
    {{"mole"}, 112},
    {{"mandrake"}, 113},
    {{"moleBig"}, 114},
    {{"mandrakeBig"}, 115},
    {{"hedgehog"}, 116},
    {{"cyclopBody"}, 117},
    {{"cyclopLeg"}, 118},
    {{"halloweenpumpkin"}, 122},
};

// In the order of the counters' elements.
constexpr std::string_view kRareCounters[] = {
    "slimeBig",   "batBig", "mushroomBig", "snakeBig", "fishBig",  "crabBig", "wormBig",
    "scorpioBig", "walrus", "polarBig",    "ghostBig", "skullBig", "moleBig", "mandrakeBig"};

}  // namespace

// The first row that names the id wins: "raflesiaFlower" gives 16, while "slimeBigMetal" stands in
// no row and gives kNone.
int soulItemOf(const std::string& monsterID) {
    for (const SoulRow& row : kSouls) {
        if (std::find(row.ids.begin(), row.ids.end(), monsterID) != row.ids.end()) return row.soul;
    }
    return kNone;
}

int rareKillCounterOf(const std::string& monsterID) {
    // The position itself is the result: "slimeBig" gives 0 and "walrus" 8. countRareKill indexes
    // the saved counters with it, so inserting a kind anywhere but at the end would shift later
    // kinds onto each other's saved counts.
    const auto* found = std::find(std::begin(kRareCounters), std::end(kRareCounters), monsterID);
    if (found == std::end(kRareCounters)) return kNone;
    return static_cast<int>(found - std::begin(kRareCounters));
}

bool countsAsWeeklyRare(const std::string& monsterID, const std::string& location) {
    if (rareKillCounterOf(monsterID) != kNone || monsterID == "slimeBigMetal") return true;
    return monsterID == "slimeMetal" && (location == "blaze" || location == "bolt" ||
                                         location == "gaia" || location == "leviathan");
}

}  // namespace monster_souls
