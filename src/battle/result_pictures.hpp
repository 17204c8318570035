#pragma once

// The painted pictures of the battle's result page and level-up popup: the unlit star, the
// event-shard line and the level-up arrow.
namespace result_pictures {

inline constexpr const char* kStarUnlit = "battle/result/starUnlit";
inline constexpr const char* kShardLine = "battle/result/shardLine";
inline constexpr const char* kShard = "battle/result/shard";
inline constexpr const char* kLevelArrow = "battle/result/levelArrow";

// Defines every picture above; pictures already defined stay.
void defineResultPictures();

}  // namespace result_pictures
