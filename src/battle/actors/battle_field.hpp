#pragma once
#include "battle/actors/game_level_engine.hpp"
#include "engine/core/scene.hpp"

// The battle field's fixed frame, in world units: the camera shows 7.2 by 12.8 around (0, 0).
namespace battle_field {
constexpr float kHalfWidth = 3.6f;
constexpr float kHalfHeight = 6.4f;
constexpr float kWallThickness = 0.4f;
constexpr float kSideWallX = kHalfWidth - kWallThickness / 2;  // centre of the right wall
constexpr float kTopWallY = 5.5f;                              // below the top bar
constexpr float kGroundHeight = 1.8f;                          // the strip the character stands on
constexpr float kGroundY = -kHalfHeight + kGroundHeight / 2;
constexpr float kCharShadowY = -5.35f;
constexpr float kShadowBand = 0.5f;  // depth of the shadow under the top wall and above the ground
constexpr float kSideShadowWidth = 0.3f;

// Drawing order of the dressing, all beneath the level's pieces.
constexpr int kFloorOrder = -20;
constexpr int kBackDecorOrder = -16;
constexpr int kFloorShadowOrder = -14;
constexpr int kWallOrder = -12;
constexpr int kGroundOrder = -11;
constexpr int kFrontDecorOrder = -10;
constexpr int kCharShadowOrder = -9;
}  // namespace battle_field

// Builds the battle field's dressing into a battle scene and gives it to the level tables: the
// floor, walls and ground (tagged "terrain1" to "terrain3") with their shadows ("terrainShadow1"
// to "terrainShadow3"), the character's shadow and the twelve environment groups, all hidden
// until setTerrainWall picks one. Defines the pictures it needs.
void buildBattleField(engine::Scene& scene, GameLevelEngine& tables);
