#include "battle/game_manager.hpp"
#include "data/music_script.hpp"
#include "data/pref_keys.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/platform/runtime.hpp"
#include "services/primary_ad_engine.hpp"

namespace {

// The loading curtain closes for this long before the world map loads.
constexpr double kCurtainSeconds = 0.8;
// The quit that first tries to show an interstitial.
constexpr int kQuitsBeforeInterstitial = 3;

}  // namespace

void GameManager::pause() {
    screen.exit.popupBacktoMenu->setActive(true);
    flow.gameEnable = false;
    if (ballScript) ballScript->isPause = true;
    if (paddlescript) paddlescript->isControlable = false;
    flow.popup = "exit";
}

void GameManager::resume() {
    screen.exit.popupBacktoMenu->setActive(false);
    flow.gameEnable = true;
    if (ballScript) {
        ballScript->isPause = false;
        ballScript->returnFromPause();
    }
    if (paddlescript) paddlescript->isControlable = true;
    flow.popup = "no";
}

void GameManager::ButtonBackToQuestMenu() {
    pause();
    playEffect(sounds.audioButtonClick);
}

void GameManager::ButtonCloseQuitMenu() {
    resume();
    playEffect(sounds.audioButtonClick);
}

// From the third quit since the last interstitial on, the quit waits for an interstitial when
// one is loaded; the count starts again only once an interstitial has ended a battle.
void GameManager::ExecuteQuitBattle() {
    engine::Preferences& prefs = engine::Runtime::current().prefs();
    const int quits = prefs.getInt(PrefKeys::totalBattle) + 1;
    prefs.setInt(PrefKeys::totalBattle, quits);
    if (quits < kQuitsBeforeInterstitial || freeAds || !primaryAdEngine ||
        !primaryAdEngine->ShowInterstitialAd()) {
        startRoutine("GameManager.leaveForWorldMap", leaveForWorldMap());
    } else {
        waitingQuit_ = true;
    }
    playEffect(sounds.audioButtonClick);
}

// The engine reports every end of an interstitial, and may report a failed load at any time;
// only a quit that showed one is finished here.
void GameManager::QuitBattleAfterInterstitial() {
    if (!waitingQuit_) return;
    waitingQuit_ = false;
    engine::Runtime::current().prefs().setInt(PrefKeys::totalBattle, 0);
    startRoutine("GameManager.leaveForWorldMap", leaveForWorldMap());
}

engine::Routine GameManager::leaveForWorldMap() {
    screen.transition.loadingWindowAnimator->setBool("isOpen", false);
    co_await engine::seconds(kCurtainSeconds);
    engine::Runtime::current().prefs().setString(PrefKeys::previousScreen, "battle");
    if (MusicScript* music = menuMusic()) music->PlayMusic();
    manager().loadScene("WorldScene");
}
