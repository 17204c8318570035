#pragma once
#include <string>

// Which soul a monster kind can drop, and which rare-kill counter its death raises.
namespace monster_souls {

inline constexpr int kNone = -1;

// The catalogue id of the kind's soul, or kNone for a kind without one.
int soulItemOf(const std::string& monsterID);

// The element of the quest record's rare-kill counters for a rare monster, or kNone.
int rareKillCounterOf(const std::string& monsterID);

// Whether the kill raises the weekly rare counter in a battle at `location`: the rare monsters
// and the big metal slime anywhere, the small metal slime only in the four element dungeons.
bool countsAsWeeklyRare(const std::string& monsterID, const std::string& location);

}  // namespace monster_souls
