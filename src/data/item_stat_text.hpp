#pragma once
#include <string>

#include "data/item.hpp"

// The stat lines of an item card: "HP+", "ATK+" and "DEF+" lines each ending in a line break,
// then "SPD+" without one, each only for a value above 0; empty when none is. The status screen
// passes the values with the enhancement bonus.
std::string itemStatText(int hp, int atk, int def, int spd);
// The lines of a catalogue row's own values.
std::string itemStatText(const Item& item);
