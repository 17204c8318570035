// The cost of changing screens as the game does: from the load request to the first frame of
// the next scene drawn in software at 720 x 1280, the pictures taken from the baked pages (each
// time with a fresh renderer, so every texture of the scene is made again).
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/battle_scene.hpp"
#include "data/pref_keys.hpp"
#include "engine/app/draw_frame.hpp"
#include "engine/app/test_host.hpp"
#include "engine/render/offscreen_target.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/picture_folder.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "game_pictures.hpp"
#include "meta/cover_scene.hpp"
#include "meta/quest_scene.hpp"
#include "shop/info_scene.hpp"
#include "shop/shop_scene.hpp"
#include "status/status_scene.hpp"
#include "world/world_scene.hpp"

namespace {

// Times the switch from one named scene to another, for several pairs of scenes. All the scenes
// are registered once on one host, along with the preferences they start from, and then each
// iteration goes back to the first scene with the clock stopped. The clock runs again for loading
// the second scene, one step and one drawn frame. The benchmarks below differ only in the two
// names they pass.
void sceneChange(benchmark::State& state, const char* from, const char* to) {
    defineGamePictures();
    engine::Painter::usePages(engine::findPictureFolder());
    engine::TestHost host;
    registerCoverScene(host.manager());
    registerWorldScene(host.manager());
    registerBattleScene(host.manager());
    registerStatusScene(host.manager());
    registerQuestScene(host.manager());
    registerShopScene(host.manager());
    registerInfoScene(host.manager());
    host.runtime().prefs().setInt(PrefKeys::tutorialSeq, 5);
    // The stage the map's confirmation picks before a battle.
    host.runtime().prefs().setString(PrefKeys::selLocation, "grassland");
    host.runtime().prefs().setInt(PrefKeys::selStage, 1);
    // The target takes its size from the host's own screen, so both agree. It is kept for all
    // iterations; only the renderer on top of it is replaced.
    engine::Screen& screen = engine::Screen::of(host.manager());
    engine::OffscreenTarget target(screen.width(), screen.height());
    for (auto _ : state) {
        // Loading the scene to be left, its five steps and the making of the renderer are kept out
        // of the measured time.
        state.PauseTiming();
        host.load(from);
        host.step(5);
        // Made before the clock starts again, so the frame pays for filling the new renderer but
        // not for constructing it.
        auto renderer = std::make_unique<engine::Renderer>(target.renderer());
        state.ResumeTiming();
        // Load, step and draw must stay in this order, since the frame drawn has to be that of the
        // new scene.
        host.load(to);
        host.step();
        engine::drawFrame(*renderer, host.scene(), screen);
    }
}

// The title is the cover scene and the map is the world scene.
void BM_FirstFrameTitleToMap(benchmark::State& state) {
    sceneChange(state, kCoverSceneName, kWorldSceneName);
}
BENCHMARK(BM_FirstFrameTitleToMap)->Unit(benchmark::kMillisecond);

// The battle entered is the first grassland stage, from the preferences set in sceneChange.
void BM_FirstFrameMapToBattle(benchmark::State& state) {
    sceneChange(state, kWorldSceneName, kBattleSceneName);
}
BENCHMARK(BM_FirstFrameMapToBattle)->Unit(benchmark::kMillisecond);

// The way back: here the battle is set up untimed, and the map's loading and first frame are what
// is measured.
void BM_FirstFrameBattleToMap(benchmark::State& state) {
    sceneChange(state, kBattleSceneName, kWorldSceneName);
}
BENCHMARK(BM_FirstFrameBattleToMap)->Unit(benchmark::kMillisecond);

void BM_FirstFrameMapToStatus(benchmark::State& state) {
    sceneChange(state, kWorldSceneName, kStatusSceneName);
}
BENCHMARK(BM_FirstFrameMapToStatus)->Unit(benchmark::kMillisecond);
// This and the next two also leave from the map, so their times can be compared with each other.
void BM_FirstFrameMapToQuests(benchmark::State& state) {
    sceneChange(state, kWorldSceneName, kQuestSceneName);
}
BENCHMARK(BM_FirstFrameMapToQuests)->Unit(benchmark::kMillisecond);
void BM_FirstFrameMapToShop(benchmark::State& state) {
    sceneChange(state, kWorldSceneName, kShopSceneName);
}
BENCHMARK(BM_FirstFrameMapToShop)->Unit(benchmark::kMillisecond);
void BM_FirstFrameMapToInfo(benchmark::State& state) {
    sceneChange(state, kWorldSceneName, kInfoSceneName);
}
BENCHMARK(BM_FirstFrameMapToInfo)->Unit(benchmark::kMillisecond);

}  // namespace
