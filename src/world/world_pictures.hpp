#pragma once
#include <string>

// The world map's pictures (keys beginning with "world/"): the seven landscape bands with their
// road, the stage circles and stars, the cloud cover, the monsters of the stage confirmation, the
// icons of the screen's buttons, the star-reward popup's pictures and those of the login calendar
// and the Halloween event.
namespace world_pictures {

inline constexpr const char* kCap = "world/cap";
inline constexpr const char* kCircleEnable = "world/circle_enable";
inline constexpr const char* kCircleDisable = "world/circle_disable";
inline constexpr const char* kStars0 = "world/stars0";
inline constexpr const char* kStars1 = "world/stars1";
inline constexpr const char* kStars2 = "world/stars2";
inline constexpr const char* kStars3 = "world/stars3";
inline constexpr const char* kCloudEdge = "world/cloud_edge";
inline constexpr const char* kCloudTile = "world/cloud_tile";
inline constexpr const char* kTopShade = "world/top_shade";
inline constexpr const char* kNavBar = "world/nav_bar";
inline constexpr const char* kNavButton = "world/nav_button";
inline constexpr const char* kRoundButton = "world/round_button";
inline constexpr const char* kStarPlate = "world/star_plate";
inline constexpr const char* kMonsterStage = "world/monster_stage";
inline constexpr const char* kEnergy = "world/energy";
inline constexpr const char* kBubble = "world/bubble";
inline constexpr const char* kIconStatus = "world/icon/status";
inline constexpr const char* kIconShop = "world/icon/shop";
inline constexpr const char* kIconMap = "world/icon/map";
inline constexpr const char* kIconQuest = "world/icon/quest";
inline constexpr const char* kIconInfo = "world/icon/info";
inline constexpr const char* kIconSettings = "world/icon/settings";
inline constexpr const char* kIconExit = "world/icon/exit";
inline constexpr const char* kIconChest = "world/icon/chest";
inline constexpr const char* kIconPumpkin = "world/icon/pumpkin";
inline constexpr const char* kIconBall = "world/icon/ball";
inline constexpr const char* kIconShield = "world/icon/shield";
inline constexpr const char* kIconSoul = "world/icon/soul";
inline constexpr const char* kIconVideo = "world/icon/video";
inline constexpr const char* kBoxYellow = "world/box_yellow";
inline constexpr const char* kRewardRow = "world/reward/row";
inline constexpr const char* kRewardGold = "world/reward/gold";
inline constexpr const char* kRewardGems = "world/reward/gems";
inline constexpr const char* kRewardCheck = "world/reward/check";
inline constexpr const char* kRewardGlow = "world/reward/glow";
inline constexpr const char* kCalendarDay = "world/calendar/day";
inline constexpr const char* kCalendarTicket = "world/calendar/ticket";
inline constexpr const char* kCalendarSetGlow = "world/calendar/set_glow";
inline constexpr const char* kHalloweenNight = "world/halloween/night";
inline constexpr const char* kHalloweenShard = "world/halloween/shard";
inline constexpr const char* kHalloweenCard = "world/halloween/card";
inline constexpr const char* kToggleOn = "world/settings/toggle_on";
inline constexpr const char* kToggleOff = "world/settings/toggle_off";
inline constexpr const char* kIconMusic = "world/settings/music";
inline constexpr const char* kIconSound = "world/settings/sound";
inline constexpr const char* kSignIn = "world/settings/sign_in";
inline constexpr const char* kSignOut = "world/settings/sign_out";
inline constexpr const char* kCodeField = "world/settings/code_field";
inline constexpr const char* kGradeBlue = "world/settings/grade_blue";
inline constexpr const char* kGradeYellow = "world/settings/grade_yellow";
inline constexpr const char* kGradePurple = "world/settings/grade_purple";
inline constexpr const char* kBlank = "world/settings/blank";

// "world/band/<location key>": the landscape of a location, 720 x 1500 units.
std::string bandPicture(const std::string& locationKey);
// "world/monster/<monster>": a location's monster as the stage confirmation shows it.
std::string monsterPicture(const std::string& monster);
// "world/banner/<dungeon>": a day banner ("blaze", "bolt", "gaia", "levi", "metal", "weekend").
std::string bannerPicture(const std::string& dungeon);
// "world/dungeon/<dungeon>": a dungeon's gate on its popup ("blaze" ... "metal").
std::string dungeonPicture(const std::string& dungeon);

void defineWorldPictures();

// The parts, defined by defineWorldPictures.
void defineBandPictures();
void defineMonsterPictures();
void defineWorldUiPictures();
void defineRewardPictures();
void defineEventPictures();
void defineSettingsPictures();

}  // namespace world_pictures
