#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/armor_set.hpp"
#include "data/save_records.hpp"
#include "engine/render/color.hpp"

// What wearing an unworn item in place of a worn one would change in the character's HP, ATK,
// DEF and SPD, and how the status screen writes such a change: beside a total as "+7" or "-3",
// beside a soul slot as "HP+7" or "DEF-3", gains in green and losses in red.
namespace item_comparison {

inline constexpr engine::Color kGainColour{19, 77, 51, 255};
inline constexpr engine::Color kLossColour{118, 22, 19, 255};

// An item's four stats with its enhancement bonus; a stat of 0 gets no bonus.
StatBonus enhancedStats(const ItemOwn& item);
// The item's bare catalogue stats, without its enhancement bonus.
StatBonus catalogueStats(const ItemOwn& item);

// The change of wearing `shown` in place of `worn`: the difference of their enhanced stats, less
// the bonus of the set worn now, plus the bonus of the set the exchange would form.
StatBonus itemChange(const ItemOwn& shown, const ItemOwn& worn, const StatBonus& wornSet,
                     const StatBonus& tradedSet);

// One written change and its colour.
struct ChangeText {
    std::string text;
    engine::Color colour;
    bool operator==(const ChangeText&) const = default;
};

// A total's change: "+n" in green for a gain, "-n" in red for a loss, nothing for 0.
std::optional<ChangeText> totalChangeText(int change);
// A soul slot's lines: each non-zero change in the order HP, ATK, DEF, SPD, named and packed from
// the first line on ("HP+5", "DEF-1").
std::vector<ChangeText> soulChangeLines(const StatBonus& change);

}  // namespace item_comparison
