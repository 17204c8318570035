#pragma once
#include <string>

// The pictures around the monsters: the HP bar at its nine fill levels, the picture a Killer
// kill shows instead of a number, the burn flame and the soul pickup by grade.
namespace monster_pictures {

inline constexpr const char* kHpBar100 = "monster/hpBar100";
inline constexpr const char* kHpBar80 = "monster/hpBar80";
inline constexpr const char* kHpBar70 = "monster/hpBar70";
inline constexpr const char* kHpBar60 = "monster/hpBar60";
inline constexpr const char* kHpBar50 = "monster/hpBar50";
inline constexpr const char* kHpBar40 = "monster/hpBar40";
inline constexpr const char* kHpBar30 = "monster/hpBar30";
inline constexpr const char* kHpBar20 = "monster/hpBar20";
inline constexpr const char* kHpBar10 = "monster/hpBar10";
inline constexpr const char* kKill = "monster/kill";
inline constexpr const char* kBurn = "monster/burn";

// The HP bar's picture by the share of HP left, in percent: the fullest bar above 80 %, then
// one a tenth down to the emptiest at 10 % and below (there is no 90 % bar).
const char* hpBarPicture(float percentLeft);

// "monster/soulGet1" ... "monster/soulGet5".
std::string soulPickup(int grade);

// Defines the pictures (once per program; later calls change nothing).
void defineMonsterPictures();

}  // namespace monster_pictures
