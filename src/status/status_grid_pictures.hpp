#pragma once
#include <string>

// The inventory grid's pictures: the cells' grade backgrounds, the type badges (also the item
// information's type icon), the cell's info box and its pressed look, and the covers and remove
// sign of the enhancement panel's picking.
namespace status_grid_pictures {

inline constexpr const char* kTypeShield = "status/type/shield";
inline constexpr const char* kTypeBall = "status/type/ball";
inline constexpr const char* kTypeSoul = "status/type/soul";
inline constexpr const char* kInfoBox = "status/cell/info_box";
inline constexpr const char* kPressed = "status/cell/pressed";
// Covers over a cell: the base, the first and the second chosen copy, and a cell that cannot
// take part.
inline constexpr const char* kCoverBase = "status/cover/base";
inline constexpr const char* kCoverCopy2 = "status/cover/copy2";
inline constexpr const char* kCoverCopy3 = "status/cover/copy3";
inline constexpr const char* kCoverOut = "status/cover/out";
inline constexpr const char* kCloseSign = "status/close_sign";

// "status/cell/<grade>": the background of a cell holding an item of grade "1" to "5".
std::string backgroundPicture(const std::string& grade);

void defineGridPictures();

}  // namespace status_grid_pictures
