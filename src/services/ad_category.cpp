/*
 * Ties each rewarded-video category name to the screen method its video earns and the line logged
 * for it. Lookups hand out pointers into one constant table, so callers neither own nor free them.
 */
#include "services/ad_category.hpp"

#include <array>

namespace {

using B = BattleVideoActions;
using S = ShopVideoActions;
using W = WorldMapVideoActions;

// An empty last field has a meaning: musicBeforeAction() is then true, as for FreeNextStage. Keep
// the array size equal to the rows, since a surplus element would have an empty name and match an
// empty search.
const std::array<AdCategory, 14> kCategories = {{
    {"BattleReward", &B::ExecuteDoubleReward, "Get Battle Reward Double"},
    {"BattleRevive", &B::ExecuteRevive, "Get Battle Revive"},
    {"RedrawCard", &B::ExecuteRedrawCard, "Redraw Card"},
    {"RerandomItem", &B::ExecuteRerandomItem, "Rerandom Item"},
    {"FreeNextStage", &B::ExecuteFreeNextStage, ""},
    {"FreeRetryStage", &B::ExecuteFreeRetryStage, ""},
    {"ChestNormal", &S::executeOpenGoldenChest, "Chest Normal Get"},
    {"ChestGem", &S::executeOpenGemChest, "Chest Gem Get"},
    {"BattleBlaze", &W::battleBlazeFreeAds, "go to Blaze"},
    {"BattleBolt", &W::battleBoltFreeAds, "go to Bolt"},
    {"BattleGaia", &W::battleGaiaFreeAds, "go to Gaia"},
    {"BattleLevi", &W::battleLeviFreeAds, "go to Levi"},
    {"BattleMetal", &W::battleMetalFreeAds, "go to Metal"},
    {"DailyReward", &W::RewardLoginDoubleReward, ""},
}};

}  // namespace

const AdCategory* findAdCategory(std::string_view name) {
    for (const AdCategory& category : kCategories) {
        if (category.name == name) return &category;
    }
    return nullptr;
}
