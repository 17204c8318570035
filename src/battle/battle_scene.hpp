#pragma once
#include <functional>

#include "battle/actors/game_level_engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_manager.hpp"

inline constexpr const char* kBattleSceneName = "BattleScene";

// What the battle scene is filled with beyond its fixed frame.
struct BattleSceneContent {
    // Gives the level tables their layout templates; empty: the level file of the location the
    // battle was entered for.
    std::function<void(engine::Scene&, GameLevelEngine&)> layouts;
    // Runs last, on the finished scene: the field's actors join the scene's objects here.
    std::function<void(engine::Scene&)> actors;
};

// Builds the battle scene: the camera, the level tables with the dressed field, its walls and
// floor, the character, ball and paddle objects, the HUD, the popups and the pause menu, and the
// battle controller with its music and sound sources.
void buildBattleScene(engine::Scene& scene, const BattleSceneContent& content);

// Registers "BattleScene" with the game's scenes.
void registerBattleScene(engine::SceneManager& manager, BattleSceneContent content = {});
