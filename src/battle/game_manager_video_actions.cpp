/*
 * Turns an offer to watch a video into its reward. A request runs the action at once when ads are
 * free; otherwise it asks the two ad engines for a video under a category name, and opens the
 * waiting popup when that does not succeed. The action itself is not handed to the engines, so the
 * category alone travels with the request. The Execute methods carry out the rewards: one that
 * goes through raises its own counter preference and reports a click, and the two that start a
 * stage load the battle scene last.
 */
#include <cmath>
#include <string>

#include "battle/actors/shown_picture.hpp"
#include "battle/battle_scene.hpp"
#include "battle/game_manager.hpp"
#include "battle/stage_replay.hpp"
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/runtime.hpp"
#include "services/fallback_ad_engine.hpp"
#include "services/primary_ad_engine.hpp"
#include "services/request_rewarded_video.hpp"

namespace {

// From this character level on, the doubled reward brings no experience.
constexpr int kExpCapLevel = 99;

engine::Preferences& prefs() {
    return engine::Runtime::current().prefs();
}

void raise(const char* key) {
    prefs().setInt(key, prefs().getInt(key) + 1);
}

// Half of the value, rounded up: 25 gives 12.5 and so 13, 1 gives 1, 0 stays 0. Integer division
// would drop the fraction before it could be rounded.
int halfUp(int value) {
    return static_cast<int>(std::ceil(static_cast<double>(value) * 0.5));
}

}  // namespace

void GameManager::askForVideo(const char* category, Action action) {
    if (primaryAdEngine) primaryAdEngine->whereCategory = category;
    if (fallbackAdEngine) fallbackAdEngine->whereCategory = category;
    if (freeAds) {
        (this->*action)();
        return;
    }
    // The request takes references, so both pointers are tested first and the && stops before a
    // null one is dereferenced.
    if (primaryAdEngine && fallbackAdEngine &&
        requestRewardedVideo(*primaryAdEngine, *fallbackAdEngine, category)) {
        return;
    }
    // Only a missing engine is logged; with both present, a refused request goes straight to the
    // popup.
    if (!primaryAdEngine || !fallbackAdEngine) {
        engine::logger().warn("The battle has no ad engines to show a {} video", category);
    }
    screen.waitAds.popupWaitAds->setActive(true);
    flow.popup = "ads";
}

void GameManager::sendAdsClick(const char* type) const {
    engine::Runtime::current().analytics().send("adsClick", {{"type", type}, {"isFree", freeAds}});
}

void GameManager::loadBattle() {
    manager().loadScene(kBattleSceneName);
}

// A won battle has nothing to continue: a revive earned while a pending win replaced the lose
// page would hand the player an empty field.
void GameManager::ExecuteRevive() {
    if (screen.result.winPanel->activeSelf()) {
        engine::logger().warn("A revive came for a battle already won; it is not carried out");
        return;
    }
    stats.hp = stats.maxhp;
    screen.hud.hpText->setText(std::to_string(stats.hp));
    screen.result.losePanel->setActive(false);
    flow.gameOver = false;
    flow.gameEnable = true;
    screen.result.gameOverPanel->setActive(false);
    isRevive = true;
    flow.popup = "no";
    showPicture(*screen.result.buttonRevive, buttonDisabled);
    raise(PrefKeys::countRevive);
    sendAdsClick("revive");
    battleRevived();
}

// The pets do not share the doubled reward: it doubles what the player earned, and the pets'
// experience was settled by the battle end.
void GameManager::ExecuteDoubleReward() {
    isDoubleReward = true;
    showPicture(*screen.result.buttonDoubleReward, buttonDisabled);
    screen.result.EarnedBattleResultExpText->setText(
        std::to_string(earnings.exp + halfUp(earnings.exp)));
    // Gold of 25 shows as 25 + 13 = 38, while the save call below receives just the extra 13.
    screen.result.EarnedBattleResultGoldText->setText(
        std::to_string(earnings.gold + halfUp(earnings.gold)));
    screen.result.EarnedBattleResultGemText->setText(
        std::to_string(earnings.gem + halfUp(earnings.gem)));
    const int exp = level >= kExpCapLevel ? 0 : halfUp(earnings.exp);
    SaveSystem::PlayerStatusChanges(exp, 0, 0, 0, 0, 0, 0, halfUp(earnings.gold),
                                    halfUp(earnings.gem), 0, 0, false, false);
    raise(PrefKeys::countReward);
    sendAdsClick("moreReward");
}

void GameManager::ExecuteFreeNextStage() {
    const std::optional<StagePick> next = nextStageAfter(flow.gameLocation, flow.gameStage);
    if (!next) {
        engine::logger().warn("No stage follows {} stage {}; the free next stage is not played",
                              flow.gameLocation, flow.gameStage);
        return;
    }
    // The battle scene reads its stage from the selection preferences, so they have to be written
    // before it loads.
    selectStage(*next);
    raise(PrefKeys::countPlayNext);
    sendAdsClick("nextStage");
    loadBattle();
}

void GameManager::ExecuteFreeRetryStage() {
    // No stage is selected here: the selection preferences keep what they hold, and the scene
    // loads with that.
    raise(PrefKeys::countPlayRetry);
    sendAdsClick("retryStage");
    loadBattle();
}
