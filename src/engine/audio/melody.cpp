/*
 * Turns a line of text into timed tones of a recipe. splitSteps() cuts the line at spaces into
 * names and beat counts, parseMelody() reads the names as MIDI notes or rests, and addMelody()
 * lays the steps end to end, taking each pitch from noteFrequency(). Malformed steps throw
 * std::invalid_argument.
 */
#include "engine/audio/melody.hpp"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

namespace {
// 2^(n/12) for n = 0..11, written out so no library power function is involved.
constexpr double kSemitone[12] = {
    1.0,
    1.0594630943592952646,
    1.1224620483093729814,
    1.1892071150027210667,
    1.2599210498948731648,
    1.3348398541700343648,
    1.4142135623730950488,
    1.4983070768766814988,
    1.5874010519681994748,
    1.6817928305074290861,
    1.7817974362806786095,
    1.8877486253633869933,
};

std::invalid_argument badStep(std::string_view step, const char* why) {
    return std::invalid_argument("melody step '" + std::string(step) + "': " + why);
}
}  // namespace

double noteFrequency(int midiNote) {
    int fromA = midiNote - 69;
    // Rounds down for notes below A4 too, which keeps the table index in 0..11. Note 60 is -9 from
    // A4: octaves is -1 and semitones 3, so 440 * 1.1892 is halved to about 261.63 Hz.
    int octaves = fromA >= 0 ? fromA / 12 : -((11 - fromA) / 12);
    int semitones = fromA - octaves * 12;
    double f = 440.0 * kSemitone[semitones];
    for (; octaves > 0; --octaves) f *= 2;
    for (; octaves < 0; ++octaves) f /= 2;
    return f;
}

int parseNoteName(std::string_view name) {
    static constexpr int kLetterSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2) throw badStep(name, "a note is a letter A-G and an octave");
    char letter = name[0];
    if (letter < 'A' || letter > 'G') throw badStep(name, "a note starts with a letter A-G");
    int semitone = kLetterSemitone[letter - 'A'];
    std::size_t at = 1;
    if (name[at] == '#') {
        ++semitone;
        ++at;
    } else if (name[at] == 'b') {
        --semitone;
        ++at;
    }
    int octave = 0;
    // With nothing left after the accidental, as in "C#", from_chars reports an error, so a
    // missing octave is refused here as well.
    auto [end, error] = std::from_chars(name.data() + at, name.data() + name.size(), octave);
    if (error != std::errc() || end != name.data() + name.size() || octave < 0 || octave > 9) {
        throw badStep(name, "the octave must be a digit 0-9");
    }
    // C4 gives 5 * 12 + 0 = 60 and A4 gives 69. An accidental may leave the octave: Cb4 is 59, the
    // same note as B3.
    return (octave + 1) * 12 + semitone;
}

std::vector<StepToken> splitSteps(std::string_view line) {
    std::vector<StepToken> tokens;
    std::size_t at = 0;
    while (at < line.size()) {
        if (line[at] == ' ') {
            ++at;
            continue;
        }
        std::size_t end = line.find(' ', at);
        if (end == std::string_view::npos) end = line.size();
        // A step without a colon keeps these defaults: its whole text as the name and one beat.
        // "C4:0.5" becomes name C4 with 0.5 beats.
        StepToken token{line.substr(at, end - at), 1, line.substr(at, end - at)};
        at = end;
        // A bar line is skipped only when it stands alone between spaces; "|C4" stays one token,
        // which parseNoteName() refuses.
        if (token.text == "|") continue;
        if (auto colon = token.text.find(':'); colon != std::string_view::npos) {
            token.name = token.text.substr(0, colon);
            // from_chars ignores the locale, so "0.5" reads the same everywhere.
            std::string_view count = token.text.substr(colon + 1);
            auto [stop, error] =
                std::from_chars(count.data(), count.data() + count.size(), token.beats);
            // from_chars also accepts "inf" and "nan", and NaN would slip past the <= 0 test,
            // hence the isfinite check.
            if (error != std::errc() || stop != count.data() + count.size() ||
                !std::isfinite(token.beats) || token.beats <= 0) {
                throw badStep(token.text, "the length after ':' must be a number of beats above 0");
            }
        }
        tokens.push_back(token);
    }
    return tokens;
}

std::vector<MelodyStep> parseMelody(std::string_view line) {
    std::vector<MelodyStep> steps;
    for (const StepToken& token : splitSteps(line)) {
        MelodyStep step;
        step.beats = token.beats;
        if (token.name == "-") {
            step.rest = true;
        } else {
            step.note = parseNoteName(token.name);
        }
        steps.push_back(step);
    }
    return steps;
}

double melodyBeats(const std::vector<MelodyStep>& steps) {
    double beats = 0;
    for (const MelodyStep& step : steps) beats += step.beats;
    return beats;
}

// Hold shortens the tone but not its slot: 2 beats of 0.5 s with hold 0.9 sound for 0.9 s, and the
// next step still starts 1 s later. Rests only move the time on. The returned end time can serve
// as the start of a following melody.
double addMelody(SoundRecipe& recipe, const std::vector<MelodyStep>& steps, double beatSeconds,
                 const Tone& voice, double start, double hold) {
    double time = start;
    for (const MelodyStep& step : steps) {
        double length = step.beats * beatSeconds;
        if (!step.rest) {
            Tone tone = voice;
            tone.start = time;
            tone.duration = length * hold;
            tone.frequency = noteFrequency(step.note);
            recipe.tones.push_back(tone);
        }
        time += length;
    }
    return time;
}

}  // namespace engine
