#include <algorithm>
#include <utility>
#include <vector>

#include "data/save_system.hpp"

namespace {

// Texts compare as texts: for the values that occur, "ball" < "shield" < "soul" and "1" < "5".
bool wornBefore(const ItemOwn& a, const ItemOwn& b) {
    if (a.type.str() != b.type.str()) return a.type.str() < b.type.str();
    return a.grade.str() > b.grade.str();
}

bool unwornBefore(const ItemOwn& a, const ItemOwn& b) {
    if (a.grade.str() != b.grade.str()) return a.grade.str() > b.grade.str();
    if (a.type.str() != b.type.str()) return a.type.str() < b.type.str();
    if (a.itemId != b.itemId) return a.itemId > b.itemId;
    return a.plusStat > b.plusStat;
}

}  // namespace

void SaveSystem::sortItemDefault() {
    const ItemData items = LoadItemOwn();
    std::vector<ItemOwn> worn;
    std::vector<ItemOwn> unworn;
    for (const ItemOwn& item : items.itemOwn) (item.isEquip ? worn : unworn).push_back(item);
    std::stable_sort(worn.begin(), worn.end(), wornBefore);
    std::stable_sort(unworn.begin(), unworn.end(), unwornBefore);

    // Built by appending, so the list's capacity and counter are those of a list grown from empty.
    SaveList<ItemOwn> sorted;
    for (std::vector<ItemOwn>* part : {&worn, &unworn}) {
        for (ItemOwn& item : *part) {
            item.id = static_cast<std::int32_t>(sorted.size());
            sorted.add(std::move(item));
        }
    }
    SaveItem(sorted);
}
