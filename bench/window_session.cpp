// The game in a real window, as a player leaves it: the processor time of a window standing
// still on the world map, and the peak memory of a session through the title, the map and three
// battles. Needs a display; without a graphics card run it under a virtual one:
//   xvfb-run -a -s "-screen 0 1280x1400x24" build/release/bench/bench_window_session
// Each figure is for the renderer the game chooses there (logged as "drawing with ...").
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_scene.hpp"
#include "data/pref_keys.hpp"
#include "engine/app/app.hpp"
#include "engine/platform/runtime.hpp"
#include "engine/platform/runtime_factory.hpp"
#include "game_pictures.hpp"
#include "meta/cover_scene.hpp"
#include "world/world_scene.hpp"

namespace {

using Clock = std::chrono::steady_clock;

double processorSeconds() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(use.ru_utime) + seconds(use.ru_stime);
}

// The process's peak resident memory in MB since the last reset.
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

void registerGameScenes(engine::SceneManager& manager) {
    registerCoverScene(manager);
    registerWorldScene(manager);
    registerBattleScene(manager);
}

// A window of the game on a fresh data folder of a player past the tutorial, starting on
// `firstScene`; `onFrame` runs at the end of every frame with the frame's number.
bool runWindow(benchmark::State& state, const char* firstScene, long frames,
               std::function<void(engine::App&, long)> onFrame) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run");
        return false;
    }
    const auto folder = std::filesystem::temp_directory_path() /
                        ("clatterfall-window-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    {
        auto runtime = engine::makeRuntime({folder, 7});
        engine::RuntimeScope scope(*runtime);
        runtime->prefs().setInt(PrefKeys::tutorialSeq, 5);
        defineGamePictures();
        engine::AppOptions options;
        options.fullscreen = false;
        options.frames = frames;
        engine::App app(options, registerGameScenes, firstScene);
        long frame = 0;
        app.manager().addFrameEndHook([&] { onFrame(app, ++frame); });
        if (app.run() != 0) state.SkipWithError("the game stopped");
    }
    std::filesystem::remove_all(folder);
    return true;
}

// The map left alone for six seconds, after a second to settle.
void BM_WindowIdleOnTheMap(benchmark::State& state) {
    constexpr long kSettle = 50;
    constexpr long kFrames = kSettle + 300;
    for (auto _ : state) {
        double cpu0 = 0;
        Clock::time_point wall0;
        double share = 0;
        bool ran = runWindow(state, kWorldSceneName, kFrames, [&](engine::App&, long frame) {
            if (frame == kSettle) {
                cpu0 = processorSeconds();
                wall0 = Clock::now();
            } else if (frame == kFrames) {
                double wall = std::chrono::duration<double>(Clock::now() - wall0).count();
                share = (processorSeconds() - cpu0) / wall;
            }
        });
        if (!ran) return;
        state.counters["percent_of_a_core"] = share * 100;
    }
}
BENCHMARK(BM_WindowIdleOnTheMap)->Iterations(1)->Unit(benchmark::kSecond);

// Title, map, then three times a battle and back to the map, two seconds on each screen.
void BM_WindowSessionPeakMemory(benchmark::State& state) {
    constexpr long kEach = 100;
    const std::vector<const char*> screens = {kWorldSceneName,  kBattleSceneName, kWorldSceneName,
                                              kBattleSceneName, kWorldSceneName,  kBattleSceneName,
                                              kWorldSceneName};
    const long frames = kEach * static_cast<long>(screens.size() + 1);
    for (auto _ : state) {
        resetPeak();
        bool ran = runWindow(state, kCoverSceneName, frames, [&](engine::App& app, long frame) {
            if (frame % kEach == 0 && frame / kEach <= static_cast<long>(screens.size())) {
                app.manager().loadScene(screens[frame / kEach - 1]);
            }
        });
        if (!ran) return;
        state.counters["peak_MB"] = peakMegabytes();
    }
}
BENCHMARK(BM_WindowSessionPeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
