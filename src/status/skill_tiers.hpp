#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "data/pref_keys.hpp"
#include "data/save_records.hpp"

// The four skill trees and their four tiers: what each tier needs, what each level costs, and
// where a skill's level, relearn level and icon live.
namespace skill_tiers {

using Int = std::int32_t;

// The gems a stat-and-skill reset costs.
inline constexpr Int kResetGems = 1000;

struct Tier {
    Int maxLevel;
    // Points allocated to the tree's stat before the tier can be learned or raised.
    Int points;
    // The tier that must be learned before the first learn; 0 for none.
    int tierBefore;
    // The price of levels 1 to maxLevel; the price of level k buys the step from k - 1 to k.
    std::array<Int, 5> prices;
};

inline constexpr std::array<Tier, 4> kTiers{{
    {5, 5, 0, {100, 2500, 10000, 50000, 75000}},
    {5, 15, 1, {10000, 30000, 60000, 90000, 120000}},
    {4, 25, 2, {50000, 100000, 175000, 250000, 0}},
    {3, 50, 3, {100000, 250000, 500000, 0, 0}},
}};

struct Tree {
    // "hp", "atk", "def", "spd": the tab's key, the event's "skillType" and the skill id's start.
    const char* key;
    // HP, ATK, DEF, SPD: used in text keys and preference keys.
    const char* tag;
    std::array<Int SkillData::*, 4> levels;
    std::array<const char*, 4> relearnKeys;
    // The saved stat and what it holds before any point is put in; HP takes 5 per point.
    Int PlayerData::*stat;
    Int base;
    Int perPoint;
};

inline constexpr std::array<Tree, 4> kTrees{{
    {"hp",
     "HP",
     {&SkillData::skillHP1, &SkillData::skillHP2, &SkillData::skillHP3, &SkillData::skillHP4},
     {PrefKeys::learnedHP1, PrefKeys::learnedHP2, PrefKeys::learnedHP3, PrefKeys::learnedHP4},
     &PlayerData::hp,
     20,
     5},
    {"atk",
     "ATK",
     {&SkillData::skillATK1, &SkillData::skillATK2, &SkillData::skillATK3, &SkillData::skillATK4},
     {PrefKeys::learnedATK1, PrefKeys::learnedATK2, PrefKeys::learnedATK3, PrefKeys::learnedATK4},
     &PlayerData::atk,
     1,
     1},
    {"def",
     "DEF",
     {&SkillData::skillDEF1, &SkillData::skillDEF2, &SkillData::skillDEF3, &SkillData::skillDEF4},
     {PrefKeys::learnedDEF1, PrefKeys::learnedDEF2, PrefKeys::learnedDEF3, PrefKeys::learnedDEF4},
     &PlayerData::def,
     1,
     1},
    {"spd",
     "SPD",
     {&SkillData::skillSPD1, &SkillData::skillSPD2, &SkillData::skillSPD3, &SkillData::skillSPD4},
     {PrefKeys::learnedSPD1, PrefKeys::learnedSPD2, PrefKeys::learnedSPD3, PrefKeys::learnedSPD4},
     &PlayerData::spd,
     1,
     1},
}};

// The tree of a key; throws for a key that names none.
const Tree& tree(const std::string& key);
// The tier of a digit "1" to "4" (0 to 3); throws for any other.
int tierIndex(const std::string& digit);

// The points the saved record has put into the tree's stat.
inline Int allocatedPoints(const Tree& t, const PlayerData& player) {
    return (player.*t.stat - t.base) / t.perPoint;
}

}  // namespace skill_tiers
