/*
 * Brings a battle from its loaded scene to the start transition. onStart finds the scene's actors,
 * reads the chosen location and stage from the preferences, and takes the tutorial, dungeon, metal
 * or normal path. Each path dresses the field, places the brick layout, counts what stands there
 * and hands over to a delayed method called by name. Music, the greyed video buttons and the
 * opening of the curtain then follow on all paths.
 */
#include <string>

#include "battle/actors/battle_location.hpp"
#include "battle/actors/object_tags.hpp"
#include "battle/actors/shown_picture.hpp"
#include "battle/game_manager.hpp"
#include "data/halloween_season.hpp"
#include "data/localization_data.hpp"
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "data/tutorial_step.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/guarded_call.hpp"
#include "engine/platform/runtime.hpp"
#include "services/fallback_ad_engine.hpp"
#include "services/primary_ad_engine.hpp"

namespace {

engine::Preferences& prefs() {
    return engine::Runtime::current().prefs();
}

// How long the start transition shows before the battle opens, and before the tutorial begins.
constexpr double kStartTransitionSeconds = 1.5;
constexpr double kTutorialStartSeconds = 0.4;

// The text keys of the four dungeons' names.
const char* dungeonNameKey(const std::string& location) {
    if (location == "blaze") return "dNameBlaze";
    if (location == "bolt") return "dNameBolt";
    if (location == "gaia") return "dNameGaia";
    return "dNameLevi";
}

}  // namespace

// The engine runs every scene at the fixed 50 frames a second the battle asks for, so the
// sequence has no frame rate to set.
void GameManager::onStart() {
    // Has to come first, because dressing the field and placing the layout go through gl, which is
    // found here.
    findSceneActors();
    screen.hud.goldText->setText(std::to_string(earnings.gold));
    readSelection();

    // A location that is not found leaves both flags false and is treated as a normal stage.
    const BattleLocation* location = findBattleLocation(flow.gameLocation);
    const bool dungeon = location && location->kind == LocationKind::Dungeon;
    const bool metal = location && location->kind == LocationKind::Metal;
    showStageLabel(!dungeon && !metal);

    stageDamage = 2;
    if (dungeon || metal || flow.gameLocation == "river") houses->setActive(false);
    if (dungeon) stageDamage = 5;
    if (flow.gameLocation == "leviathan") bubble->setActive(true);

    // Tested before the location, so a player who has not won the first battle gets the tutorial
    // whatever was selected.
    if (tutorialStep() < TutorialStep::FirstBattleWon) {
        startTutorialPath();
    } else if (dungeon) {
        startDungeonPath();
    } else if (metal) {
        // The stored stage is ignored for a metal battle, as it is for a dungeon.
        flow.gameStage = 1;
        dressFieldAndPlaceFirstLayout();
        levelStartBlock();
    } else {
        dressFieldAndPlaceFirstLayout();
        levelStartBlock();
        engine::guardedCall("GameManager.halloweenAtStart", [this] { halloweenAtStart(); });
    }

    startMusic();
    greyExhaustedVideoButtons();
    // Opened last, when the field is already dressed. leaveForWorldMap sets the same flag to false
    // to close the curtain again.
    screen.transition.loadingWindowAnimator->setBool("isOpen", true);
}

void GameManager::findSceneActors() {
    engine::Scene& s = scene();
    ballScript = s.findObjectOfType<FieldBall>();
    ballShadowScript = s.findObjectOfType<FieldShadowBall>();
    paddlescript = s.findObjectOfType<FieldPaddle>();
    gl = s.findObjectOfType<GameLevelEngine>();
    primaryAdEngine = s.findObjectOfType<PrimaryAdEngine>();
    fallbackAdEngine = s.findObjectOfType<FallbackAdEngine>();
}

void GameManager::readSelection() {
    flow.isEnterbattle = true;
    flow.gameMission = "brick";
    flow.gameLocation = prefs().getString(PrefKeys::selLocation);
    flow.gameStage = prefs().getInt(PrefKeys::selStage);
    itemIDGet.fill(-1);
    // Must be set before showStageLabel and setCurrentdata run, since both read it.
    flow.gameLevel = 1;
    freeAds = SaveSystem::LoadPlayer().isFreeAds;
    flow.popup = "no";
}

// With a global stage number of 23 and level 1 the label reads "23-1", or just "23" for a dungeon
// or metal battle.
void GameManager::showStageLabel(bool withLevel) {
    std::string label = std::to_string(globalStageNumber());
    if (withLevel) label += "-" + std::to_string(flow.gameLevel);
    screen.hud.stageLevelText->setText(label);
}

// Overwrites the stored selection with the first grassland stage and puts the damage back to 2, in
// case a dungeon had raised it. The stats are not computed here; showPopupTutorialThrowBall does
// that after dialog step 3.
void GameManager::startTutorialPath() {
    flow.gameLocation = "grassland";
    flow.gameStage = 1;
    stageDamage = 2;
    dressFieldAndPlaceFirstLayout();
    countBricksAndMonsters();
    screen.transition.transitionLevelPanel->setActive(true);
    animatorPaddleChar->setBool("isExit", true);
    invoke("hideStartTutorial", kTutorialStartSeconds);
}

// Leaves out setCurrentdata, unlike levelStartBlock, because the dungeon's equipment slots are
// reset only when the transition closes.
void GameManager::startDungeonPath() {
    flow.gameStage = 1;
    dressFieldAndPlaceFirstLayout();
    countBricksAndMonsters();
    screen.dungeonProgress.textPopUpProgressDungeonName->setText(
        LocalizationData::getText(dungeonNameKey(flow.gameLocation)));
    screen.transition.transitionLevelPanel->setActive(true);
    screen.transition.animatorTransitionLevel->setBool("isStart", true);
    animatorPaddleChar->setBool("isEnter", true);
    invoke("hideStartLoadTransitionLevelPanelShowChooseWeapon", kStartTransitionSeconds);
}

// The stats and equipment pictures are set at once, while the method that closes the transition
// waits 1.5 seconds.
void GameManager::levelStartBlock() {
    countBricksAndMonsters();
    screen.transition.transitionLevelPanel->setActive(true);
    screen.transition.animatorTransitionLevel->setBool("isStart", true);
    animatorPaddleChar->setBool("isEnter", true);
    invoke("hideStartLoadTransitionLevelPanel", kStartTransitionSeconds);
    setCurrentdata();
}

void GameManager::dressFieldAndPlaceFirstLayout() {
    gl->setTerrainWall(flow.gameLocation);
    placeLayout();
}

void GameManager::placeLayout() {
    engine::GameObject& layout =
        gl->getLevelStage(flow.gameLocation, flow.gameStage, flow.currentLevelIndex);
    engine::GameObject& copy = scene().instantiate(layout, {0, -1, 0});
    copy.transform().setRotation(0);
}

// Counts by tag across the scene, so it has to follow placeLayout or the new layout's bricks and
// monsters would be missed.
void GameManager::countBricksAndMonsters() {
    numberOfBricks = static_cast<int>(scene().countWithTag(Tags::brick));
    numberOfMonsters = static_cast<int>(scene().countWithTag(Tags::monster));
}

void GameManager::greyExhaustedVideoButtons() {
    auto over = [](const char* key) { return prefs().getInt(key) > 4; };
    if (over(PrefKeys::countRevive)) showPicture(*screen.result.buttonRevive, buttonDisabled);
    if (over(PrefKeys::countReward)) showPicture(*screen.result.buttonDoubleReward, buttonDisabled);
    // One button serves both offers, so either count going above 4 greys it.
    if (over(PrefKeys::countPlayNext) || over(PrefKeys::countPlayRetry)) {
        showPicture(*screen.result.buttonFreeRetryNext, buttonDisabled);
    }
}

void GameManager::halloweenAtStart() {
    // Needs a tutorial step beyond GemChestOpened; that step itself is not enough.
    if (!isHalloweenSeason() || tutorialStep() <= TutorialStep::GemChestOpened) return;
    placeHalloweenCopy(halloweenObj, Tags::eventObjectPos);
}

// Puts a copy of the template where the tagged object stands, with its rotation. Without such an
// object nothing is placed, and the monster shadow keeps its picture too. Otherwise the shadow, if
// there is one, takes the picture of gl's charShadow.
void GameManager::placeHalloweenCopy(const engine::ObjectRef& templateRef,
                                     const std::string& positionTag) {
    engine::ObjectRef position = scene().findWithTag(positionTag);
    if (!position) return;
    engine::GameObject& copy = scene().instantiate(*templateRef, position->transform().position());
    copy.transform().setRotation(position->transform().rotation());
    engine::ObjectRef shadow = scene().findWithTag(Tags::monsterShadow);
    if (shadow) showPicture(*shadow, shownPicture(*gl->charShadow));
}
