#pragma once

// The painted pictures of the battle's choices: the faces of the ability cards with their
// turning glow, and the empty item frame of the dungeon gear draft.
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

inline constexpr const char* kGradeBlank = "battle/gradeBlank";

// Defines every picture above with the painter; pictures already defined are left as they are.
void defineChoicePictures();

}  // namespace choice_pictures
