#pragma once

// The title screen's own pictures (keys beginning with "cover/"): the backdrop, the logo, the
// story picture, the dialog box, the code field and the grade frames.
namespace cover_pictures {

inline constexpr const char* kBackdrop = "cover/backdrop";
inline constexpr const char* kLogo = "cover/logo";
inline constexpr const char* kPedestal = "cover/pedestal";
inline constexpr const char* kStoryScene = "cover/story_scene";
inline constexpr const char* kNight = "cover/night";
inline constexpr const char* kDialogBox = "cover/dialog_box";
inline constexpr const char* kNamePlate = "cover/name_plate";
inline constexpr const char* kCodeField = "cover/code_field";
inline constexpr const char* kGlow = "cover/glow";
inline constexpr const char* kGradeGreen = "cover/grade_green";
inline constexpr const char* kGradeBlue = "cover/grade_blue";
inline constexpr const char* kGradeRed = "cover/grade_red";
inline constexpr const char* kGradeYellow = "cover/grade_yellow";
inline constexpr const char* kGradePurple = "cover/grade_purple";

void defineCoverPictures();

}  // namespace cover_pictures
