// The cost of the item and armor pictures: defining their recipes at start-up, painting every
// one of them (what a start-up that paints them all ahead pays), and painting one shield icon
// (what its first use costs).
#include <benchmark/benchmark.h>

#include "data/item_catalogue.hpp"
#include "data/item_master_data.hpp"
#include "data/item_pictures.hpp"
#include "data/shield_pictures.hpp"
#include "engine/render/painter.hpp"

namespace {

void BM_DefineItemPictures(benchmark::State& state) {
    for (auto _ : state) registerItemPictures();
}
BENCHMARK(BM_DefineItemPictures)->Unit(benchmark::kMillisecond);

void BM_PaintEveryItemPicture(benchmark::State& state) {
    const std::vector<std::string> keys = ItemMasterData::pictureKeys();
    for (auto _ : state) {
        registerItemPictures();
        for (const std::string& key : keys) {
            benchmark::DoNotOptimize(engine::Painter::picture(key).pixels.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}
BENCHMARK(BM_PaintEveryItemPicture)->Unit(benchmark::kMillisecond);

void BM_PaintOneShieldIcon(benchmark::State& state) {
    const engine::Recipe golemShield = shieldIcon(itemCatalogue()[19]);
    for (auto _ : state) benchmark::DoNotOptimize(engine::Painter::paint(golemShield).data());
}
BENCHMARK(BM_PaintOneShieldIcon)->Unit(benchmark::kMillisecond);

}  // namespace
