#pragma once

// The world map's sound clips, registered with the run's audio by each build of the scene.
namespace world_sounds {

inline constexpr const char* kClick = "world/click";
inline constexpr const char* kReward = "world/reward";
inline constexpr const char* kWrongCode = "world/wrong_code";

void registerWorldSounds();

}  // namespace world_sounds
