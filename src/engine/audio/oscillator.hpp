#pragma once
#include <cstdint>

#include "engine/audio/sound_recipe.hpp"

namespace engine {

// sin(2π·turn) for a turn in [0, 1), from a polynomial, so clips come out the same on every
// machine and library version.
double sineOfTurn(double turn);

// Makes one tone's waveform sample by sample. Square and saw waves are band-limited at their
// jumps so high notes do not whistle; noise holds a random level for one cycle.
class Oscillator {
  public:
    Oscillator(Waveform wave, double pulseWidth, std::uint32_t noiseSeed);

    // The next sample (-1..1) at `frequency` Hz; `phaseOffset` (in turns) bends the phase for FM.
    double next(double frequency, double sampleRate, double phaseOffset);

  private:
    double noiseLevel();

    Waveform wave_;
    double pulseWidth_;
    std::uint32_t noise_;
    double phase_ = 0;
    double held_ = 0;
    bool fresh_ = true;
};

}  // namespace engine
