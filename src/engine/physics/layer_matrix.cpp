/*
 * Stores the relation of every layer pair in a flat square table with one row and one column per
 * name. Names are turned into indices by linear search, and the index is the name's place in the
 * list.
 */
#include "engine/physics/layer_matrix.hpp"

#include <algorithm>
#include <stdexcept>

namespace engine {

LayerMatrix::LayerMatrix(std::vector<std::string> names) : names_(std::move(names)) {
    if (names_.empty()) throw std::invalid_argument("a layer table needs at least one layer");
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (names_[i].empty()) throw std::invalid_argument("a layer needs a name");
        // Searches just the names before this one, so a repeat is caught at its second place.
        if (std::find(names_.begin(), names_.begin() + static_cast<std::ptrdiff_t>(i), names_[i]) !=
            names_.begin() + static_cast<std::ptrdiff_t>(i)) {
            throw std::invalid_argument("layer '" + names_[i] + "' is named twice");
        }
    }
    table_.assign(names_.size() * names_.size(), LayerRelation::Ignore);
}

bool LayerMatrix::contains(std::string_view name) const {
    return std::find(names_.begin(), names_.end(), name) != names_.end();
}

std::size_t LayerMatrix::indexOf(std::string_view name) const {
    auto it = std::find(names_.begin(), names_.end(), name);
    if (it == names_.end()) {
        throw std::invalid_argument("layer '" + std::string(name) + "' is not in the layer table");
    }
    return static_cast<std::size_t>(it - names_.begin());
}

// Both names are resolved before the table is touched, so an unknown one throws with nothing
// changed. With 12 layers, indices 1 and 2 write cells 14 and 25, which keeps the table symmetric.
void LayerMatrix::set(std::string_view a, std::string_view b, LayerRelation relation) {
    std::size_t i = indexOf(a);
    std::size_t j = indexOf(b);
    table_[i * names_.size() + j] = relation;
    table_[j * names_.size() + i] = relation;
}

void LayerMatrix::setAll(std::string_view layer, LayerRelation relation) {
    for (const auto& other : names_) set(layer, other, relation);
}

LayerRelation LayerMatrix::relation(std::string_view a, std::string_view b) const {
    return relation(indexOf(a), indexOf(b));
}

}  // namespace engine
