/*
 * Wires the battle controller to its engine hooks and answers a few questions about where the
 * battle stands. The constructor makes the flow's steps reachable by name, scene creation sets the
 * labels and sound, and each frame checks the back key against the popup recorded in the flow
 * state. The queries read the location, stage and level from that same state and change nothing.
 */
#include "battle/game_manager.hpp"

#include "battle/actors/battle_location.hpp"
#include "data/music_script.hpp"
#include "engine/input/input.hpp"

// Each string is the key its step is started by. The compiler checks the method but not the
// string, so a renamed step needs its key and every use of that key changed as well.
GameManager::GameManager() {
    registerCall("waitUpdateNumberOfBricks", &GameManager::waitUpdateNumberOfBricks);
    registerCall("GenerateLevelNew", &GameManager::GenerateLevelNew);
    registerCall("LoadLevelNew", &GameManager::LoadLevelNew);
    registerCall("LoadLevelDungeonNextStage", &GameManager::LoadLevelDungeonNextStage);
    registerCall("hideStartLoadTransitionLevelPanel",
                 &GameManager::hideStartLoadTransitionLevelPanel);
    registerCall("hideStartLoadTransitionLevelPanelShowChooseWeapon",
                 &GameManager::hideStartLoadTransitionLevelPanelShowChooseWeapon);
    registerCall("hideStartLoadProgressDungeonPanel",
                 &GameManager::hideStartLoadProgressDungeonPanel);
    registerCall("hidePopupRareAndShowCard", &GameManager::hidePopupRareAndShowCard);
    registerCall("ShowAbilityCardNew", &GameManager::ShowAbilityCardNew);
    registerCall("ShowIndicatorThrow", &GameManager::ShowIndicatorThrow);
    registerCall("waitgameOverBossDefeat", &GameManager::waitgameOverBossDefeat);
    registerCall("gameOverBossDefeat", &GameManager::gameOverBossDefeat);
    registerCall("hideStartTutorial", &GameManager::hideStartTutorial);
    registerCall("showPopupTutorial", &GameManager::showPopupTutorial);
    registerCall("showPopupTutorialThrowBall", &GameManager::showPopupTutorialThrowBall);
    registerCall("setAndShowPopupChosenCard", &GameManager::setAndShowPopupChosenCard);
}

void GameManager::onCreate() {
    labelStep();
    // There may be no menu music in the scene, so the result is tested before use.
    if (MusicScript* music = menuMusic()) music->StopMusic();
    setVolumeSound();
}

MusicScript* GameManager::menuMusic() const {
    engine::ObjectRef bgm = scene().findWithTag(MusicScript::kTag);
    return bgm ? bgm->getComponent<MusicScript>() : nullptr;
}

void GameManager::onUpdate() {
    if (!engine::Input::of(manager()).backPressed()) return;
    // The popup's name decides what the back key does, and one press takes one branch. Closing the
    // level-up or ad-wait popup sets "gameover", which no branch handles, so further presses then
    // do nothing.
    if (flow.popup == "no") {
        if (flow.gameEnable) pause();
    } else if (flow.popup == "exit") {
        resume();
    } else if (flow.popup == "levelup") {
        screen.levelUp.popupLvUp->setActive(false);
        flow.popup = "gameover";
    } else if (flow.popup == "ads") {
        screen.waitAds.popupWaitAds->setActive(false);
        flow.popup = "gameover";
    }
}

bool GameManager::isDungeonBattle() const {
    // A location missing from the table gives null here and counts as no dungeon.
    const BattleLocation* location = findBattleLocation(flow.gameLocation);
    return location && location->kind == LocationKind::Dungeon;
}

int GameManager::globalStageNumber() const {
    static constexpr std::pair<const char*, int> kOffsets[] = {{"forest", 20},     {"river", 40},
                                                               {"desert", 60},     {"snow", 80},
                                                               {"graveyard", 100}, {"cave", 120}};
    // Stage 3 of the forest becomes 23. A location not listed, such as the grassland or a dungeon,
    // keeps its own stage number.
    for (const auto& [key, offset] : kOffsets) {
        if (flow.gameLocation == key) return flow.gameStage + offset;
    }
    return flow.gameStage;
}

bool GameManager::isBossStageLevel() const {
    if (!isBossStage(flow.gameStage)) return false;
    // A dungeon stage has its boss on level 1; elsewhere the boss waits until level 3.
    return isDungeonBattle() ? flow.gameLevel == 1 : flow.gameLevel == 3;
}
