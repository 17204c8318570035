#pragma once
#include "engine/render/recipe.hpp"

// What a picture look-up shows when it has nothing to show: a grey tile with a question mark,
// plainly a gap yet not alarming on a player's screen.
engine::Recipe placeholderPicture();
