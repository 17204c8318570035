#pragma once

// The quest screen's clips, registered with the run's audio by each build of the scene.
namespace quest_sounds {

inline constexpr const char* kClick = "quest/click";
inline constexpr const char* kReward = "quest/reward";

void registerQuestSounds();

}  // namespace quest_sounds
