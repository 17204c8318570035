#pragma once
#include "engine/core/scene.hpp"
#include "engine/core/scene_manager.hpp"

// The quest screen "QuestScene": its pictures, and the builder of its objects.
inline constexpr const char* kQuestSceneName = "QuestScene";

// Defines the quest screen's pictures and registers the scene.
void registerQuestScene(engine::SceneManager& manager);

// The scene data of the quest screen, as the registered builder makes it.
void buildQuestScene(engine::Scene& scene);
