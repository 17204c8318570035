#pragma once

// The title screen's clips, registered with the run's audio by each build of the scene.
namespace cover_sounds {

inline constexpr const char* kClick = "cover/click";
inline constexpr const char* kTyping = "cover/typing";
inline constexpr const char* kGetItem = "cover/get_item";
inline constexpr const char* kWrongCode = "cover/wrong_code";
inline constexpr const char* kStoryMusic = "cover/story_music";

void registerCoverSounds();

}  // namespace cover_sounds
