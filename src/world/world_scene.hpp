#pragma once
#include "engine/core/scene.hpp"
#include "engine/core/scene_manager.hpp"

// The world map "WorldScene": its pictures, and the builder of its objects.
inline constexpr const char* kWorldSceneName = "WorldScene";

// Defines the world map's pictures and registers the scene.
void registerWorldScene(engine::SceneManager& manager);

// The scene data of the world map, as the registered builder makes it.
void buildWorldScene(engine::Scene& scene);
