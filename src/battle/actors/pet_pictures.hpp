#pragma once
#include <cstdint>
#include <string>

// The pictures of the pet companions in battle and of their shots.
namespace pet_pictures {

inline constexpr const char* kShot = "pet/shot";
inline constexpr const char* kFalconShot = "pet/falconShot";

// The battle figure of the pet with this id (0 to 5); other ids get the first pet's.
std::string figure(std::int32_t petID);

// Defines the figures and the shots, unless they are defined already.
void definePetPictures();

}  // namespace pet_pictures
