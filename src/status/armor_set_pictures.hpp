#pragma once

// The pictures of the armor set on the status screen: the light behind a set's armor in the set
// popup, the wells of its shield and ball, and the tray under a soul slot's change lines.
namespace armor_set_pictures {

inline constexpr const char* kSetGlow = "status/set_glow";
inline constexpr const char* kPieceWell = "status/set_piece_well";
inline constexpr const char* kChangeTray = "status/change_tray";

// Defines the three recipes; later calls define them again.
void defineArmorSetPictures();

}  // namespace armor_set_pictures
