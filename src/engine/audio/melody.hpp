#pragma once
#include <string_view>
#include <vector>

#include "engine/audio/sound_recipe.hpp"

namespace engine {

// The frequency of a note by its MIDI number (69 is A4 at 440 Hz), in equal temperament.
double noteFrequency(int midiNote);

// A note name such as "C4", "F#5" or "Bb3" as its MIDI number; throws std::invalid_argument.
int parseNoteName(std::string_view name);

// One space-separated step of a line of steps: its name and how many beats it lasts.
struct StepToken {
    std::string_view name;
    double beats = 1;
    std::string_view text;  // the whole step, for messages
};

// Splits a line of steps, each one beat or as many as follow a colon ("C5:2", "-:0.5"); "|"
// marks bars for the reader and is skipped. Throws std::invalid_argument on a bad length.
std::vector<StepToken> splitSteps(std::string_view line);

// One step of a melody line: a note (or a rest when it has no note) lasting some beats.
struct MelodyStep {
    bool rest = false;
    int note = 0;
    double beats = 1;
};

// Reads a melody line of notes and rests ("-"), as split by splitSteps. Throws
// std::invalid_argument naming the bad step.
std::vector<MelodyStep> parseMelody(std::string_view line);

double melodyBeats(const std::vector<MelodyStep>& steps);

// Adds one tone per note, shaped like `voice`: each starts on its beat and is held for
// `hold` of its length, so notes stay apart. Returns the time after the last step.
double addMelody(SoundRecipe& recipe, const std::vector<MelodyStep>& steps, double beatSeconds,
                 const Tone& voice, double start = 0, double hold = 0.85);

}  // namespace engine
