/*
 * Adds the click and the reward jingle, both stock engine sounds, to the current audio's clips.
 */
#include "meta/quest_sounds.hpp"

#include "engine/audio/audio.hpp"
#include "engine/audio/stock_sounds.hpp"

namespace quest_sounds {

void registerQuestSounds() {
    auto& clips = engine::Audio::current().clips();
    clips.add(kClick, engine::sounds::click());
    clips.add(kReward, engine::sounds::jingle());
}

}  // namespace quest_sounds
