#pragma once
#include <string>

#include "engine/render/recipe.hpp"

// The painted pictures of the floating numbers: one per damage value from 1 to 255, and the
// miss picture shown over the character for a dodged projectile. All are 144 x 72 pixels, the
// text centred, so one sprite size fits every number.
namespace damage_number_pictures {

inline constexpr const char* kMiss = "battle/damage/miss";

// The key of the picture of a value from 1 to 255 ("battle/damage/37"); throws
// std::out_of_range for any other value.
std::string numberKey(int value);

// How the picture of a value from 1 to 255 is painted; throws std::out_of_range for any other.
engine::Recipe numberRecipe(int value);

// Defines the 255 number pictures and the miss picture; pictures already defined stay.
void defineDamageNumberPictures();

}  // namespace damage_number_pictures
