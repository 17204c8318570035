#pragma once
#include <vector>

#include "data/item.hpp"

// Number of catalogue rows; valid catalogue ids are 0 to kItemCatalogueSize - 1.
inline constexpr int kItemCatalogueSize = 123;

// The whole item catalogue in id order, built afresh on every call so that no caller can change
// what a later call returns.
std::vector<Item> itemCatalogue();
