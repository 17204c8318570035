#pragma once
#include <initializer_list>
#include <span>

#include "engine/render/color.hpp"

// The colours the bricks break in, a row a colour with the brick kinds that take it; read by
// GameManager::getBrickExplodeColor.
namespace explode_colour_table {

struct ColourGroup {
    std::initializer_list<const char*> brickIDs;
    engine::Color colour;
};

// The colour of a kind no group lists: the chests, the pumpkin, anything unknown.
inline constexpr engine::Color kDefaultColour{108, 170, 119, 255};

// Ids are matched exactly, group by group in this order.
std::span<const ColourGroup> groups();

}  // namespace explode_colour_table
