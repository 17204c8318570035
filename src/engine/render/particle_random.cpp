/*
 * Tries the set function, the runtime's cosmetic source, then its own generator, where an empty or
 * reversed range gives lo.
 */
#include "engine/render/particle_random.hpp"

#include "engine/platform/runtime.hpp"

namespace engine {

ParticleRandom::ParticleRandom() : fallback_(20240607u) {}

float ParticleRandom::range(float lo, float hi) {
    if (draw_) return draw_(lo, hi);
    if (Runtime::hasCurrent()) return Runtime::current().cosmeticRandom().rangeFloat(lo, hi);
    if (!(lo < hi)) return lo;
    return std::uniform_real_distribution<float>(lo, hi)(fallback_);
}

}  // namespace engine
