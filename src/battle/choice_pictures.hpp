#pragma once

// The painted pictures of the battle's choices: the faces of the ability cards with their
// turning glow, the grade frames, empty frame and type icons of the dungeon gear draft.
namespace choice_pictures {

inline constexpr const char* kCardAtkUp = "battle/cardAtkUp";
inline constexpr const char* kCardHeal = "battle/cardHeal";
inline constexpr const char* kCardFire = "battle/cardFire";
inline constexpr const char* kCardLaser = "battle/cardLaser";
inline constexpr const char* kCardExpUp = "battle/cardExpUp";
inline constexpr const char* kCardGoldUp = "battle/cardGoldUp";
inline constexpr const char* kCardNo = "battle/cardNo";
// The glow around a turned card and behind the chosen card.
inline constexpr const char* kCardGlow = "battle/cardGlow";
inline constexpr const char* kCardShine = "battle/cardShine";

inline constexpr const char* kGradeGreen = "battle/gradeGreen";
inline constexpr const char* kGradeBlue = "battle/gradeBlue";
inline constexpr const char* kGradeRed = "battle/gradeRed";
inline constexpr const char* kGradeYellow = "battle/gradeYellow";
inline constexpr const char* kGradePurple = "battle/gradePurple";
inline constexpr const char* kGradeBlank = "battle/gradeBlank";

inline constexpr const char* kTypeBall = "battle/typeBall";
inline constexpr const char* kTypeShield = "battle/typeShield";
inline constexpr const char* kTypeSoul = "battle/typeSoul";

// Defines every picture above with the painter; pictures already defined are left as they are.
void defineChoicePictures();

}  // namespace choice_pictures
