/*
 * Closes the start transition and decides what comes before play. A normal battle goes straight to
 * the ability cards. A dungeon resets its equipment slots, shows its progress for two seconds and
 * then opens a gear draft, the cards or play itself, depending on the stage. These methods are
 * started by name through invoke, so a renamed one needs its string changed as well.
 */
#include "battle/game_manager.hpp"
#include "engine/core/game_object.hpp"

namespace {

constexpr double kProgressPopupSeconds = 2;

// These are the stages up to 19 that end in 1, 4, 6 or 9.
bool isGearDraftStage(int stage) {
    for (int s : {1, 4, 6, 9, 11, 14, 16, 19}) {
        if (stage == s) return true;
    }
    return false;
}

// Stages on neither list, such as 3, 5 or 17, start play at once.
bool isCardStage(int stage) {
    return stage == 2 || stage == 7 || stage == 12;
}

}  // namespace

void GameManager::hideStartLoadTransitionLevelPanel() {
    screen.transition.transitionLevelPanel->setActive(false);
    screen.transition.animatorTransitionLevel->setBool("isActive", false);
    screen.transition.animatorTransitionLevel->setBool("isStart", false);
    animatorPaddleChar->setBool("isEnter", false);
    screen.cards.popupSelectAbility->setActive(true);
}

void GameManager::hideStartLoadTransitionLevelPanelShowChooseWeapon() {
    screen.transition.transitionLevelPanel->setActive(false);
    screen.transition.animatorTransitionLevel->setBool("isActive", false);
    screen.transition.animatorTransitionLevel->setBool("isStart", false);
    animatorPaddleChar->setBool("isEnter", false);
    // setCurrentdata reads these four slots in a dungeon, so gear from before must not remain in
    // them.
    dungeonEquipBall = 4;
    dungeonEquipShield = 0;
    dungeonEquipSoul1 = -9;
    dungeonEquipSoul2 = -9;
    // Left set, it would make setCurrentdata add a heal of a tenth of maxhp.
    skipRandom = false;
    screen.dungeonProgress.popupDungeonProgress->setActive(true);
    invoke("hideStartLoadProgressDungeonPanel", kProgressPopupSeconds);
}

void GameManager::hideStartLoadProgressDungeonPanel() {
    screen.dungeonProgress.popupDungeonProgress->setActive(false);
    if (isGearDraftStage(flow.gameStage)) {
        setDungeonRandomEquip();
        screen.gearDraft.loadLevelRandomEquip->setActive(true);
    } else if (isCardStage(flow.gameStage)) {
        screen.cards.popupSelectAbility->setActive(true);
        setAnimationAbility();
    } else {
        // Only this branch starts play; the two above open a choice and leave gameEnable as it is.
        flow.gameEnable = true;
        if (paddlescript) paddlescript->setControllableIndicatorWithDelay();
        flow.isEnterbattle = false;
    }
}
