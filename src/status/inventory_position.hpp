#pragma once
#include <cstdint>

#include "data/save_list.hpp"
#include "data/save_records.hpp"

// The entry at an inventory position the status screen recorded; throws std::out_of_range for a
// position outside the list, negative ones included, so a stale position ends the handler.
ItemOwn& inventoryEntry(SaveList<ItemOwn>& inventory, std::int32_t position);
