#pragma once
#include <string>

#include "engine/audio/sound_recipe.hpp"

namespace engine {

// A looping tune: a melody over a bass line, with an optional drum line. Lines are written
// as for parseMelody; a shorter line repeats under the longest one. Drum steps are "k"
// (kick), "s" (snare), "h" (hi-hat) and "-" (rest).
struct MusicLoop {
    double beatSeconds = 0.25;
    std::string melody;
    Tone lead;
    std::string bass;
    Tone bassVoice;
    std::string drums;
    double drumGain = 0.6;
    double gain = 0.8;
};

// The loop as a recipe whose length is the longest line and whose tail wraps to the start.
// Throws std::invalid_argument on a bad line or when every line is empty.
SoundRecipe musicLoop(const MusicLoop& loop);

}  // namespace engine
