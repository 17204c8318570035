// What the level layouts cost the battle scene: reading and building every level file into
// templates when the scene loads, and placing one level's copy when a level starts.
#include <benchmark/benchmark.h>

#include "battle/actors/battle_field.hpp"
#include "battle/actors/level_layout_loader.hpp"
#include "engine/app/test_host.hpp"

namespace {

void BM_LoadLevelLayouts(benchmark::State& state) {
    engine::TestHost host;
    host.registerScene("BattleScene", [](engine::Scene& scene) {
        auto& tables = scene.createObject("Level").addComponent<GameLevelEngine>();
        loadLevelLayouts(scene, tables);
    });
    for (auto _ : state) {
        host.manager().loadScene("BattleScene");
        host.step();
    }
}
BENCHMARK(BM_LoadLevelLayouts)->Unit(benchmark::kMillisecond);

void BM_PlaceLevel(benchmark::State& state) {
    engine::TestHost host;
    GameLevelEngine* tables = nullptr;
    host.registerScene("BattleScene", [&](engine::Scene& scene) {
        tables = &scene.createObject("Level").addComponent<GameLevelEngine>();
        buildBattleField(scene, *tables);
        loadLevelLayouts(scene, *tables);
    });
    host.load("BattleScene");
    for (auto _ : state) {
        engine::GameObject& level =
            host.scene().instantiate(tables->getLevelStage("grassland", 17, 0), {0, -1, 0});
        host.scene().destroy(level);
        host.step();
    }
}
BENCHMARK(BM_PlaceLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
