#pragma once
#include "data/item.hpp"
#include "engine/render/recipe.hpp"

// The soul of a catalogue row: a glowing wisp in its family's colours holding the monster's
// emblem or part. The icon sits in its grade frame; the battle-field picture floats free.
engine::Recipe soulIcon(const Item& item);
engine::Recipe soulUpper(const Item& item);
