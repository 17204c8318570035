/*
 * Builds short sound effects as recipes, without making any samples. Some layer hand-written
 * tones, often a pitched one for the body and a noise one for the impact; others are melody lines
 * played with one voice per line. Where no length is set, the clip lasts until its last tone has
 * faded.
 */
#include "engine/audio/stock_sounds.hpp"

#include <stdexcept>

#include "engine/audio/melody.hpp"

namespace engine::sounds {

namespace {
constexpr double kNoiseRate = 22050;  // noise that changes every sample: a full hiss

// A percussive envelope: instant attack, a fall over `decay`, nothing held.
Envelope strike(double decay, double release = 0.02) {
    // With a sustain of 0 a tone is silent once the decay is over, so each call here passes the
    // tone's own duration as the decay.
    return {0.001, decay, 0, release};
}

// `hold` is the share of a step for which its note is held: 0.9 leaves a small gap before the
// next, 1.0 leaves none.
SoundRecipe phrase(const char* line, double beat, const Tone& voice, double hold = 0.9) {
    SoundRecipe recipe;
    addMelody(recipe, parseMelody(line), beat, voice, 0, hold);
    return recipe;
}

// Starts at time 0 whatever the recipe already holds, so several calls stack lines that sound
// together.
void addPhrase(SoundRecipe& recipe, const char* line, double beat, const Tone& voice,
               double hold = 0.9) {
    addMelody(recipe, parseMelody(line), beat, voice, 0, hold);
}

// The modulator ratio of 3.5 is not a whole number, which puts overtones at places like 2.5 and
// 4.5 times the note and gives the metallic ring.
Tone bell(double gain) {
    return Tone{.wave = Waveform::Sine,
                .gain = gain,
                .envelope = {0.001, 0.25, 0, 0.2},
                .fmRatio = 3.5,
                .fmIndex = 2.5};
}
}  // namespace

// Both layers start at once; the square decides the length, 0.012 + 0.01 = 0.022 s.
SoundRecipe click() {
    SoundRecipe r;
    r.tones.push_back(Tone{.duration = 0.012,
                           .frequency = 2000,
                           .wave = Waveform::Square,
                           .gain = 0.35,
                           .envelope = strike(0.012, 0.01)});
    r.tones.push_back(Tone{.duration = 0.008,
                           .frequency = kNoiseRate,
                           .wave = Waveform::Noise,
                           .gain = 0.2,
                           .envelope = strike(0.008, 0.005),
                           .lowpass = 6000});
    return r;
}

SoundRecipe ticks(int count, double interval) {
    // The negated comparison refuses a NaN interval as well.
    if (count < 1 || !(interval > 0)) {
        throw std::invalid_argument("ticks need a count of 1 or more and an interval above 0");
    }
    SoundRecipe r;
    // Fixes the length so the pause after the last tick is kept: 4 ticks at 0.1 s start at 0, 0.1,
    // 0.2 and 0.3 and the clip lasts 0.4 s.
    r.length = count * interval;
    for (int i = 0; i < count; ++i) {
        // Even ticks are lower and odd ones higher, giving a tick-tock.
        r.tones.push_back(Tone{.start = i * interval,
                               .duration = 0.01,
                               .frequency = i % 2 == 0 ? 1400.0 : 1700.0,
                               .wave = Waveform::Square,
                               .gain = 0.2,
                               .envelope = strike(0.01, 0.008),
                               .pulseWidth = 0.3});
    }
    return r;
}

// The pitch falls to 0.55 of its start, so 400 Hz ends at 220 Hz. It is not checked here;
// validateRecipe refuses 0 or less.
SoundRecipe hit(double pitch) {
    SoundRecipe r;
    r.tones.push_back(Tone{.duration = 0.06,
                           .frequency = pitch,
                           .slide = 0.55,
                           .wave = Waveform::Triangle,
                           .gain = 0.6,
                           .envelope = strike(0.06, 0.03)});
    r.tones.push_back(Tone{.duration = 0.01,
                           .frequency = kNoiseRate,
                           .wave = Waveform::Noise,
                           .gain = 0.25,
                           .envelope = strike(0.01, 0.005),
                           .lowpass = 3000});
    return r;
}

// A sine sliding from 140 Hz to 63 Hz carries the weight, while the dull noise is gone after 0.1 s
// of the 0.23 s.
SoundRecipe thud() {
    SoundRecipe r;
    r.tones.push_back(Tone{.duration = 0.18,
                           .frequency = 140,
                           .slide = 0.45,
                           .wave = Waveform::Sine,
                           .gain = 0.8,
                           .envelope = strike(0.18, 0.05)});
    r.tones.push_back(Tone{.duration = 0.08,
                           .frequency = kNoiseRate,
                           .wave = Waveform::Noise,
                           .gain = 0.4,
                           .envelope = strike(0.08),
                           .lowpass = 900});
    return r;
}

// `pitch` drives two of the three layers. At 200 the square falls from 200 Hz to 80 Hz, and the
// crumbs begin with 800 new noise levels a second and end with 400. The first noise burst does not
// depend on it.
SoundRecipe breakSound(double pitch) {
    SoundRecipe r;
    r.tones.push_back(Tone{.duration = 0.22,
                           .frequency = kNoiseRate,
                           .wave = Waveform::Noise,
                           .gain = 0.55,
                           .envelope = strike(0.22, 0.05),
                           .lowpass = 2500});
    r.tones.push_back(Tone{.duration = 0.12,
                           .frequency = pitch,
                           .slide = 0.4,
                           .wave = Waveform::Square,
                           .gain = 0.25,
                           .envelope = strike(0.12),
                           .pulseWidth = 0.3});
    // Sample-and-hold noise at a few times the pitch sounds like crumbs falling.
    r.tones.push_back(Tone{.start = 0.02,
                           .duration = 0.1,
                           .frequency = pitch * 4,
                           .slide = 0.5,
                           .wave = Waveform::Noise,
                           .gain = 0.25,
                           .envelope = strike(0.1)});
    return r;
}

// A quick B5 leaps to an E6 four times as long. With a hold of 1.0 the notes join, and the sound
// ends after 0.3 s of steps and 0.08 s of release.
SoundRecipe coin() {
    SoundRecipe r;
    Tone voice{.wave = Waveform::Square, .gain = 0.3, .envelope = {0.001, 0.2, 0.3, 0.08}};
    addPhrase(r, "B5 E6:4", 0.06, voice, 1.0);
    return r;
}

// The last note starts at 0.18 s, is held for 0.9 of 0.12 s and fades by about 0.41 s.
SoundRecipe chime() {
    return phrase(
        "C5 E5 G5 C6:2", 0.06,
        Tone{.wave = Waveform::Triangle, .gain = 0.35, .envelope = {0.002, 0.1, 0.4, 0.12}});
}

SoundRecipe sparkle() {
    SoundRecipe r = phrase("E6 G#6 B6 E7", 0.05, bell(0.25), 1.0);
    // Starts at 0.2 s, where the four steps of 0.05 s end, and repeats the last note's pitch, E7,
    // as an afterglow. Its release of 0.25 s carries the sound on to 0.6 s.
    r.tones.push_back(Tone{.start = 0.2,
                           .duration = 0.15,
                           .frequency = 2637,
                           .gain = 0.12,
                           .envelope = {0.001, 0.3, 0, 0.25},
                           .fmRatio = 1.41,
                           .fmIndex = 1.5});
    return r;
}

// The pitch drops two octaves, from 900 Hz to 225 Hz. The strong FM roughens the saw, and the
// low-pass tames the top.
SoundRecipe zap() {
    SoundRecipe r;
    r.tones.push_back(Tone{.duration = 0.16,
                           .frequency = 900,
                           .slide = 0.25,
                           .wave = Waveform::Saw,
                           .gain = 0.35,
                           .envelope = {0.001, 0.16, 0.2, 0.05},
                           .fmRatio = 1.5,
                           .fmIndex = 3,
                           .lowpass = 4000});
    return r;
}

// Attack and decay together fill the 0.3 s, so the noise swells and sinks without a held part.
// Meanwhile its rate falls from 6000 to 1200 levels a second, which darkens it.
SoundRecipe whoosh() {
    SoundRecipe r;
    r.tones.push_back(Tone{.duration = 0.3,
                           .frequency = 6000,
                           .slide = 0.2,
                           .wave = Waveform::Noise,
                           .gain = 0.5,
                           .envelope = {0.05, 0.25, 0, 0.05},
                           .lowpass = 3000});
    return r;
}

SoundRecipe crackle() {
    SoundRecipe r;
    r.tones.push_back(Tone{.duration = 0.35,
                           .frequency = 1500,
                           .slide = 0.6,
                           .wave = Waveform::Noise,
                           .gain = 0.35,
                           .envelope = {0.02, 0.3, 0.2, 0.1},
                           .lowpass = 2000});
    // Uneven gaps of 0.08, 0.06 and 0.09 s keep the pops from sounding like a rhythm. Fixed times
    // keep the recipe the same on each call, and they lie within the 0.35 s of the noise bed.
    const double pops[] = {0.03, 0.11, 0.17, 0.26};
    for (double at : pops) {
        r.tones.push_back(Tone{.start = at,
                               .duration = 0.012,
                               .frequency = kNoiseRate,
                               .wave = Waveform::Noise,
                               .gain = 0.4,
                               .envelope = strike(0.012, 0.005)});
    }
    return r;
}

SoundRecipe buzz() {
    SoundRecipe r;
    // The first buzz has faded by 0.14 s, so 0.02 s of silence separates the two.
    for (double at : {0.0, 0.16}) {
        r.tones.push_back(Tone{.start = at,
                               .duration = 0.12,
                               .frequency = 110,
                               .wave = Waveform::Square,
                               .gain = 0.4,
                               .envelope = {0.005, 0.02, 0.9, 0.02},
                               .lowpass = 1500});
    }
    return r;
}

// Both tones triple their frequency, 330 to 990 Hz and 660 to 1980 Hz. Sharing one slide keeps
// them an octave apart all the way up, so change both together.
SoundRecipe powerUp() {
    SoundRecipe r;
    Envelope rise{0.01, 0.3, 0.6, 0.1};
    r.tones.push_back(Tone{.duration = 0.3,
                           .frequency = 330,
                           .slide = 3,
                           .wave = Waveform::Square,
                           .gain = 0.25,
                           .envelope = rise,
                           .pulseWidth = 0.25});
    r.tones.push_back(Tone{.duration = 0.3,
                           .frequency = 660,
                           .slide = 3,
                           .wave = Waveform::Sine,
                           .gain = 0.25,
                           .envelope = rise,
                           .fmRatio = 2,
                           .fmIndex = 1});
    return r;
}

// The noise fades out at 0.08 s, and the small click at 0.07 s lands on its tail as if something
// came to rest.
SoundRecipe swish() {
    SoundRecipe r;
    r.tones.push_back(Tone{.duration = 0.06,
                           .frequency = kNoiseRate,
                           .wave = Waveform::Noise,
                           .gain = 0.35,
                           .envelope = {0.02, 0.06, 0, 0.02},
                           .lowpass = 4000});
    r.tones.push_back(Tone{.start = 0.07,
                           .duration = 0.008,
                           .frequency = 1200,
                           .wave = Waveform::Square,
                           .gain = 0.2,
                           .envelope = strike(0.008, 0.005)});
    return r;
}

SoundRecipe shuffle() {
    SoundRecipe r;
    // The last of the 8 bursts starts at 0.385 s and has faded by 0.43 s; the set length adds a
    // short silence after it.
    r.length = 0.5;
    for (int i = 0; i < 8; ++i) {
        double at = i * 0.055;
        // Alternating cut-offs make neighbouring bursts differ, so they sound like separate cards
        // and not one stutter.
        r.tones.push_back(Tone{.start = at,
                               .duration = 0.035,
                               .frequency = kNoiseRate,
                               .wave = Waveform::Noise,
                               .gain = 0.3,
                               .envelope = {0.005, 0.035, 0, 0.01},
                               .lowpass = i % 2 == 0 ? 3500.0 : 5000.0});
    }
    return r;
}

// Three lines of 12 beats each, 1.44 s at 0.12 s a beat, sound together. Keep their beats equal
// when editing, since a shorter line is not repeated here.
SoundRecipe fanfare() {
    SoundRecipe r;
    // The voices' gains add up to 0.95; this brings the sum down to about 0.71, leaving headroom
    // when their peaks meet.
    r.gain = 0.75;
    addPhrase(r, "G4 C5 E5 G5:2 E5 G5 C6:5", 0.12,
              Tone{.wave = Waveform::Square,
                   .gain = 0.3,
                   .envelope = {0.005, 0.08, 0.7, 0.25},
                   .pulseWidth = 0.25});
    addPhrase(r, "E4 G4 C5 E5:2 C5 E5 G5:5", 0.12,
              Tone{.wave = Waveform::Triangle, .gain = 0.25, .envelope = {0.005, 0.08, 0.7, 0.25}});
    addPhrase(r, "C3:3 G2:3 C3:6", 0.12,
              Tone{.wave = Waveform::Triangle, .gain = 0.4, .envelope = {0.005, 0.1, 0.8, 0.2}});
    return r;
}

// The upper line sinks in semitones from G4 to E4 while the bass drops an octave halfway through.
// Both last 12 beats, 2.4 s.
SoundRecipe defeat() {
    SoundRecipe r;
    r.gain = 0.8;
    addPhrase(r, "G4:2 F#4:2 F4:2 E4:6", 0.2,
              Tone{.wave = Waveform::Triangle, .gain = 0.4, .envelope = {0.01, 0.2, 0.6, 0.3}});
    addPhrase(r, "C3:6 C2:6", 0.2,
              Tone{.wave = Waveform::Sine, .gain = 0.45, .envelope = {0.01, 0.3, 0.7, 0.3}});
    return r;
}

// Six beats of 0.08 s take 0.48 s, and the bell's release of 0.2 s rings on after them.
SoundRecipe jingle() {
    return phrase("C6 E6 G6 C7:3", 0.08, bell(0.3), 1.0);
}

}  // namespace engine::sounds
