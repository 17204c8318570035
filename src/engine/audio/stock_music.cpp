/*
 * Writes five tunes as note lines with a lead voice, a bass voice and a drum pattern, and has
 * musicLoop turn them into recipes. In each tune the melody and bass last equally long and the
 * drum pattern fits in a whole number of times. Keep it so when editing: a line of another length
 * is repeated and cut at the loop's end.
 */
#include "engine/audio/stock_music.hpp"

#include "engine/audio/music_loop.hpp"

namespace engine::music {

namespace {
// Leaves start, duration and frequency at their defaults, since those belong to the single notes
// and not to the voice.
Tone voice(Waveform wave, double gain, Envelope envelope, double pulseWidth = 0.5) {
    return Tone{.wave = wave, .gain = gain, .envelope = envelope, .pulseWidth = pulseWidth};
}
}  // namespace

// Four bars of 8 beats at 0.28 s make a loop of 8.96 s. The 8-beat drum pattern goes round four
// times.
SoundRecipe calmTheme() {
    MusicLoop loop;
    loop.beatSeconds = 0.28;
    loop.melody =
        "E5 G5 C6 G5 E5:2 D5 C5 | A4 C5 E5 A5 G5:2 E5 C5 | "
        "F5 A5 C6 A5 G5:2 F5 E5 | D5 G5 B5 G5 D5:2 - -";
    loop.lead = voice(Waveform::Triangle, 0.35, {0.01, 0.15, 0.5, 0.15});
    loop.bass =
        "C3:2 G3:2 C3:2 G3:2 | A2:2 E3:2 A2:2 E3:2 | F2:2 C3:2 F2:2 C3:2 | G2:2 D3:2 G2:2 D3:2";
    loop.bassVoice = voice(Waveform::Sine, 0.45, {0.01, 0.2, 0.6, 0.1});
    loop.drums = "- - h - - - h -";
    loop.drumGain = 0.4;
    return musicLoop(loop);
}

// Eight bars of 8 beats at 0.2 s make 12.8 s, with the drum pattern played eight times at the
// default drum gain.
SoundRecipe adventureTheme() {
    MusicLoop loop;
    loop.beatSeconds = 0.2;
    loop.melody =
        "A4 C5 E5 A5 G5 E5 C5 E5 | F5 E5 C5 A4 C5:2 A4 C5 | "
        "E5 G5 C6 G5 E5 G5 E5 C5 | D5 B4 G4 B4 D5:2 G5 - | "
        "A5 G5 E5 C5 D5 E5 C5 A4 | C5 F5 A5 F5 C5:2 A4 F4 | "
        "G4 C5 E5 G5 C6 G5 E5 C5 | B4 E5 G#5 B5 G#5:2 E5 -";
    loop.lead = voice(Waveform::Square, 0.22, {0.005, 0.1, 0.6, 0.05}, 0.25);
    loop.bass =
        "A2 A3 A2 A3 A2 A3 A2 A3 | F2 F3 F2 F3 F2 F3 F2 F3 | C3 C4 C3 C4 C3 C4 C3 C4 | "
        "G2 G3 G2 G3 G2 G3 G2 G3 | A2 A3 A2 A3 A2 A3 A2 A3 | F2 F3 F2 F3 F2 F3 F2 F3 | "
        "C3 C4 C3 C4 C3 C4 C3 C4 | E2 E3 E2 E3 E2 E3 E2 E3";
    loop.bassVoice = voice(Waveform::Triangle, 0.45, {0.005, 0.08, 0.7, 0.04});
    loop.drums = "k h s h k k s h";
    return musicLoop(loop);
}

// Four bars of 8 beats at 0.16 s last 5.12 s. The drum pattern is 16 beats long, so it goes round
// twice and its closing snares fall in every second bar.
SoundRecipe bossTheme() {
    MusicLoop loop;
    loop.beatSeconds = 0.16;
    loop.melody =
        "D5 D5 F5 D5 G#5 A5 - D5 | C5 C5 E5 C5 G5 A5 - C5 | "
        "Bb4 Bb4 D5 Bb4 F5 A5 - Bb4 | A4 C#5 E5 G5 A5:2 G5 E5";
    loop.lead = voice(Waveform::Square, 0.2, {0.003, 0.06, 0.7, 0.03}, 0.5);
    loop.bass =
        "D2 D2 D3 D2 D2 D3 D2 D3 | C2 C2 C3 C2 C2 C3 C2 C3 | "
        "Bb1 Bb1 Bb2 Bb1 Bb1 Bb2 Bb1 Bb2 | A1 A1 A2 A1 A1 A2 A1 A2";
    Tone bass = voice(Waveform::Saw, 0.35, {0.003, 0.06, 0.7, 0.03});
    // Takes the edge off the saw's many overtones so the bass stays under the lead.
    bass.lowpass = 900;
    loop.bassVoice = bass;
    loop.drums = "k h k h s h k h | k h k h s h s s";
    loop.drumGain = 0.7;
    return musicLoop(loop);
}

SoundRecipe caveTheme() {
    MusicLoop loop;
    loop.beatSeconds = 0.25;
    loop.melody = "E5:2 - G5 F#5:2 - B4 | C5:2 - E5 D5:3 - | E5:2 - G5 A5:2 - B5 | F#5:4 D#5:2 - -";
    Tone lead = voice(Waveform::Sine, 0.3, {0.01, 0.4, 0.3, 0.3});
    // The modulator runs at twice the note's frequency, a whole ratio that keeps the overtones in
    // tune.
    lead.fmRatio = 2;
    lead.fmIndex = 1.5;
    loop.lead = lead;
    loop.bass = "E2:4 B2:4 | C2:4 G2:4 | A2:4 E2:4 | B1:4 B2:4";
    loop.bassVoice = voice(Waveform::Triangle, 0.45, {0.05, 0.4, 0.6, 0.3});
    loop.drums = "k - h - - - h -";
    loop.drumGain = 0.45;
    return musicLoop(loop);
}

// Two bars of 8 beats at 0.22 s make 3.52 s, with the drum pattern played twice.
SoundRecipe victoryTheme() {
    MusicLoop loop;
    loop.beatSeconds = 0.22;
    loop.melody = "C5 E5 G5 E5 F5 A5 C6 A5 | G5 B5 D6 B5 C6:2 G5 E5";
    loop.lead = voice(Waveform::Square, 0.22, {0.005, 0.1, 0.6, 0.06}, 0.25);
    loop.bass = "C3:2 G2:2 F2:2 A2:2 | G2:2 G2:2 C3:2 C3:2";
    loop.bassVoice = voice(Waveform::Triangle, 0.45, {0.005, 0.1, 0.7, 0.05});
    loop.drums = "k h s h k h s h";
    return musicLoop(loop);
}

}  // namespace engine::music
