/*
 * Works out how long a recipe lasts and checks that its values can be turned into sound. The
 * checks go from the recipe as a whole to its tones in order and stop at the first bad value with
 * an exception; the total length is tested last, once the numbers it is summed from are known to
 * be finite.
 */
#include "engine/audio/sound_recipe.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <spdlog/fmt/fmt.h>

namespace engine {

namespace {
// Longer clips would take seconds to make and tens of megabytes to hold.
constexpr double kMaxClipSeconds = 300;

// `what` is a plain literal so that the message is put together just when a check fails. Tones are
// numbered from 0.
void require(bool ok, std::size_t tone, const char* what) {
    if (!ok) {
        throw std::invalid_argument("sound recipe tone " + std::to_string(tone) + ": " + what);
    }
}

bool finite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}
}  // namespace

// A set length wins even when tones ring on past it. Otherwise the latest fade decides: a tone at
// 0.2 s held for 0.15 s with a release of 0.25 s ends at 0.6 s. Without tones the result is 0.
double SoundRecipe::seconds() const {
    if (length > 0) return length;
    double end = 0;
    for (const Tone& tone : tones) {
        end = std::max(end, tone.start + tone.duration + tone.envelope.release);
    }
    return end;
}

void validateRecipe(const SoundRecipe& recipe) {
    if (recipe.tones.empty()) throw std::invalid_argument("sound recipe has no tones");
    // NaN would pass the comparisons with 0, as they are false for it, so finiteness is tested
    // separately.
    if (!finite({recipe.length, recipe.gain}) || recipe.length < 0 || recipe.gain < 0) {
        throw std::invalid_argument("sound recipe needs a length and a gain of 0 or more");
    }
    for (std::size_t i = 0; i < recipe.tones.size(); ++i) {
        const Tone& t = recipe.tones[i];
        const Envelope& e = t.envelope;
        // Comes before the range checks because infinity would pass several of them, such as
        // duration > 0.
        require(finite({t.start, t.duration, t.frequency, t.slide, t.gain, t.pulseWidth, t.fmRatio,
                        t.fmIndex, t.lowpass, e.attack, e.decay, e.sustain, e.release}),
                i, "every value must be a finite number");
        require(t.start >= 0, i, "start must not be negative");
        require(t.duration > 0, i, "duration must be above 0");
        require(t.frequency > 0 && t.slide > 0, i, "frequency and slide must be above 0");
        require(t.gain >= 0, i, "gain must not be negative");
        require(e.attack >= 0 && e.decay >= 0 && e.release >= 0, i,
                "envelope times must not be negative");
        require(e.sustain >= 0 && e.sustain <= 1, i, "sustain must lie between 0 and 1");
        require(t.pulseWidth > 0 && t.pulseWidth < 1, i, "pulse width must lie between 0 and 1");
        require(t.fmRatio >= 0 && t.fmIndex >= 0 && t.lowpass >= 0, i,
                "FM ratio, FM index and low-pass must not be negative");
    }
    if (recipe.seconds() > kMaxClipSeconds) {
        throw std::invalid_argument(
            fmt::format("sound recipe lasts {} s, more than the {} s a clip may last",
                        recipe.seconds(), kMaxClipSeconds));
    }
}

}  // namespace engine
