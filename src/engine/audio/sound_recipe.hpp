#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// The shape of one oscillator cycle. Noise draws a new random level each cycle, so its
// frequency sets how bright it sounds.
enum class Waveform { Sine, Triangle, Square, Saw, Noise };

// Attack, decay and release in seconds; sustain is the level held after the decay (0..1).
struct Envelope {
    double attack = 0.005;
    double decay = 0.05;
    double sustain = 0.7;
    double release = 0.05;

    friend bool operator==(const Envelope&, const Envelope&) = default;
};

// One note of a sound: it starts at `start`, is held for `duration` and then fades over the
// envelope's release.
struct Tone {
    double start = 0;
    double duration = 0.1;
    double frequency = 440;  // Hz at the start
    double slide = 1;        // frequency ratio reached at the end of the held time
    Waveform wave = Waveform::Sine;
    double gain = 0.5;
    Envelope envelope;
    double pulseWidth = 0.5;  // the high part of a square cycle
    // Simple FM: a sine modulator at fmRatio times the frequency bends the phase by up to
    // fmIndex radians, scaled by the envelope so the timbre mellows as the note fades.
    double fmRatio = 0;
    double fmIndex = 0;
    double lowpass = 0;  // one-pole low-pass cut-off in Hz; 0 leaves the tone as it is

    friend bool operator==(const Tone&, const Tone&) = default;
};

// A clip described as tones mixed together. The same recipe always gives the same samples.
struct SoundRecipe {
    std::vector<Tone> tones;
    double length = 0;  // seconds; 0 lasts until the last tone has faded
    double gain = 1;
    std::uint32_t seed = 1;  // for the noise tones
    // For music loops: what sounds past the end is mixed into the beginning, so the loop
    // joins without a gap or a click.
    bool wrapTail = false;

    // The clip's length in seconds.
    double seconds() const;

    friend bool operator==(const SoundRecipe&, const SoundRecipe&) = default;
};

// Throws std::invalid_argument naming the first value that cannot make a sound.
void validateRecipe(const SoundRecipe& recipe);

}  // namespace engine
