#pragma once
#include <functional>
#include <random>

#include "engine/core/scene_manager.hpp"

namespace engine {

// The random source particles draw from: a float from lo to hi, both included. By default the
// current runtime's cosmetic source, so a particle never shifts a gameplay draw; with no runtime
// installed (a bare manager), a generator seeded alike in every manager. A test may set its own.
// One lives in each SceneManager.
class ParticleRandom {
  public:
    using Draw = std::function<float(float lo, float hi)>;

    static ParticleRandom& of(SceneManager& manager) { return manager.service<ParticleRandom>(); }

    ParticleRandom();
    void setSource(Draw draw) { draw_ = std::move(draw); }
    float range(float lo, float hi);

  private:
    Draw draw_;
    std::mt19937 fallback_;
};

}  // namespace engine
