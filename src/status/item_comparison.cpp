/*
 * Works out what swapping a worn item for another does to the four stats, and words the result.
 * itemChange subtracts the enhanced stats of both items and adjusts for set bonuses; its figures
 * then go to totalChangeText one at a time or to soulChangeLines together. Nothing is kept between
 * calls.
 */
#include "status/item_comparison.hpp"

#include "data/save_system.hpp"

namespace item_comparison {

namespace {

int enhanced(const ItemOwn& item, const char* stat, int value) {
    return value > 0 ? value + SaveSystem::getStatusAddedPlus(stat, item.grade, item.plusStat)
                     : value;
}

// Zero would come out in the loss colour, so both callers drop it first.
engine::Color colourOf(int change) {
    return change > 0 ? kGainColour : kLossColour;
}

// Only the plus is added, since to_string already writes the minus.
std::string signedNumber(int change) {
    return (change > 0 ? "+" : "") + std::to_string(change);
}

}  // namespace

StatBonus enhancedStats(const ItemOwn& item) {
    return {enhanced(item, "hp", item.hpup), enhanced(item, "atk", item.atkup),
            enhanced(item, "def", item.defup), enhanced(item, "spd", item.spdup)};
}

StatBonus catalogueStats(const ItemOwn& item) {
    return {item.hpup, item.atkup, item.defup, item.spdup};
}

StatBonus itemChange(const ItemOwn& shown, const ItemOwn& worn, const StatBonus& wornSet,
                     const StatBonus& tradedSet) {
    // With 30 hp shown against 22 worn, a worn set giving 5 and no new set, the change is 30 - 22
    // - 5 + 0 = 3.
    StatBonus a = enhancedStats(shown);
    StatBonus b = enhancedStats(worn);
    return {a.hp - b.hp - wornSet.hp + tradedSet.hp, a.atk - b.atk - wornSet.atk + tradedSet.atk,
            a.def - b.def - wornSet.def + tradedSet.def,
            a.spd - b.spd - wornSet.spd + tradedSet.spd};
}

std::optional<ChangeText> totalChangeText(int change) {
    if (change == 0) return std::nullopt;
    return ChangeText{signedNumber(change), colourOf(change)};
}

std::vector<ChangeText> soulChangeLines(const StatBonus& change) {
    const std::pair<const char*, int> stats[] = {
        {"HP", change.hp}, {"ATK", change.atk}, {"DEF", change.def}, {"SPD", change.spd}};
    std::vector<ChangeText> lines;
    for (const auto& [name, value] : stats) {
        if (value != 0) lines.push_back({name + signedNumber(value), colourOf(value)});
    }
    return lines;
}

}  // namespace item_comparison
