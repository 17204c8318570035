#pragma once
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/ref.hpp"

// The plain parts of the battle's state that GameManager holds; the actors and the screens read
// them by these names.

// Where the battle stands and how it goes on: the location, stage and level, the layout of the
// level, its mission and the flags of its state.
struct BattleFlow {
    std::string gameMission;    // "brick", or "monster" on a boss level
    std::string gameLocation;   // location key of the battle
    int gameStage = 0;          // stage 1 to 20 within the location
    int gameLevel = 0;          // level 1 to 3 within the stage
    int currentLevelIndex = 0;  // layout index 0 to 2 of the current level
    // Level index whose experience reward was already added; -1 so that the level where the
    // battle first ends is paid, whichever index it has.
    int passedLevel = -1;
    bool gameOver = false;          // the battle has ended, won or lost
    bool gameEnable = false;        // the player controls the battle
    bool processLoadLevel = false;  // a level or stage load is pending
    bool isEnterbattle = true;      // the player has not yet had control
    std::string popup;              // the open popup: "no", "exit", "levelup", "ads", "gameover"
};

// The character's stats in the running battle.
struct CharacterStats {
    int maxhp = 0;
    int hp = 0;
    int atk = 0;
    int def = 0;
    int spd = 0;
    int damage = 1;  // damage of one ball hit
};

// What the battle has earned: the running sums, and the parts of them already written to the
// player record (the result page pays only the rest).
struct BattleEarnings {
    int gold = 0;
    int exp = 0;
    int gem = 0;
    int goldSaved = 0;
    int gemSaved = 0;
    int expSaved = 0;
};

// The battle's audio sources, children of the controller's object by these names.
struct BattleSounds {
    // Music.
    engine::Ref<engine::AudioSource> musicQuestNormal;
    engine::Ref<engine::AudioSource> musicQuestBoss;
    engine::Ref<engine::AudioSource> musicQuestDungeon;
    // Effects, in the order the effect volume is set.
    engine::Ref<engine::AudioSource> audioBounceBrick;
    engine::Ref<engine::AudioSource> audioBounceWall;
    engine::Ref<engine::AudioSource> audioBounceShield;
    engine::Ref<engine::AudioSource> audioBounceMonster;
    engine::Ref<engine::AudioSource> audioDestroyMonster;
    engine::Ref<engine::AudioSource> audioDestroyBrick;
    engine::Ref<engine::AudioSource> audioBurn;
    engine::Ref<engine::AudioSource> audioMonsterAttack;
    engine::Ref<engine::AudioSource> audioGetCoin;
    engine::Ref<engine::AudioSource> audioGetHeart;
    engine::Ref<engine::AudioSource> audioGetDamage;
    engine::Ref<engine::AudioSource> audioGetItemSoul;
    engine::Ref<engine::AudioSource> audioCardFlip;
    engine::Ref<engine::AudioSource> audioCardShuffle;
    engine::Ref<engine::AudioSource> audioSkillActive;
    engine::Ref<engine::AudioSource> audioButtonClick;
    engine::Ref<engine::AudioSource> audioBattleWIN;
    engine::Ref<engine::AudioSource> audioBattleWINLoop;
    engine::Ref<engine::AudioSource> audioBattleLOSE;
};
