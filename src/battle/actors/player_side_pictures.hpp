#pragma once
#include <string>

// The painted pictures of the player's side of the field: the aim and laser-shot indicators,
// the ball's trail and Break Ball glow, the shield's aura and the hit houses.
namespace player_side_pictures {

inline constexpr const char* kAimArrow = "field/aimArrow";
inline constexpr const char* kLaserShotNone = "field/laserx0";
inline constexpr const char* kLaserShotOne = "field/laserx1";
inline constexpr const char* kTrail = "field/ballTrail";
inline constexpr const char* kBreakGlow = "field/breakGlow";
inline constexpr const char* kBreakGlowBright = "field/breakGlowBright";
inline constexpr const char* kAura = "field/invincibleAura";
inline constexpr const char* kAuraBright = "field/invincibleAuraBright";
inline constexpr const char* kHouseCalm = "field/houseCalm";
inline constexpr const char* kHouseHit = "field/houseHit";
inline constexpr const char* kHouseHitSmoke = "field/houseHitSmoke";

// Defines every picture above (once per run).
void definePlayerSidePictures();

}  // namespace player_side_pictures
