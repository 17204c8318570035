#include "battle/game_manager.hpp"
#include "data/music_script.hpp"
#include "data/pref_keys.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/platform/runtime.hpp"

namespace {

// The loading curtain closes for this long before the world map loads.
constexpr double kCurtainSeconds = 0.8;

}  // namespace

void GameManager::pause() {
    popupBacktoMenu->setActive(true);
    gameEnable = false;
    if (ballScript) ballScript->isPause = true;
    if (paddlescript) paddlescript->isControlable = false;
    popup = "exit";
}

void GameManager::resume() {
    popupBacktoMenu->setActive(false);
    gameEnable = true;
    if (ballScript) {
        ballScript->isPause = false;
        ballScript->returnFromPause();
    }
    if (paddlescript) paddlescript->isControlable = true;
    popup = "no";
}

void GameManager::ButtonBackToQuestMenu() {
    pause();
    playEffect(audioButtonClick);
}

void GameManager::ButtonCloseQuitMenu() {
    resume();
    playEffect(audioButtonClick);
}

// With no interstitial to show, every quit leaves at once; the count still grows, so the
// interstitials start from the third quit once there are any.
void GameManager::ExecuteQuitBattle() {
    engine::Preferences& prefs = engine::Runtime::current().prefs();
    prefs.setInt(PrefKeys::totalBattle, prefs.getInt(PrefKeys::totalBattle) + 1);
    startRoutine("GameManager.leaveForWorldMap", leaveForWorldMap());
    playEffect(audioButtonClick);
}

engine::Routine GameManager::leaveForWorldMap() {
    loadingWindowAnimator->setBool("isOpen", false);
    co_await engine::seconds(kCurtainSeconds);
    engine::Runtime::current().prefs().setString(PrefKeys::previousScreen, "battle");
    if (MusicScript* music = menuMusic()) music->PlayMusic();
    manager().loadScene("WorldScene");
}
