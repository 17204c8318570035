#pragma once

// The painted pictures of the battle's result page and level-up popup: the frames of the items
// got in their grade colours, the small item-type badges, the unlit star, the event-shard line
// and the level-up arrow.
namespace result_pictures {

inline constexpr const char* kGradeGreen = "battle/result/grade1";
inline constexpr const char* kGradeBlue = "battle/result/grade2";
inline constexpr const char* kGradeRed = "battle/result/grade3";
inline constexpr const char* kGradeYellow = "battle/result/grade4";
inline constexpr const char* kGradePurple = "battle/result/grade5";
inline constexpr const char* kTypeBall = "battle/result/typeBall";
inline constexpr const char* kTypeShield = "battle/result/typeShield";
inline constexpr const char* kTypeSoul = "battle/result/typeSoul";
inline constexpr const char* kStarUnlit = "battle/result/starUnlit";
inline constexpr const char* kShardLine = "battle/result/shardLine";
inline constexpr const char* kShard = "battle/result/shard";
inline constexpr const char* kLevelArrow = "battle/result/levelArrow";

// Defines every picture above; pictures already defined stay.
void defineResultPictures();

}  // namespace result_pictures
