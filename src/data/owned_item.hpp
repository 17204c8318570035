#pragma once
#include <cstdint>

#include "data/item.hpp"
#include "data/save_records.hpp"

// An owned copy of a catalogue row at the given inventory position, at +0.
ItemOwn ownedCopyOf(const Item& row, std::int32_t id, bool isEquip);
