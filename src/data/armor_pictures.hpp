#pragma once
#include <string>

#include "engine/render/recipe.hpp"

// The character wearing the armor of an armor-set key ("base" for no set): a small knight whose
// plates, cape and crest take the set's colours and motif. Unframed, as the battle field and the
// status screen show it. Throws std::invalid_argument for a key outside the armor-set table.
engine::Recipe armorPicture(const std::string& setKey);
