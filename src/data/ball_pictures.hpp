#pragma once
#include "data/item.hpp"
#include "engine/render/recipe.hpp"

// The ball of a catalogue row: a shiny sphere in its family's colours with the family's emblem,
// ringed in its grade's colour. One picture serves lists and the battle field, so it has no box
// around it.
engine::Recipe ballPicture(const Item& item);
