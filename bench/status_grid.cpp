// The status screen with 1,000 owned items: rebuilding the inventory grid (destroying the old
// cells at the end of the frame included, and the re-sort and rewrite of the item file), and
// preparing the item information of one cell.
#include <benchmark/benchmark.h>

#include "data/owned_item.hpp"
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/app/test_host.hpp"
#include "engine/core/scene.hpp"
#include "game_pictures.hpp"
#include "status/engine_status.hpp"
#include "status/populate_grid_item.hpp"
#include "status/status_scene.hpp"

namespace {

constexpr int kOwned = 1000;

// The two starting items worn, then 998 unworn copies across the catalogue and its levels.
void ownThousandItems() {
    SaveList<ItemOwn> items = SaveSystem::LoadItemOwn().itemOwn;
    const std::vector<Item> catalogue = SaveSystem::getListItem();
    for (int i = static_cast<int>(items.size()); i < kOwned; ++i) {
        ItemOwn item = ownedCopyOf(catalogue[static_cast<std::size_t>(i % 123)], i, false);
        item.plusStat = i % 6;
        items.add(item);
    }
    SaveSystem::SaveItem(items);
}

struct StatusScreen {
    engine::TestHost host;
    StatusScreen() {
        defineGamePictures();
        registerStatusScene(host.manager());
        host.runtime().prefs().setInt(PrefKeys::tutorialSeq, 5);
        ownThousandItems();
        host.load(kStatusSceneName);
        host.step();
    }
    EngineStatus& status() { return *host.scene().findObjectOfType<EngineStatus>(); }
};

void BM_GridRebuildOf1000Items(benchmark::State& state) {
    StatusScreen screen;
    PopulateGridItem& grid = *screen.status().populateGridItem;
    for (auto _ : state) {
        grid.Populate();
        screen.host.step();
    }
}
BENCHMARK(BM_GridRebuildOf1000Items)->Unit(benchmark::kMillisecond);

void BM_ItemInformationAmong1000Items(benchmark::State& state) {
    StatusScreen screen;
    EngineStatus& status = screen.status();
    for (auto _ : state) status.newSetItemInfo(kOwned / 2, false);
}
BENCHMARK(BM_ItemInformationAmong1000Items)->Unit(benchmark::kMicrosecond);

}  // namespace
