#pragma once
#include "data/item.hpp"
#include "engine/render/recipe.hpp"

// The shield of a catalogue row in its family's colours and emblem, framed in its grade's
// colour: what lists, grids and popups show.
engine::Recipe shieldIcon(const Item& item);

// The same shield as the paddle carries it on the battle field: wide and unframed.
engine::Recipe shieldUpper(const Item& item);
