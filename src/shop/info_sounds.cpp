/*
 * Synthesises the screen's two clips and adds them to the current audio's clips under the keys
 * that the scene's sound sources use.
 */
#include "shop/info_sounds.hpp"

#include "engine/audio/audio.hpp"
#include "engine/audio/stock_sounds.hpp"

namespace info_sounds {

void registerInfoSounds() {
    auto& clips = engine::Audio::current().clips();
    clips.add(kSetMaterial, engine::sounds::sparkle());
    clips.add(kFuseSuccess, engine::sounds::fanfare());
}

}  // namespace info_sounds
