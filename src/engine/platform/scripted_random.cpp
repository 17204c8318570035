/*
 * Answers draws from two independent queues, and from the seeded fallback when the matching queue
 * is empty. The public range and rangeFloat have already checked the bounds, so only the queued
 * value is checked here.
 */
#include "engine/platform/scripted_random.hpp"

#include <stdexcept>
#include <string>

namespace engine {

void ScriptedRandom::queueInts(std::initializer_list<int> values) {
    ints_.insert(ints_.end(), values.begin(), values.end());
}

void ScriptedRandom::queueFloats(std::initializer_list<float> values) {
    floats_.insert(floats_.end(), values.begin(), values.end());
}

int ScriptedRandom::drawInt(int lo, int hi) {
    // The fallback advances only when it answers a draw; queued values use up none of its
    // sequence.
    if (ints_.empty()) return fallback_.range(lo, hi, Upper::Included);
    int value = ints_.front();
    // Checked before the pop: with 7 queued, a draw from 1 to 6 throws and the 7 stays in front.
    if (value < lo || value > hi) {
        throw std::logic_error("scripted random integer " + std::to_string(value) +
                               " is outside the range asked for, " + std::to_string(lo) + " to " +
                               std::to_string(hi) + " included");
    }
    ints_.pop_front();
    return value;
}

float ScriptedRandom::drawFloat(float lo, float hi) {
    if (floats_.empty()) return fallback_.rangeFloat(lo, hi);
    float value = floats_.front();
    // Negated this way so that a queued NaN, which fails both comparisons, is refused too.
    if (!(value >= lo && value <= hi)) {
        throw std::logic_error("scripted random float " + std::to_string(value) +
                               " is outside the range asked for, " + std::to_string(lo) + " to " +
                               std::to_string(hi));
    }
    floats_.pop_front();
    return value;
}

}  // namespace engine
