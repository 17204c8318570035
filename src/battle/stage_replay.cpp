/*
 * Prices a retry or the next stage and works out which stage follows, from the location table and
 * the stage number. Only selectStage writes anything: the two selection preferences.
 */
#include "battle/stage_replay.hpp"

#include "battle/actors/battle_location.hpp"
#include "data/pref_keys.hpp"
#include "engine/platform/runtime.hpp"

namespace {

constexpr int kLastStage = 20;

bool isWorld(const BattleLocation* location) {
    return location && location->kind == LocationKind::World;
}

}  // namespace

int retryCost(const std::string& location, int stage, bool freeEnergy) {
    if (freeEnergy) return 0;
    const BattleLocation* found = findBattleLocation(location);
    // A location missing from the table falls through to the world prices.
    if (found && found->kind != LocationKind::World) return 4;
    return stage == kLastStage ? 3 : 2;
}

int nextStageCost(int stage, bool freeEnergy) {
    if (freeEnergy) return 0;
    // The stage passed in is the current one, so 19 leads to the 20th and costs 3.
    return stage == kLastStage - 1 ? 3 : 2;
}

std::optional<StagePick> nextStageAfter(const std::string& location, int stage) {
    const BattleLocation* found = findBattleLocation(location);
    if (!isWorld(found)) return std::nullopt;
    if (stage < kLastStage) return StagePick{location, stage + 1};
    const auto& all = battleLocations();
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        // Addresses are compared, so the found entry must lie in this same table; the loop stops
        // one short to keep i + 1 in range.
        if (&all[i] == found && isWorld(&all[i + 1]))
            return StagePick{std::string(all[i + 1].key), 1};
    }
    return std::nullopt;
}

void selectStage(const StagePick& pick) {
    engine::Preferences& prefs = engine::Runtime::current().prefs();
    prefs.setString(PrefKeys::selLocation, pick.location);
    prefs.setInt(PrefKeys::selStage, pick.stage);
}
