/*
 * Turns a recipe's tones into 16-bit samples. synthesize sizes one buffer of doubles, and
 * renderTone adds each tone into it, passing every sample through the oscillator, the optional
 * low-pass and the envelope. Oscillator, modulator phase and filter state last for one renderTone
 * call, so tones share only the buffer. Gain, clipping and rounding wait until the whole sum is
 * known.
 */
#include "engine/audio/synthesizer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/oscillator.hpp"

namespace engine {

namespace {
constexpr double kTwoPi = 6.28318530717958647692;

// The envelope's level while the note is held; the decay falls along a curve, which sounds
// more natural for plucks and hits than a straight line.
double heldLevel(const Envelope& e, double t) {
    // With an attack of 0 this test fails at t = 0, so the division is not reached; the decay test
    // guards its own division the same way.
    if (t < e.attack) return t / e.attack;
    t -= e.attack;
    if (t < e.decay) {
        double left = 1 - t / e.decay;
        // With sustain 0.5, halfway through the decay: 0.5 + 0.5 * 0.25 = 0.625.
        return e.sustain + (1 - e.sustain) * left * left;
    }
    return e.sustain;
}

// The release fades from the level reached at `held`, even if that falls in the attack or decay,
// so a short note does not jump. Halfway through the release a quarter of that level is left.
double envelopeLevel(const Envelope& e, double held, double t) {
    if (t < held) return heldLevel(e, t);
    if (e.release <= 0) return 0;
    double left = 1 - (t - held) / e.release;
    return left <= 0 ? 0 : heldLevel(e, held) * left * left;
}

std::uint32_t noiseSeed(std::uint32_t recipeSeed, std::size_t tone) {
    return recipeSeed * 2654435761u + static_cast<std::uint32_t>(tone) * 40503u + 1u;
}

void renderTone(const Tone& tone, std::uint32_t seed, bool wrap, std::vector<double>& mix) {
    const double rate = kClipSampleRate;
    const std::size_t total = mix.size();
    Oscillator carrier(tone.wave, tone.pulseWidth, seed);
    double modulatorPhase = 0;
    // One-pole low-pass coefficient, a rational stand-in for 1 - e^(-2πf/rate).
    double w = tone.lowpass > 0 ? kTwoPi * tone.lowpass / rate : 0;
    double smoothing = w / (1 + w);
    double filtered = 0;

    auto first = static_cast<std::size_t>(std::llround(tone.start * rate));
    auto count =
        static_cast<std::size_t>(std::llround((tone.duration + tone.envelope.release) * rate));
    for (std::size_t k = 0; k < count; ++k) {
        std::size_t index = first + k;
        // A wrapped tail is added onto the clip's beginning, an unwrapped one is cut off; the test
        // for an empty buffer keeps the modulo from dividing by zero.
        if (index >= total) {
            if (!wrap || total == 0) break;
            index %= total;
        }
        double t = static_cast<double>(k) / rate;
        double level = envelopeLevel(tone.envelope, tone.duration, t);
        double along = std::min(t / tone.duration, 1.0);
        // `slide` is the ratio of end to start pitch: 440 Hz with 0.5 passes 330 halfway, reaches
        // 220 at `duration` and stays there through the release.
        double frequency = tone.frequency * (1 + (tone.slide - 1) * along);
        double offset = 0;
        if (tone.fmIndex > 0 && tone.fmRatio > 0) {
            // Scaling by `level` makes the modulation fade with the note.
            offset = tone.fmIndex * level * sineOfTurn(modulatorPhase) / kTwoPi;
            modulatorPhase += tone.fmRatio * frequency / rate;
            modulatorPhase -= std::floor(modulatorPhase);
        }
        double value = carrier.next(frequency, rate, offset);
        if (smoothing > 0) {
            filtered += smoothing * (value - filtered);
            value = filtered;
        }
        mix[index] += value * level * tone.gain;
    }
}
}  // namespace

std::size_t clipSampleCount(const SoundRecipe& recipe) {
    return static_cast<std::size_t>(std::llround(recipe.seconds() * kClipSampleRate));
}

std::vector<std::int16_t> synthesize(const SoundRecipe& recipe) {
    std::vector<double> mix(clipSampleCount(recipe), 0.0);
    for (std::size_t i = 0; i < recipe.tones.size(); ++i) {
        renderTone(recipe.tones[i], noiseSeed(recipe.seed, i), recipe.wrapTail, mix);
    }
    std::vector<std::int16_t> samples(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        // Overlapping tones can sum past 1, which would not fit 16 bits.
        double v = std::clamp(mix[i] * recipe.gain, -1.0, 1.0);
        samples[i] = static_cast<std::int16_t>(std::lround(v * 32767));
    }
    return samples;
}

}  // namespace engine
