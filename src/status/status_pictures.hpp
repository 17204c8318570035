#pragma once
#include <string>

// The status screen's pictures (keys beginning with "status/"): its backdrop and cards, the
// grade frames of the worn slots, the build popup's plus and minus looks, the marker of unspent
// points, the tutorial highlight and the icons of the navigation bar.
namespace status_pictures {

// Draws nothing: what an image shows before the screen gives it a picture.
inline constexpr const char* kBlank = "status/blank";
inline constexpr const char* kBackdrop = "status/backdrop";
inline constexpr const char* kCard = "status/card";
inline constexpr const char* kWell = "status/well";
inline constexpr const char* kPedestal = "status/pedestal";
inline constexpr const char* kFrameEmpty = "status/frame_empty";
inline constexpr const char* kPlusEnabled = "status/plus_enabled";
inline constexpr const char* kPlusDisabled = "status/plus_disabled";
inline constexpr const char* kMinusEnabled = "status/minus_enabled";
inline constexpr const char* kMinusDisabled = "status/minus_disabled";
inline constexpr const char* kMarker = "status/marker";
inline constexpr const char* kHighlight = "status/highlight";
inline constexpr const char* kDialogBox = "status/dialog_box";
inline constexpr const char* kNavBar = "status/nav_bar";
inline constexpr const char* kNavButton = "status/nav_button";
inline constexpr const char* kIconMap = "status/icon/map";
inline constexpr const char* kIconQuest = "status/icon/quest";
inline constexpr const char* kIconStatus = "status/icon/status";
inline constexpr const char* kIconShop = "status/icon/shop";
inline constexpr const char* kIconInfo = "status/icon/info";
inline constexpr const char* kIconExit = "status/icon/exit";

// The skill half of the build popup: each tree's tab in its normal and selected look, the learn
// button's two looks and the reset button's enabled look.
inline constexpr const char* kButtonEnabled = "status/button_enabled";
inline constexpr const char* kButtonDisabled = "status/button_disabled";
inline constexpr const char* kButtonEnabledGreen = "status/button_enabled_green";

// "status/tab/<tree>" and "status/tab/<tree>_selected" for the trees "hp", "atk", "def", "spd".
std::string tabPicture(const std::string& tree, bool selected);

// "status/frame/<grade>": the frame of a worn item of grade "1" to "5".
std::string framePicture(const std::string& grade);

// Defines every picture of the screen; later calls define the same recipes again.
void defineStatusPictures();

}  // namespace status_pictures
