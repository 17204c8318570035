#include "status/status_sounds.hpp"

#include "engine/audio/audio.hpp"
#include "engine/audio/stock_sounds.hpp"

namespace status_sounds {

void registerStatusSounds() {
    auto& clips = engine::Audio::current().clips();
    clips.add(kClick, engine::sounds::click());
    // Loops while a sentence is typed: a soft tick for every letter at the frame rate.
    clips.add(kTyping, engine::sounds::ticks(8, 0.06));
    clips.add(kSuccess, engine::sounds::chime());
    clips.add(kSell, engine::sounds::coin());
}

}  // namespace status_sounds
