#pragma once

// The painted pictures of the battle screen's frame: the HUD bars and icons, panels, popups,
// buttons, card slots, curtains and the field's houses and bubbles.
namespace battle_pictures {

inline constexpr const char* kTopBar = "battle/topBar";
inline constexpr const char* kBottomBar = "battle/bottomBar";
inline constexpr const char* kHeart = "battle/heart";
inline constexpr const char* kCoin = "battle/coin";
inline constexpr const char* kGem = "battle/gem";
inline constexpr const char* kExp = "battle/exp";
inline constexpr const char* kLevelBadge = "battle/levelBadge";
inline constexpr const char* kStageBadge = "battle/stageBadge";
inline constexpr const char* kPauseButton = "battle/pauseButton";
inline constexpr const char* kItemSlot = "battle/itemSlot";
inline constexpr const char* kCardBase = "battle/cardBase";
inline constexpr const char* kCardBack = "battle/cardBack";
inline constexpr const char* kShade = "battle/shade";
inline constexpr const char* kPopupBox = "battle/popupBox";
inline constexpr const char* kRibbon = "battle/ribbon";
inline constexpr const char* kButtonGreen = "battle/buttonGreen";
inline constexpr const char* kButtonYellow = "battle/buttonYellow";
inline constexpr const char* kButtonBlue = "battle/buttonBlue";
inline constexpr const char* kButtonRed = "battle/buttonRed";
inline constexpr const char* kButtonDisabled = "battle/buttonDisabled";
inline constexpr const char* kCurtain = "battle/curtain";
inline constexpr const char* kTransparent = "battle/transparent";
inline constexpr const char* kStar = "battle/star";
inline constexpr const char* kHouses = "battle/houses";
inline constexpr const char* kBubbles = "battle/bubbles";
inline constexpr const char* kDialogBox = "battle/dialogBox";

// Defines every picture above with the painter; pictures already defined are left as they are.
void defineBattlePictures();

}  // namespace battle_pictures
