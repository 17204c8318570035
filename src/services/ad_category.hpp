#pragma once
#include <string_view>
#include <variant>

#include "services/battle_video_actions.hpp"
#include "services/shop_video_actions.hpp"
#include "services/world_map_video_actions.hpp"

// One rewarded-video category: the screen method run when its video is earned (which also
// names the screen that owns the category and its music), and the line the second network's
// engine logs for a finished video. A category without that line gets its owner's music back
// before its action instead of after it.
struct AdCategory {
    using BattleAction = void (BattleVideoActions::*)();
    using ShopAction = void (ShopVideoActions::*)();
    using WorldMapAction = void (WorldMapVideoActions::*)();

    std::string_view name;
    std::variant<BattleAction, ShopAction, WorldMapAction> action;
    std::string_view finishedLog;

    bool musicBeforeAction() const { return finishedLog.empty(); }
};

// The category of that name, compared by value; null for a text that is none of the fourteen.
const AdCategory* findAdCategory(std::string_view name);
