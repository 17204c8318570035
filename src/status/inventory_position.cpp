/*
 * Looks up the inventory entry at a recorded position.
 */
#include "status/inventory_position.hpp"

#include <stdexcept>
#include <string>

ItemOwn& inventoryEntry(SaveList<ItemOwn>& inventory, std::int32_t position) {
    // Checked before the cast, which would turn -1 into a huge index.
    if (position < 0) {
        throw std::out_of_range("inventory position " + std::to_string(position) +
                                " outside a list of " + std::to_string(inventory.size()));
    }
    return inventory[static_cast<std::size_t>(position)];
}
