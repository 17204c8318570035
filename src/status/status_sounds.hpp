#pragma once

// The status screen's clips, registered with the run's audio by each build of the scene.
namespace status_sounds {

inline constexpr const char* kClick = "status/click";
inline constexpr const char* kTyping = "status/typing";
inline constexpr const char* kSuccess = "status/success";
inline constexpr const char* kSell = "status/sell";

void registerStatusSounds();

}  // namespace status_sounds
