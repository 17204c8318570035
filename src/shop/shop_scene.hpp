#pragma once
#include "engine/core/scene.hpp"
#include "engine/core/scene_manager.hpp"

inline constexpr const char* kShopSceneName = "ShopScene";

// Defines the shop's pictures and registers "ShopScene".
void registerShopScene(engine::SceneManager& manager);
void buildShopScene(engine::Scene& scene);
