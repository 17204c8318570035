// The cost of entering the world map: building its scene (140 stage circles with their stars,
// seven landscape bands, the cloud cover, the screen's buttons and popup templates) and running
// its first frame, in which the stage map is painted and the start-up runs.
#include <benchmark/benchmark.h>

#include "engine/app/test_host.hpp"
#include "world/world_scene.hpp"

namespace {

void WorldMapLoadAndFirstFrame(benchmark::State& state) {
    engine::TestHost host;
    registerWorldScene(host.manager());
    host.runtime().prefs().setInt("tutorialSeq", 5);
    host.load(kWorldSceneName);
    host.step();
    for (auto _ : state) {
        host.load(kWorldSceneName);
        host.step();
    }
}
BENCHMARK(WorldMapLoadAndFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
