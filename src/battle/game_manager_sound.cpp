/*
 * Plays the battle's effects and music and applies the player's sound settings. Effects are
 * silenced by volume: setVolumeSound sets it, and playEffect starts a source without looking at a
 * setting. Music is held back at the start instead, by startMusic, which also picks the tune that
 * fits the battle. The short play methods give the rest of the battle one call for each effect.
 */
#include "battle/game_manager.hpp"
#include "data/pref_keys.hpp"
#include "engine/platform/runtime.hpp"

namespace {

constexpr float kNormalMusicVolume = 0.8f;
// The win tune plays this long before its loop takes over.
constexpr double kWinTuneSeconds = 3;

// Only a stored 1 counts as on; any other number is off.
bool preferenceOn(const char* key) {
    return engine::Runtime::current().prefs().getInt(key) == 1;
}

}  // namespace

// The setting is read once per call, so a change takes effect only when this runs again. An effect
// source left out of the list would keep its old volume with sound turned off. The win and lose
// tunes follow the sound setting, not the music setting.
void GameManager::setVolumeSound() {
    const float volume = preferenceOn(PrefKeys::soundEnable) ? 1.0f : 0.0f;
    for (auto* source :
         {&sounds.audioBounceBrick, &sounds.audioBounceWall, &sounds.audioBounceShield,
          &sounds.audioBounceMonster, &sounds.audioDestroyMonster, &sounds.audioDestroyBrick,
          &sounds.audioBurn, &sounds.audioMonsterAttack, &sounds.audioGetCoin,
          &sounds.audioGetHeart, &sounds.audioGetDamage, &sounds.audioGetItemSoul,
          &sounds.audioCardFlip, &sounds.audioCardShuffle, &sounds.audioSkillActive,
          &sounds.audioButtonClick, &sounds.audioBattleWIN, &sounds.audioBattleWINLoop,
          &sounds.audioBattleLOSE}) {
        (*source)->setVolume(volume);
    }
}

// The boss test comes first, so a battle that passes both tests gets the boss tune.
engine::AudioSource& GameManager::fittingMusic() {
    if (isBossStageLevel()) return *sounds.musicQuestBoss;
    if (isDungeonBattle()) return *sounds.musicQuestDungeon;
    return *sounds.musicQuestNormal;
}

// Another battle tune that still sounds is stopped; the fitting one plays on if it already does.
void GameManager::startMusic() {
    engine::AudioSource& fitting = fittingMusic();
    for (auto* music :
         {&sounds.musicQuestNormal, &sounds.musicQuestBoss, &sounds.musicQuestDungeon}) {
        if (music->get() != &fitting && (*music)->isPlaying()) (*music)->stop();
    }
    // Checked only after the loop above, so a tune that no longer fits is stopped even with music
    // turned off.
    if (!preferenceOn(PrefKeys::musicEnable) || fitting.isPlaying()) return;
    fitting.play();
}

// The win loop is stopped along with the music, although its volume follows the sound setting.
void GameManager::stopMusic() {
    sounds.musicQuestNormal->stop();
    sounds.musicQuestBoss->stop();
    sounds.musicQuestDungeon->stop();
    sounds.audioBattleWINLoop->stop();
}

// Suspends for three seconds while the battle goes on, then starts the loop.
engine::Routine GameManager::playWINMusic() {
    sounds.audioBattleWIN->play();
    co_await engine::seconds(kWinTuneSeconds);
    sounds.audioBattleWINLoop->play();
}

// Sets all three tunes, not just the one playing, so a later change of tune keeps the same volume.
void GameManager::normalVolumeMusic() {
    sounds.musicQuestNormal->setVolume(kNormalMusicVolume);
    sounds.musicQuestBoss->setVolume(kNormalMusicVolume);
    sounds.musicQuestDungeon->setVolume(kNormalMusicVolume);
}

// The source must be assigned, as it is used without a test.
void GameManager::playEffect(const engine::Ref<engine::AudioSource>& source) {
    source->play();
}

void GameManager::playBounceBrick() {
    playEffect(sounds.audioBounceBrick);
}
void GameManager::playBounceMonster() {
    playEffect(sounds.audioBounceMonster);
}
void GameManager::playDestroyBrick() {
    playEffect(sounds.audioDestroyBrick);
}
void GameManager::playDestroyMonster() {
    playEffect(sounds.audioDestroyMonster);
}
void GameManager::playBurn() {
    playEffect(sounds.audioBurn);
}
void GameManager::playGetItemSoul() {
    playEffect(sounds.audioGetItemSoul);
}
void GameManager::playMonsterAttack() {
    playEffect(sounds.audioMonsterAttack);
}
void GameManager::playGetCoin() {
    playEffect(sounds.audioGetCoin);
}
void GameManager::playGetHeart() {
    playEffect(sounds.audioGetHeart);
}
void GameManager::playGetDamage() {
    playEffect(sounds.audioGetDamage);
}
void GameManager::playBounceWall() {
    playEffect(sounds.audioBounceWall);
}
void GameManager::playBounceShield() {
    playEffect(sounds.audioBounceShield);
}
