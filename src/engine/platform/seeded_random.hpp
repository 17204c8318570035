#pragma once
#include "engine/platform/random.hpp"

#include <random>

namespace engine {

// A pseudo-random source that repeats its draws for the same seed, on any machine: the mapping
// onto ranges is our own, not the standard library's distributions, which may differ.
class SeededRandom : public Random {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

  protected:
    int drawInt(int lo, int hi) override;
    float drawFloat(float lo, float hi) override;

  private:
    std::mt19937_64 engine_;
};

}  // namespace engine
