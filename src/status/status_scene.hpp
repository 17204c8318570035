#pragma once
#include "engine/core/scene.hpp"
#include "engine/core/scene_manager.hpp"

// The status screen "StatusScene": its pictures, and the builder of its objects.
inline constexpr const char* kStatusSceneName = "StatusScene";

// Defines the status screen's pictures and registers the scene.
void registerStatusScene(engine::SceneManager& manager);

// The scene data of the status screen, as the registered builder makes it.
void buildStatusScene(engine::Scene& scene);
