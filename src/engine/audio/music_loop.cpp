/*
 * Turns the text lines of a tune into one sound recipe. The lines are parsed first, the longest of
 * them sets the loop's length in beats, and the melody, bass and drums are then laid down from
 * beat 0 as often as needed to fill it. Positions are counted in beats and become seconds when
 * tones are added.
 */
#include "engine/audio/music_loop.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/melody.hpp"

namespace engine {

namespace {
struct Drum {
    double beats;
    char kind;  // 'k', 's', 'h' or 0 for a rest
};

// Rests stay in the list with kind 0 because they still take up time: "k:2 -" becomes a kick of 2
// beats and a rest of 1. Taking name[0] relies on the check above it, which leaves one-letter
// names.
std::vector<Drum> parseDrums(const std::string& line) {
    std::vector<Drum> drums;
    for (const StepToken& token : splitSteps(line)) {
        if (token.name != "k" && token.name != "s" && token.name != "h" && token.name != "-") {
            throw std::invalid_argument("drum step '" + std::string(token.text) +
                                        "': a drum is k, s, h or - for a rest");
        }
        drums.push_back({token.beats, token.name == "-" ? '\0' : token.name[0]});
    }
    return drums;
}

double drumBeats(const std::vector<Drum>& drums) {
    double beats = 0;
    for (const Drum& d : drums) beats += d.beats;
    return beats;
}

// Adds the tones of one drum at `at` seconds. They have a sustain of 0, so they die away by
// themselves however many beats the step lasts.
void addDrum(SoundRecipe& recipe, char kind, double at, double gain) {
    switch (kind) {
        case 'k':
            // The slide of 0.3 drops the pitch from 150 Hz to 45 Hz.
            recipe.tones.push_back(Tone{.start = at,
                                        .duration = 0.09,
                                        .frequency = 150,
                                        .slide = 0.3,
                                        .wave = Waveform::Sine,
                                        .gain = 0.9 * gain,
                                        .envelope = {0.001, 0.08, 0, 0.03}});
            break;
        case 's':
            // A snare is two tones at once: filtered noise for the rattle and a short falling
            // triangle for the body.
            recipe.tones.push_back(Tone{.start = at,
                                        .duration = 0.1,
                                        .frequency = 22050,
                                        .wave = Waveform::Noise,
                                        .gain = 0.35 * gain,
                                        .envelope = {0.001, 0.1, 0, 0.04},
                                        .lowpass = 5000});
            recipe.tones.push_back(Tone{.start = at,
                                        .duration = 0.05,
                                        .frequency = 190,
                                        .slide = 0.8,
                                        .wave = Waveform::Triangle,
                                        .gain = 0.3 * gain,
                                        .envelope = {0.001, 0.05, 0, 0.02}});
            break;
        case 'h':
            recipe.tones.push_back(Tone{.start = at,
                                        .duration = 0.03,
                                        .frequency = 22050,
                                        .wave = Waveform::Noise,
                                        .gain = 0.15 * gain,
                                        .envelope = {0.001, 0.03, 0, 0.01}});
            break;
        default:
            // A rest adds no tone; the caller moves the time on.
            break;
    }
}
}  // namespace

// A note that starts before the loop's end keeps its full length, and wrapTail carries the excess
// to the beginning. Tones that start at the end, or less than 1e-9 s before it, are removed, so
// rounding in the summed beats leaves no stray note there.
SoundRecipe musicLoop(const MusicLoop& loop) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(loop.beatSeconds > 0)) throw std::invalid_argument("a music loop needs a beat above 0");
    auto melody = parseMelody(loop.melody);
    auto bass = parseMelody(loop.bass);
    auto drums = parseDrums(loop.drums);
    double beats = std::max({melodyBeats(melody), melodyBeats(bass), drumBeats(drums)});
    if (beats <= 0) throw std::invalid_argument("a music loop needs at least one line");

    SoundRecipe recipe;
    recipe.length = beats * loop.beatSeconds;
    recipe.gain = loop.gain;
    recipe.wrapTail = true;
    for (const auto* line : {&melody, &bass}) {
        double lineBeats = melodyBeats(*line);
        const Tone& voice = line == &melody ? loop.lead : loop.bassVoice;
        // A 3-beat line in an 8-beat loop starts at 0, 3 and 6. An empty line must be skipped: its
        // length of 0 would never move `at` forward.
        for (double at = 0; lineBeats > 0 && at < beats; at += lineBeats) {
            addMelody(recipe, *line, loop.beatSeconds, voice, at * loop.beatSeconds);
        }
    }
    double drumLength = drumBeats(drums);
    for (double at = 0; drumLength > 0 && at < beats; at += drumLength) {
        double time = at;
        for (const Drum& d : drums) {
            addDrum(recipe, d.kind, time * loop.beatSeconds, loop.drumGain);
            time += d.beats;
        }
    }
    // A line that does not divide the loop evenly is cut where the loop ends.
    std::erase_if(recipe.tones, [&](const Tone& t) { return t.start >= recipe.length - 1e-9; });
    return recipe;
}

}  // namespace engine
