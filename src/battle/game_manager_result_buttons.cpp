/*
 * Answers the buttons of the result page and of the popups around it. Retry and next stage pay
 * with energy and load the battle; when the energy is short they open a popup and leave "retry" or
 * "next" in freeStageType. ButtonFreeNextOrRetry reads that word later to choose which video to
 * ask for. The video buttons hand askForVideo the method that grants the reward, after checking
 * the day's count.
 */
#include <optional>

#include "battle/game_manager.hpp"
#include "battle/stage_replay.hpp"
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/platform/runtime.hpp"

namespace {

// Each video offer of the result page and the energy popup is good for five uses a day.
constexpr int kDailyOffers = 5;

// Counts 0 to 4 pass and 5 does not. greyExhaustedVideoButtons writes the same limit as "> 4", so
// the two have to change together.
bool offeredToday(const char* key) {
    return engine::Runtime::current().prefs().getInt(key) < kDailyOffers;
}

// Spends the energy and reports true, or reports false when the player has too little.
bool payEnergy(int cost) {
    // Energy equal to the cost is enough. The deduction below is the tenth argument and is passed
    // as a negative change.
    if (SaveSystem::LoadPlayer().energy < cost) return false;
    SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 0, 0, -cost, 0, false, false);
    return true;
}

}  // namespace

void GameManager::ButtonRevive() {
    if (isRevive || !offeredToday(PrefKeys::countRevive)) return;
    askForVideo("BattleRevive", &GameManager::ExecuteRevive);
}

void GameManager::ButtonDoubleReward() {
    if (isDoubleReward || !offeredToday(PrefKeys::countReward)) return;
    askForVideo("BattleReward", &GameManager::ExecuteDoubleReward);
}

void GameManager::ButtonRetry() {
    const bool freeEnergy = SaveSystem::LoadPlayer().isFreeEnergy;
    if (payEnergy(retryCost(flow.gameLocation, flow.gameStage, freeEnergy))) {
        loadBattle();
        return;
    }
    screen.energy.popupEnergyNotEnough->setActive(true);
    freeStageType = "retry";
}

void GameManager::ButtonNextStage() {
    const std::optional<StagePick> next = nextStageAfter(flow.gameLocation, flow.gameStage);
    if (!next) return;
    const bool freeEnergy = SaveSystem::LoadPlayer().isFreeEnergy;
    if (payEnergy(nextStageCost(flow.gameStage, freeEnergy))) {
        // The selection changes only after payment, so a refused payment leaves the current stage
        // selected.
        selectStage(*next);
        loadBattle();
        return;
    }
    screen.energy.popupEnergyNotEnough->setActive(true);
    freeStageType = "next";
}

void GameManager::ButtonFreeNextOrRetry() {
    if (freeStageType == "next" && offeredToday(PrefKeys::countPlayNext)) {
        askForVideo("FreeNextStage", &GameManager::ExecuteFreeNextStage);
    } else if (freeStageType == "retry" && offeredToday(PrefKeys::countPlayRetry)) {
        askForVideo("FreeRetryStage", &GameManager::ExecuteFreeRetryStage);
    }
}

void GameManager::ButtonClosePopupEnergyNotEnough() {
    screen.energy.popupEnergyNotEnough->setActive(false);
    playEffect(sounds.audioButtonClick);
}

void GameManager::ButtonCloseLevelUP() {
    screen.levelUp.popupLvUp->setActive(false);
    playEffect(sounds.audioButtonClick);
    flow.popup = "gameover";
}

void GameManager::closePopupWaitAds() {
    screen.waitAds.popupWaitAds->setActive(false);
    playEffect(sounds.audioButtonClick);
    flow.popup = "gameover";
}
