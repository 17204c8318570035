#pragma once
#include "engine/core/scene.hpp"
#include "engine/core/scene_manager.hpp"

// The title screen "CoverScene": its pictures, and the builder of its objects.
inline constexpr const char* kCoverSceneName = "CoverScene";

// Defines the title's pictures and registers the scene.
void registerCoverScene(engine::SceneManager& manager);

// The scene data of the title screen, as the registered builder makes it.
void buildCoverScene(engine::Scene& scene);
