// What synthesising the sounds costs at start-up: the ready-made effects, and the music loops.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/stock_music.hpp"
#include "engine/audio/stock_sounds.hpp"
#include "engine/audio/synthesizer.hpp"

namespace {

// Builds two fixed lists of sound recipes and times turning each list into samples. The lists are
// made as arguments, before the timed loop begins, so only synthesis is measured. Both benchmarks
// pass through the same loop, which adds up the samples made and reports them as a rate beside the
// time.
std::vector<engine::SoundRecipe> effects() {
    using namespace engine::sounds;
    return {click(),   ticks(8, 0.07), hit(600),  thud(),    breakSound(300), coin(),
            chime(),   sparkle(),      zap(),     whoosh(),  crackle(),       buzz(),
            powerUp(), swish(),        shuffle(), fanfare(), defeat(),        jingle()};
}

std::vector<engine::SoundRecipe> loops() {
    using namespace engine::music;
    return {calmTheme(), adventureTheme(), bossTheme(), caveTheme(), victoryTheme()};
}

void synthesiseAll(benchmark::State& state, const std::vector<engine::SoundRecipe>& recipes) {
    std::size_t samples = 0;
    for (auto _ : state) {
        for (const auto& recipe : recipes) {
            auto made = engine::synthesize(recipe);
            samples += made.size();
            // The samples are not used otherwise, so this keeps the compiler from dropping the
            // work.
            benchmark::DoNotOptimize(made.data());
        }
    }
    // The sum covers all iterations; kIsRate divides it by the measured time.
    state.counters["samples/s"] =
        benchmark::Counter(static_cast<double>(samples), benchmark::Counter::kIsRate);
}

void BM_SynthesiseEffects(benchmark::State& state) {
    synthesiseAll(state, effects());
}
BENCHMARK(BM_SynthesiseEffects)->Unit(benchmark::kMillisecond);

void BM_SynthesiseMusicLoops(benchmark::State& state) {
    synthesiseAll(state, loops());
}
BENCHMARK(BM_SynthesiseMusicLoops)->Unit(benchmark::kMillisecond);

}  // namespace
