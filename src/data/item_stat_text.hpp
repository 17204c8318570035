#pragma once
#include <string>

#include "data/item.hpp"

// The stat lines of an item card: "HP+", "ATK+" and "DEF+" lines each ending in a line break,
// then "SPD+" without one, each only for a stat above 0; empty for an item with none.
std::string itemStatText(const Item& item);
