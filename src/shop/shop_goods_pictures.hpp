#pragma once
#include <string>

// The pictures of the shop's lists and tutorial (keys beginning with "shop/"): what the gem
// exchanges give, the fairy's gem gift, the grade boxes of the set panels and the speech box.
namespace shop_pictures {

inline constexpr const char* kEnergyBottle = "shop/energy_bottle";
inline constexpr const char* kGemGift = "shop/gem_gift";
inline constexpr const char* kPriceTag = "shop/price_tag";
inline constexpr const char* kSpeechBox = "shop/speech_box";
inline constexpr const char* kListBack = "shop/list_back";

// "shop/gold_pile/<size>" for the sizes 1 (small) to 3 (large).
std::string goldPilePicture(int size);
// "shop/box/<grade>": a set panel's box in the colour of grade "1" to "5".
std::string gradeBoxPicture(const std::string& grade);

void defineShopGoodsPictures();

}  // namespace shop_pictures
