#pragma once

// The shop's sound clips, synthesised and registered when the scene is built.
namespace shop_sounds {

inline constexpr const char* kClick = "shop/click";
inline constexpr const char* kTyping = "shop/typing";
inline constexpr const char* kReward = "shop/reward";
inline constexpr const char* kChestOpen = "shop/chest_open";

void registerShopSounds();

}  // namespace shop_sounds
