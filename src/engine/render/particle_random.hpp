#pragma once
#include <functional>
#include <random>

#include "engine/core/scene_manager.hpp"

namespace engine {

// The cosmetic random source that particles draw from: a float from lo to hi, both included.
// Seeded the same way in every manager by default, so each test sees the same draws; the app
// can hand it the runtime's cosmetic source instead. One lives in each SceneManager.
class ParticleRandom {
  public:
    using Draw = std::function<float(float lo, float hi)>;

    static ParticleRandom& of(SceneManager& manager) { return manager.service<ParticleRandom>(); }

    ParticleRandom();
    void setSource(Draw draw) { draw_ = std::move(draw); }
    float range(float lo, float hi) { return draw_(lo, hi); }

  private:
    Draw draw_;
};

}  // namespace engine
