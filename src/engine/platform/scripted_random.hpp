#pragma once
#include "engine/platform/seeded_random.hpp"

#include <deque>
#include <initializer_list>

namespace engine {

// A source for tests: it returns queued values first (integers to integer draws, floats to float
// draws) and falls back to a seeded source once a queue is empty. A queued value outside the
// range asked for throws std::logic_error, so a script that no longer fits the code fails loudly.
class ScriptedRandom : public Random {
  public:
    explicit ScriptedRandom(std::uint64_t seed) : fallback_(seed) {}

    void queueInts(std::initializer_list<int> values);
    void queueFloats(std::initializer_list<float> values);
    std::size_t queuedInts() const { return ints_.size(); }
    std::size_t queuedFloats() const { return floats_.size(); }

  protected:
    int drawInt(int lo, int hi) override;
    float drawFloat(float lo, float hi) override;

  private:
    SeededRandom fallback_;
    std::deque<int> ints_;
    std::deque<float> floats_;
};

}  // namespace engine
