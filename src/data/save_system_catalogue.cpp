/*
 * Serves the item catalogue by passing on what itemCatalogue returns.
 */
#include "data/item_catalogue.hpp"
#include "data/save_system.hpp"

std::vector<Item> SaveSystem::getListItem() {
    return itemCatalogue();
}
