#include "meta/cover_sounds.hpp"

#include "engine/audio/audio.hpp"
#include "engine/audio/stock_music.hpp"
#include "engine/audio/stock_sounds.hpp"

namespace cover_sounds {

void registerCoverSounds() {
    auto& clips = engine::Audio::current().clips();
    clips.add(kClick, engine::sounds::click());
    // Loops while a sentence is typed: a soft tick for every letter at the frame rate.
    clips.add(kTyping, engine::sounds::ticks(8, 0.06));
    clips.add(kGetItem, engine::sounds::jingle());
    clips.add(kWrongCode, engine::sounds::buzz());
    clips.add(kStoryMusic, engine::music::adventureTheme());
}

}  // namespace cover_sounds
