#pragma once
#include <optional>
#include <vector>

#include "data/armor_set.hpp"

// The 28 rows of the armor-set table in search order (also animation-index order): "base" first,
// then the 27 sets from "slime" to "halloween".
const std::vector<ArmorSet>& armorSetTable();

// The "base" row: armor picture "base", animation index 1, no bonus. Callers use it when
// findArmorSet finds no set.
const ArmorSet& baseArmorSet();

// The set formed by the four equipped pieces (catalogue ids; none for an empty slot), or nullptr
// when they form none. The souls match in either order; an empty slot, or the same soul in both
// slots, never matches.
const ArmorSet* findArmorSet(std::optional<int> shield, std::optional<int> ball,
                             std::optional<int> soul1, std::optional<int> soul2);
