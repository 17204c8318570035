#include <string>

#include "battle/game_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/platform/runtime.hpp"

namespace {

engine::Rigidbody2D* bodyOf(const engine::Behaviour& ball) {
    return ball.gameObject().getComponent<engine::Rigidbody2D>();
}

}  // namespace

void GameManager::GameOver() {
    gameOver = true;
    gameOverPanel->setActive(true);
    popup = "gameover";
    stopMusic();
}

void GameManager::winAfterLastLevel() {
    if (winPanel->activeSelf()) return;
    winSequence();
    endTutorialAtWin();
}

void GameManager::waitgameOverBossDefeat() {
    winSequence();
}

// A battle is won at most once; a win that comes due after a loss replaces the lose page.
void GameManager::winSequence() {
    if (winPanel->activeSelf()) return;
    GameOver();
    winPanel->setActive(true);
    losePanel->setActive(false);
    startRoutine("GameManager.playWINMusic", playWINMusic());
    setAllBallinPlay();
    ballHold_ = {};
}

void GameManager::declareLoss() {
    hp = 0;
    winPanel->setActive(false);
    losePanel->setActive(true);
    playEffect(audioBattleLOSE);
    GameOver();
    gameEnable = false;
    engine::Runtime::current().analytics().send("battle", {{"condition", "lose"},
                                                           {"location", gameLocation},
                                                           {"stage", std::to_string(gameStage)},
                                                           {"level", std::to_string(gameLevel)},
                                                           {"star", "0"},
                                                           {"charLv", std::to_string(level)}});
    holdBalls();
}

void GameManager::battleRevived() {
    normalVolumeMusic();
    startMusic();
    releaseBalls();
    if (bossEndingHeld_) {
        bossEndingHeld_ = false;
        gameOverBossDefeat();
    }
    if (clearCheckHeld_) {
        clearCheckHeld_ = false;
        waitUpdateNumberOfBricks();
    }
}

// The balls would otherwise hang wherever the loss caught them, still moving but no longer
// steered; their velocity is kept aside for a revive.
void GameManager::holdBalls() {
    if (ballHold_.held) return;
    ballHold_.held = true;
    if (ballScript) {
        if (auto* body = bodyOf(*ballScript)) {
            ballHold_.ballVelocity = body->velocity();
            body->setVelocity({0, 0});
        }
    }
    if (ballShadowScript) {
        if (auto* body = bodyOf(*ballShadowScript)) {
            ballHold_.shadowVelocity = body->velocity();
            body->setVelocity({0, 0});
        }
    }
}

void GameManager::releaseBalls() {
    if (!ballHold_.held) return;
    if (ballScript) {
        if (auto* body = bodyOf(*ballScript)) body->setVelocity(ballHold_.ballVelocity);
    }
    if (ballShadowScript) {
        if (auto* body = bodyOf(*ballShadowScript)) body->setVelocity(ballHold_.shadowVelocity);
    }
    ballHold_ = {};
}
