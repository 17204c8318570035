#include "battle/game_manager.hpp"
#include "data/pref_keys.hpp"
#include "engine/platform/runtime.hpp"

namespace {

constexpr float kNormalMusicVolume = 0.8f;
// The win tune plays this long before its loop takes over.
constexpr double kWinTuneSeconds = 3;

bool preferenceOn(const char* key) {
    return engine::Runtime::current().prefs().getInt(key) == 1;
}

}  // namespace

void GameManager::setVolumeSound() {
    const float volume = preferenceOn(PrefKeys::soundEnable) ? 1.0f : 0.0f;
    for (auto* source :
         {&audioBounceBrick, &audioBounceWall, &audioBounceShield, &audioBounceMonster,
          &audioDestroyMonster, &audioDestroyBrick, &audioBurn, &audioMonsterAttack, &audioGetCoin,
          &audioGetHeart, &audioGetDamage, &audioGetItemSoul, &audioCardFlip, &audioCardShuffle,
          &audioSkillActive, &audioButtonClick, &audioBattleWIN, &audioBattleWINLoop,
          &audioBattleLOSE}) {
        (*source)->setVolume(volume);
    }
}

engine::AudioSource& GameManager::fittingMusic() {
    if (isBossStageLevel()) return *musicQuestBoss;
    if (isDungeonBattle()) return *musicQuestDungeon;
    return *musicQuestNormal;
}

// Another battle tune that still sounds is stopped; the fitting one plays on if it already does.
void GameManager::startMusic() {
    engine::AudioSource& fitting = fittingMusic();
    for (auto* music : {&musicQuestNormal, &musicQuestBoss, &musicQuestDungeon}) {
        if (music->get() != &fitting && (*music)->isPlaying()) (*music)->stop();
    }
    if (!preferenceOn(PrefKeys::musicEnable) || fitting.isPlaying()) return;
    fitting.play();
}

void GameManager::stopMusic() {
    musicQuestNormal->stop();
    musicQuestBoss->stop();
    musicQuestDungeon->stop();
    audioBattleWINLoop->stop();
}

engine::Routine GameManager::playWINMusic() {
    audioBattleWIN->play();
    co_await engine::seconds(kWinTuneSeconds);
    audioBattleWINLoop->play();
}

void GameManager::normalVolumeMusic() {
    musicQuestNormal->setVolume(kNormalMusicVolume);
    musicQuestBoss->setVolume(kNormalMusicVolume);
    musicQuestDungeon->setVolume(kNormalMusicVolume);
}

void GameManager::playEffect(const engine::Ref<engine::AudioSource>& source) {
    source->play();
}

void GameManager::playBounceBrick() {
    playEffect(audioBounceBrick);
}
void GameManager::playBounceMonster() {
    playEffect(audioBounceMonster);
}
void GameManager::playDestroyBrick() {
    playEffect(audioDestroyBrick);
}
void GameManager::playDestroyMonster() {
    playEffect(audioDestroyMonster);
}
void GameManager::playBurn() {
    playEffect(audioBurn);
}
void GameManager::playGetItemSoul() {
    playEffect(audioGetItemSoul);
}
void GameManager::playMonsterAttack() {
    playEffect(audioMonsterAttack);
}
void GameManager::playGetCoin() {
    playEffect(audioGetCoin);
}
void GameManager::playGetHeart() {
    playEffect(audioGetHeart);
}
void GameManager::playGetDamage() {
    playEffect(audioGetDamage);
}
void GameManager::playBounceWall() {
    playEffect(audioBounceWall);
}
void GameManager::playBounceShield() {
    playEffect(audioBounceShield);
}
