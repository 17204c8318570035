/*
 * Produces a waveform one sample at a time from a phase counted in turns. Each call to next reads
 * the wave at the current phase plus the caller's offset, then moves the phase on by frequency /
 * sampleRate, so the frequency may change between calls without a jump in phase.
 */
#include "engine/audio/oscillator.hpp"

#include <cmath>

namespace engine {

namespace {
constexpr double kHalfPi = 1.57079632679489661923;

// Also wraps negative values into the cycle, as a phase offset may need: -0.25 becomes 0.75.
double fraction(double x) {
    return x - std::floor(x);
}

// Smooths a jump of a wave at phase 0 over one sample on each side (PolyBLEP).
double blep(double phase, double step) {
    // Just after the jump the correction runs from -1 up to 0, and just before it from 0 up to 1.
    // At phase 0 a square of 1 thus becomes 0, halfway through its jump.
    if (phase < step) {
        double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}
}  // namespace

double sineOfTurn(double turn) {
    // Fold onto the quarter wave around 0, then a Taylor series to x^11 (error below 1e-7).
    double u;
    // A turn of 0.3 folds to u = 0.8 and 0.9 to -0.4, keeping x within a quarter wave, where the
    // short series is accurate.
    if (turn < 0.25) {
        u = turn * 4;
    } else if (turn < 0.75) {
        u = 2 - turn * 4;
    } else {
        u = turn * 4 - 4;
    }
    double x = u * kHalfPi;
    double x2 = x * x;
    double term = x;
    double sum = x;
    for (int k = 1; k <= 5; ++k) {
        term = -term * x2 / ((2 * k) * (2 * k + 1));
        sum += term;
    }
    return sum;
}

// Seed 0 is replaced by 1 because xorshift would stay at 0 for good.
Oscillator::Oscillator(Waveform wave, double pulseWidth, std::uint32_t noiseSeed)
    : wave_(wave), pulseWidth_(pulseWidth), noise_(noiseSeed == 0 ? 1 : noiseSeed) {}

double Oscillator::noiseLevel() {
    // xorshift32: small, fast and the same everywhere.
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    // The upper 24 bits, divided by 2^23, give levels from -1 to just under 1.
    return static_cast<double>(noise_ >> 8) / 8388608.0 - 1.0;
}

double Oscillator::next(double frequency, double sampleRate, double phaseOffset) {
    double step = frequency / sampleRate;
    // With a step of at most 1, the single subtraction below is enough to bring the phase back
    // under 1.
    if (step > 1) step = 1;
    double p = fraction(phase_ + phaseOffset);
    double value = 0;
    switch (wave_) {
        case Waveform::Sine:
            value = sineOfTurn(p);
            break;
        case Waveform::Triangle:
            value = 4 * std::fabs(p - 0.5) - 1;
            break;
        case Waveform::Square:
            value = (p < pulseWidth_ ? 1.0 : -1.0) + blep(p, step) -
                    blep(fraction(p - pulseWidth_), step);
            break;
        case Waveform::Saw:
            value = 2 * p - 1 - blep(p, step);
            break;
        case Waveform::Noise:
            if (fresh_) held_ = noiseLevel();
            value = held_;
            break;
    }
    phase_ += step;
    // Marks the start of a new cycle, when noise draws its next level.
    fresh_ = phase_ >= 1;
    if (fresh_) phase_ -= 1;
    return value;
}

}  // namespace engine
