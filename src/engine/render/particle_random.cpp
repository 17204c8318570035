#include "engine/render/particle_random.hpp"

#include <memory>

namespace engine {

ParticleRandom::ParticleRandom() {
    auto generator = std::make_shared<std::mt19937>(20240607u);
    draw_ = [generator](float lo, float hi) {
        if (!(lo < hi)) return lo;
        return std::uniform_real_distribution<float>(lo, hi)(*generator);
    };
}

}  // namespace engine
