/*
 * Holds the string keys that tie the battle's sound sources to their clips, so the code that
 * registers a clip and the code that plays it name it through the same constant. The registering
 * function has to run before the keys can be resolved. A key added here also needs its own line in
 * that function.
 */
#pragma once

// The clips of the battle's three music sources and nineteen effect sources, by key.
namespace battle_sounds {

inline constexpr const char* kMusicNormal = "battle/musicNormal";
inline constexpr const char* kMusicBoss = "battle/musicBoss";
inline constexpr const char* kMusicDungeon = "battle/musicDungeon";

// The keys of the effects start here. The strings must stay distinct, since each one identifies a
// single clip in the library.
inline constexpr const char* kBounceBrick = "battle/bounceBrick";
inline constexpr const char* kBounceWall = "battle/bounceWall";
inline constexpr const char* kBounceShield = "battle/bounceShield";
inline constexpr const char* kBounceMonster = "battle/bounceMonster";
inline constexpr const char* kDestroyMonster = "battle/destroyMonster";
inline constexpr const char* kDestroyBrick = "battle/destroyBrick";
inline constexpr const char* kBurn = "battle/burn";
inline constexpr const char* kMonsterAttack = "battle/monsterAttack";
inline constexpr const char* kGetCoin = "battle/getCoin";
inline constexpr const char* kGetHeart = "battle/getHeart";
inline constexpr const char* kGetDamage = "battle/getDamage";
inline constexpr const char* kGetItemSoul = "battle/getItemSoul";
inline constexpr const char* kCardFlip = "battle/cardFlip";
inline constexpr const char* kCardShuffle = "battle/cardShuffle";
inline constexpr const char* kSkillActive = "battle/skillActive";
inline constexpr const char* kButtonClick = "battle/buttonClick";
inline constexpr const char* kBattleWin = "battle/battleWin";
inline constexpr const char* kBattleWinLoop = "battle/battleWinLoop";
inline constexpr const char* kBattleLose = "battle/battleLose";

// Registers the synthesised recipe of every clip above with the run's clip library.
void registerBattleSounds();

}  // namespace battle_sounds
