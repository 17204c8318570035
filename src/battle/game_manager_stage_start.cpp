#include "battle/game_manager.hpp"
#include "engine/core/game_object.hpp"

namespace {

constexpr double kProgressPopupSeconds = 2;

bool isGearDraftStage(int stage) {
    for (int s : {1, 4, 6, 9, 11, 14, 16, 19}) {
        if (stage == s) return true;
    }
    return false;
}

bool isCardStage(int stage) {
    return stage == 2 || stage == 7 || stage == 12;
}

}  // namespace

void GameManager::hideStartLoadTransitionLevelPanel() {
    transitionLevelPanel->setActive(false);
    animatorTransitionLevel->setBool("isActive", false);
    animatorTransitionLevel->setBool("isStart", false);
    animatorPaddleChar->setBool("isEnter", false);
    popupSelectAbility->setActive(true);
}

void GameManager::hideStartLoadTransitionLevelPanelShowChooseWeapon() {
    transitionLevelPanel->setActive(false);
    animatorTransitionLevel->setBool("isActive", false);
    animatorTransitionLevel->setBool("isStart", false);
    animatorPaddleChar->setBool("isEnter", false);
    dungeonEquipBall = 4;
    dungeonEquipShield = 0;
    dungeonEquipSoul1 = -9;
    dungeonEquipSoul2 = -9;
    skipRandom = false;
    popupDungeonProgress->setActive(true);
    invoke("hideStartLoadProgressDungeonPanel", kProgressPopupSeconds);
}

void GameManager::hideStartLoadProgressDungeonPanel() {
    popupDungeonProgress->setActive(false);
    if (isGearDraftStage(gameStage)) {
        setDungeonRandomEquip();
        loadLevelRandomEquip->setActive(true);
    } else if (isCardStage(gameStage)) {
        popupSelectAbility->setActive(true);
        setAnimationAbility();
    } else {
        gameEnable = true;
        if (paddlescript) paddlescript->setControllableIndicatorWithDelay();
        isEnterbattle = false;
    }
}
