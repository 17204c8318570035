/*
 * Fills the clip library of the current audio instance in one pass, pairing each key constant of
 * the header with a clip made by a stock music or stock sound recipe. It has to run before a
 * battle clip is looked up by its key.
 */
#include "battle/battle_sounds.hpp"

#include "engine/audio/audio.hpp"
#include "engine/audio/stock_music.hpp"
#include "engine/audio/stock_sounds.hpp"

namespace battle_sounds {

void registerBattleSounds() {
    namespace music = engine::music;
    namespace sounds = engine::sounds;
    engine::AudioClipLibrary& clips = engine::Audio::current().clips();
    clips.add(kMusicNormal, music::adventureTheme());
    clips.add(kMusicBoss, music::bossTheme());
    clips.add(kMusicDungeon, music::caveTheme());

    // Brick, wall and shield share one recipe and differ only in its argument: 660, 440 and 520.
    clips.add(kBounceBrick, sounds::hit(660));
    clips.add(kBounceWall, sounds::hit(440));
    clips.add(kBounceShield, sounds::hit(520));
    clips.add(kBounceMonster, sounds::thud());
    clips.add(kDestroyMonster, sounds::breakSound(220));
    clips.add(kDestroyBrick, sounds::breakSound(520));
    clips.add(kBurn, sounds::crackle());
    clips.add(kMonsterAttack, sounds::zap());
    clips.add(kGetCoin, sounds::coin());
    clips.add(kGetHeart, sounds::chime());
    clips.add(kGetDamage, sounds::buzz());
    clips.add(kGetItemSoul, sounds::sparkle());
    clips.add(kCardFlip, sounds::swish());
    clips.add(kCardShuffle, sounds::shuffle());
    clips.add(kSkillActive, sounds::powerUp());
    clips.add(kButtonClick, sounds::click());
    clips.add(kBattleWin, sounds::fanfare());
    // Made by a music recipe, although its key stands among the effects.
    clips.add(kBattleWinLoop, music::victoryTheme());
    clips.add(kBattleLose, sounds::defeat());
}

}  // namespace battle_sounds
