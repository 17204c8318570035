#pragma once

// The info screen's own pictures (keys beginning with "info/"): the reading room behind the
// panels, the carousel arrows, the piece rows of a set page and the entries of the main menu.
namespace info_pictures {

inline constexpr const char* kBackdrop = "info/backdrop";
inline constexpr const char* kArrowEnable = "info/arrow_enable";
inline constexpr const char* kArrowDisable = "info/arrow_disable";
inline constexpr const char* kPieceRow = "info/piece_row";
inline constexpr const char* kArmorStage = "info/armor_stage";
inline constexpr const char* kBonusBand = "info/bonus_band";
inline constexpr const char* kEntryCard = "info/entry_card";

// Defines every picture of the screen; later calls define the same recipes again.
void defineInfoPictures();

}  // namespace info_pictures
