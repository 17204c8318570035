/*
 * Moves a battle from a cleared level to the next level, the next dungeon stage or the win.
 * Clearing goes through a delayed check that counts what is left, while a boss defeat enters
 * through gameOverBossDefeat. A change starts the departing look, places the layout after one
 * second and shows it half a second later in LoadLevelNew, which picks the popup to open.
 * processLoadLevel is set when a change starts and keeps the clear check from starting another
 * until a later step clears it. Under the lose page a clear check is just noted in
 * clearCheckHeld_.
 */
#include <string>

#include "battle/actors/battle_location.hpp"
#include "battle/actors/object_tags.hpp"
#include "battle/actors/percent_roll.hpp"
#include "battle/game_manager.hpp"
#include "data/halloween_season.hpp"
#include "data/tutorial_step.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/guarded_call.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/random.hpp"

namespace {

// The steps of a level change, counted from the clear check or the boss ending.
constexpr double kClearCheckSeconds = 1;
constexpr double kNextLayoutSeconds = 1;
// Counted from the same moment as kNextLayoutSeconds, so it must stay the larger: at 1 and 1.5 the
// layout has half a second before LoadLevelNew shows it.
constexpr double kLevelShownSeconds = 1.5;
constexpr double kCardChoiceSeconds = 1;
constexpr double kAimIndicatorSeconds = 2;
constexpr double kPopupSeconds = 2;  // the rare-monster and dungeon progress popups
constexpr double kBossWinSeconds = 1;
// The Halloween monster comes on a second level when a roll of 1 to 100 is at most this.
constexpr int kHalloweenMonsterChance = 30;

}  // namespace

void GameManager::UpdateNumberOfBricks() {
    invoke("waitUpdateNumberOfBricks", kClearCheckSeconds);
}

void GameManager::waitUpdateNumberOfBricks() {
    countBricksAndMonsters();
    if (numberOfBricks > 0 || numberOfMonsters > 0 || flow.processLoadLevel ||
        screen.result.winPanel->activeSelf()) {
        return;
    }
    const bool dungeon = isDungeonBattle();
    // Index 2 is the third and last level outside a dungeon. A dungeon at stage 19 goes on to 20.
    // At 20 nextStage is false and the mission decides, so with the mission at monster none of the
    // three applies.
    const bool lastLevel = flow.currentLevelIndex >= 2 && !dungeon;
    const bool nextStage = !lastLevel && dungeon && flow.gameStage < 20;
    const bool nextLevel = !lastLevel && !nextStage && flow.gameMission == "brick";
    // A lost battle neither moves on nor turns into a win under its lose page; a revive carries
    // the change out.
    if ((lastLevel || nextStage || nextLevel) && losePageShown()) {
        clearCheckHeld_ = true;
        return;
    }
    if (lastLevel) {
        winAfterLastLevel();
    } else if (nextStage) {
        moveToNextDungeonStage();
    } else if (nextLevel) {
        moveToNextLevel();
    }
    // Also reached when none of the three applies: play stops even if no change was started.
    flow.gameEnable = false;
    if (paddlescript) paddlescript->isControlable = false;
    if (ballScript) ballScript->checkBreakBallActive();
}

void GameManager::moveToNextDungeonStage() {
    flow.gameLevel = 1;
    flow.currentLevelIndex = 0;
    flow.processLoadLevel = true;
    flow.gameStage += 1;
    destroyStageLevel();
    std::vector<engine::ObjectRef> rare = scene().findObjectsWithTag(Tags::monsterRare);
    if (rare.size() == 1) scene().destroy(*rare.front());
    numberFire = 0;
    departingLook();
    setAllBallinPlay();
    invoke("LoadLevelDungeonNextStage", kNextLayoutSeconds);
    invoke("LoadLevelNew", kLevelShownSeconds);
    showBaseCards();
    // LoadLevelNew turns the mission to monster for a boss level and does not turn it back, so it
    // is reset here.
    flow.gameMission = "brick";
}

void GameManager::moveToNextLevel() {
    // gameLevel goes up now but currentLevelIndex a second later, in GenerateLevelNew: leaving the
    // first level gives level 2 with index 0 until then.
    flow.gameLevel += 1;
    departingLook();
    if (paddlescript) paddlescript->setInactiveIndicator();
    setAllBallinPlay();
    flow.processLoadLevel = true;
    invoke("GenerateLevelNew", kNextLayoutSeconds);
    invoke("LoadLevelNew", kLevelShownSeconds);
}

void GameManager::gameOverBossDefeat() {
    if (paddlescript) paddlescript->isControlable = false;
    if (!isDungeonBattle()) {
        invoke("waitgameOverBossDefeat", kBossWinSeconds);
        return;
    }
    // Stage 20 ends the dungeon in the same way as a boss elsewhere; a boss at stage 10 leads on
    // to stage 11 instead.
    if (flow.gameStage >= 20) {
        engine::logger().debug("boss dead======");
        invoke("waitgameOverBossDefeat", kBossWinSeconds);
        return;
    }
    // A change is already on its way, and running the ending again would raise the stage twice.
    if (flow.processLoadLevel) return;
    if (losePageShown()) {
        bossEndingHeld_ = true;
        return;
    }
    endDungeonBossStage();
}

void GameManager::endDungeonBossStage() {
    flow.currentLevelIndex = 0;
    flow.gameStage += 1;
    flow.gameLevel = 1;
    setAllBallinPlay();
    flow.processLoadLevel = true;
    flow.gameEnable = false;
    destroyStageLevel();
    numberFire = 0;
    departingLook();
    invoke("LoadLevelDungeonNextStage", kNextLayoutSeconds);
    invoke("LoadLevelNew", kLevelShownSeconds);
    showBaseCards();
    flow.gameMission = "brick";
    if (ballScript) ballScript->checkBreakBallActive();
    stopMusic();
    startMusic();
}

void GameManager::setAllBallinPlay() {
    if (ballScript) ballScript->inPlay = false;
    if (ballShadowScript) ballShadowScript->inPlay = false;
}

void GameManager::destroyStageLevel() {
    for (const engine::ObjectRef& object : scene().findObjectsWithTag(Tags::stageLevel)) {
        scene().destroy(*object);
    }
}

void GameManager::GenerateLevelNew() {
    destroyStageLevel();
    flow.currentLevelIndex += 1;
    placeLayout();
    // A level that lacks a marker loses only that placement: its bricks are still counted and
    // its cards still dealt.
    engine::guardedCall("GameManager.setRareMonsterAndChest", [this] { setRareMonsterAndChest(); });
    // Counted after the chest step, so anything it placed with the brick tag is included; what the
    // Halloween step adds comes too late for this count.
    numberOfBricks = static_cast<int>(scene().countWithTag(Tags::brick));
    if (tutorialStep() >= TutorialStep::FirstBattleWon) setAnimationAbility();
    engine::guardedCall("GameManager.dressLevelForHalloween", [this] { dressLevelForHalloween(); });
}

void GameManager::dressLevelForHalloween() {
    const BattleLocation* location = findBattleLocation(flow.gameLocation);
    if (!isHalloweenSeason() || !location || location->kind != LocationKind::World ||
        tutorialStep() <= TutorialStep::GemChestOpened) {
        return;
    }
    if (flow.gameLevel == 3) {
        placeHalloweenCopy(halloweenObj, Tags::eventObjectPos);
    } else if (flow.gameLevel == 2) {
        // A roll of 30 places the monster, 31 does not. It can use the rareMonPos marker on a
        // second level because world locations roll for their rare monster on the third.
        const int roll = percentRoll();
        if (roll <= kHalloweenMonsterChance) placeHalloweenCopy(halloweenMonster, Tags::rareMonPos);
    }
}

void GameManager::LoadLevelDungeonNextStage() {
    placeLayout();
    // From here the clear check may act again, half a second before LoadLevelNew, so the new
    // bricks are counted in this same step.
    flow.processLoadLevel = false;
    numberOfBricks = static_cast<int>(scene().countWithTag(Tags::brick));
}

void GameManager::LoadLevelNew() {
    flow.gameOver = false;
    flow.processLoadLevel = false;
    arrivingLook();
    if (isBossStageLevel()) flow.gameMission = "monster";
    // The music is chosen for every level, so a boss tune never carries over into the next
    // stage and a tune that already fits plays on.
    startMusic();
    const bool dungeon = isDungeonBattle();
    showStageLabel(!dungeon);

    // The first case that applies decides the popup and returns: dungeon, unfinished tutorial,
    // rare monster, then the plain card deal.
    if (dungeon) {
        screen.dungeonProgress.popupDungeonProgress->setActive(true);
        screen.dungeonProgress.dungeonProgressMoveAnimator->setInteger("tolevel", flow.gameStage);
        engine::logger().debug("progress animator to stage:{}", flow.gameStage);
        invoke("hideStartLoadProgressDungeonPanel", kPopupSeconds);
        return;
    }
    if (tutorialStep() < TutorialStep::FirstBattleWon) {
        screen.tutorial.popupTutorial->setActive(true);
        buttonDialogClick();
        return;
    }
    if (isRareMonster) {
        screen.rareMonster.popupRareMonster->setActive(true);
        invoke("hidePopupRareAndShowCard", kPopupSeconds);
        return;
    }
    engine::logger().debug("===== show ability");
    invoke("ShowAbilityCardNew", kCardChoiceSeconds);
    invoke("ShowIndicatorThrow", kAimIndicatorSeconds);
}

// After the popup's 2 seconds the usual delays still run, so the cards come 3 seconds after
// LoadLevelNew and the aim indicator 4.
void GameManager::hidePopupRareAndShowCard() {
    screen.rareMonster.popupRareMonster->setActive(false);
    invoke("ShowAbilityCardNew", kCardChoiceSeconds);
    invoke("ShowIndicatorThrow", kAimIndicatorSeconds);
}

void GameManager::ShowAbilityCardNew() {
    screen.cards.popupSelectAbility->setActive(true);
    numberFire = 0;
}

void GameManager::ShowIndicatorThrow() {
    if (paddlescript) paddlescript->setActiveIndicator();
}

void GameManager::departingLook() {
    screen.transition.transitionLevelPanel->setActive(true);
    screen.transition.animatorTransitionLevel->setBool("isActive", true);
    animatorPaddleChar->setBool("isExit", true);
    animatorPaddleChar->setBool("isEnter", false);
}

void GameManager::arrivingLook() {
    screen.transition.transitionLevelPanel->setActive(false);
    screen.transition.animatorTransitionLevel->setBool("isActive", false);
    animatorPaddleChar->setBool("isEnter", true);
    animatorPaddleChar->setBool("isExit", false);
}

void GameManager::showBaseCards() {
    screen.hud.selectedAbility1->setPicture(abilityCardBase);
    screen.hud.selectedAbility2->setPicture(abilityCardBase);
    screen.hud.selectedAbility3->setPicture(abilityCardBase);
}

// With both panels active this is false, so a win already on show does not hold back a boss
// ending.
bool GameManager::losePageShown() const {
    return flow.gameOver && screen.result.losePanel->activeSelf() &&
           !screen.result.winPanel->activeSelf();
}
