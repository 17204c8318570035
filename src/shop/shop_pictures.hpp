#pragma once
#include <string>

// The shop's pictures (keys beginning with "shop/"): the treasure room, the two chests shut and
// open, the grade frames and lights of the reveal, its light effects and the video icon.
namespace shop_pictures {

inline constexpr const char* kBackdrop = "shop/backdrop";
inline constexpr const char* kShelf = "shop/shelf";
inline constexpr const char* kGoldChest = "shop/chest_gold";
inline constexpr const char* kGoldChestOpen = "shop/chest_gold_open";
inline constexpr const char* kGemChest = "shop/chest_gem";
inline constexpr const char* kGemChestOpen = "shop/chest_gem_open";
inline constexpr const char* kVideoIcon = "shop/video_icon";
inline constexpr const char* kBlink = "shop/blink";
inline constexpr const char* kSpread = "shop/spread";
inline constexpr const char* kNameBand = "shop/name_band";
inline constexpr const char* kIconGold = "shop/icon_gold";
inline constexpr const char* kIconGem = "shop/icon_gem";

// "shop/frame/<grade>" and "shop/light/<grade>" for the grades "1" to "5".
std::string framePicture(const std::string& grade);
std::string lightPicture(const std::string& grade);

// Defines every picture of the screen; later calls define the same recipes again.
void defineShopPictures();

}  // namespace shop_pictures
