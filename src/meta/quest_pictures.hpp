#pragma once

// The quest screen's own pictures, painted by our painter. Keys begin with "quest/".
namespace quest_pictures {

inline constexpr const char* kBackdrop = "quest/backdrop";
inline constexpr const char* kRow = "quest/row";
inline constexpr const char* kCheck = "quest/check";
inline constexpr const char* kClock = "quest/clock";
inline constexpr const char* kTypeBall = "quest/type_ball";
inline constexpr const char* kTypeSoul = "quest/type_soul";
inline constexpr const char* kTypeShield = "quest/type_shield";
inline constexpr const char* kPrizeFrame = "quest/prize_frame";
inline constexpr const char* kRewardBox = "quest/reward_box";
inline constexpr const char* kNavBar = "quest/nav_bar";
inline constexpr const char* kNavButton = "quest/nav_button";
inline constexpr const char* kNavHere = "quest/nav_here";
inline constexpr const char* kIconWorld = "quest/icon_world";
inline constexpr const char* kIconStatus = "quest/icon_status";
inline constexpr const char* kIconShop = "quest/icon_shop";
inline constexpr const char* kIconInfo = "quest/icon_info";
inline constexpr const char* kIconQuest = "quest/icon_quest";

// Defines the quest screen's pictures and the shared ones it uses.
void defineQuestPictures();

}  // namespace quest_pictures
