#pragma once
#include <string_view>

#include "engine/core/ref.hpp"
#include "engine/core/scene.hpp"
#include "services/battle_video_actions.hpp"
#include "services/shop_video_actions.hpp"
#include "services/world_map_video_actions.hpp"

// The screen controllers an ad engine found in its scene when it started (at most one of the
// three is there), and the calls the engine makes on them for a category. A category that is
// unknown, or whose screen is not in the scene, runs nothing and touches no music.
struct VideoScreens {
    engine::Ref<ShopVideoActions> shop;
    engine::Ref<WorldMapVideoActions> worldMap;
    engine::Ref<BattleVideoActions> battle;

    static VideoScreens find(const engine::Scene& scene);

    // Whether the category is known and its screen is in the scene.
    bool hasOwner(std::string_view category) const;
    // Each call into the screen goes through the exception wall on its own, so a failing
    // reward still lets the music come back.
    void runAction(std::string_view category) const;
    void startMusic(std::string_view category) const;
    void stopMusic(std::string_view category) const;
};
