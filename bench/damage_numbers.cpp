// The cost of the floating numbers' pictures: painting one, as its first use in a battle frame
// does, and painting all 255 (what a battle that meets every value pays in all).
#include <benchmark/benchmark.h>

#include "battle/actors/damage_number_pictures.hpp"
#include "engine/render/painter.hpp"

namespace {

namespace dn = damage_number_pictures;

void BM_PaintOneDamageNumber(benchmark::State& state) {
    const engine::Recipe recipe = dn::numberRecipe(188);
    for (auto _ : state) benchmark::DoNotOptimize(engine::Painter::paint(recipe).data());
}
BENCHMARK(BM_PaintOneDamageNumber)->Unit(benchmark::kMicrosecond);

void BM_PaintEveryDamageNumber(benchmark::State& state) {
    for (auto _ : state) {
        for (int value = 1; value <= 255; ++value) {
            benchmark::DoNotOptimize(engine::Painter::paint(dn::numberRecipe(value)).data());
        }
    }
    state.SetItemsProcessed(state.iterations() * 255);
}
BENCHMARK(BM_PaintEveryDamageNumber)->Unit(benchmark::kMillisecond);

}  // namespace
