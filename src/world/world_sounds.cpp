/*
 * Adds a click, a jingle and a buzz to the current audio's clips, under the name constants from
 * the header.
 */
#include "world/world_sounds.hpp"

#include "engine/audio/audio.hpp"
#include "engine/audio/stock_sounds.hpp"

namespace world_sounds {

void registerWorldSounds() {
    auto& clips = engine::Audio::current().clips();
    clips.add(kClick, engine::sounds::click());
    clips.add(kReward, engine::sounds::jingle());
    clips.add(kWrongCode, engine::sounds::buzz());
}

}  // namespace world_sounds
