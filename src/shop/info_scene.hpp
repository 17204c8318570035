#pragma once
#include "engine/core/scene.hpp"
#include "engine/core/scene_manager.hpp"

inline constexpr const char* kInfoSceneName = "InfoScene";

// Defines the info screen's pictures and registers "InfoScene".
void registerInfoScene(engine::SceneManager& manager);
void buildInfoScene(engine::Scene& scene);
