// The cost of starting the game: the process from exec to exit for the first title frame
// (`--screenshot FILE --frames 1`), with the baked pages and with pages it cannot use (so every
// picture is painted at start, on every core); beside them the painting that a start without
// pages pays, on one core as the game once did and on every core, and the whole bake.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/painter.hpp"
#include "engine/render/picture_bake.hpp"
#include "game_pictures.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path scratch() {
    static const fs::path folder = [] {
        fs::path f =
            fs::temp_directory_path() / ("clatter-bench-start-" + std::to_string(::getpid()));
        fs::create_directories(f);
        return f;
    }();
    return folder;
}

// Runs the game to its first title frame and waits for it to end.
void launch(const fs::path& program) {
    const std::string data = (scratch() / "data").string();
    const std::string shot = (scratch() / "title.png").string();
    std::vector<std::string> args = {program.string(), "--data-dir", data, "--screenshot", shot,
                                     "--frames",       "1"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("the game could not be started");
    }
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the game did not write its first frame");
    }
}

void timedLaunches(benchmark::State& state, const fs::path& program) {
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        launch(program);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

void BM_LaunchToFirstTitleFrame(benchmark::State& state) {
    timedLaunches(state, CLATTER_GAME_PROGRAM);
}
BENCHMARK(BM_LaunchToFirstTitleFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

// A copy of the game whose picture folder holds an index it cannot read.
void BM_LaunchToFirstTitleFramePaintingEveryPicture(benchmark::State& state) {
    const fs::path copy = scratch() / "unbaked";
    fs::create_directories(copy / "pictures");
    fs::copy_file(CLATTER_GAME_PROGRAM, copy / "clatterfall", fs::copy_options::overwrite_existing);
    std::ofstream(copy / "pictures" / "index.txt") << "not an index\n";
    timedLaunches(state, copy / "clatterfall");
}
BENCHMARK(BM_LaunchToFirstTitleFramePaintingEveryPicture)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

std::vector<const engine::Recipe*> gameRecipes() {
    defineGamePictures();
    std::vector<const engine::Recipe*> recipes;
    for (const std::string& key : engine::Painter::keys()) {
        recipes.push_back(&engine::Painter::recipe(key));
    }
    return recipes;
}

void BM_PaintEveryPictureOnOneCore(benchmark::State& state) {
    const std::vector<const engine::Recipe*> recipes = gameRecipes();
    for (auto _ : state) {
        for (const engine::Recipe* r : recipes) {
            benchmark::DoNotOptimize(engine::Painter::paint(*r).data());
        }
    }
    state.counters["pictures"] = static_cast<double>(recipes.size());
}
BENCHMARK(BM_PaintEveryPictureOnOneCore)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PaintEveryPictureOnEveryCore(benchmark::State& state) {
    const std::vector<const engine::Recipe*> recipes = gameRecipes();
    for (auto _ : state) benchmark::DoNotOptimize(engine::Painter::paintMany(recipes).data());
    state.counters["pictures"] = static_cast<double>(recipes.size());
    state.counters["cores"] = std::thread::hardware_concurrency();
}
BENCHMARK(BM_PaintEveryPictureOnEveryCore)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the build's bake step does, pages written included.
void BM_BakeEveryPicture(benchmark::State& state) {
    gameRecipes();
    for (auto _ : state) engine::bakeDefinedPictures(scratch() / "pages");
    state.counters["cores"] = std::thread::hardware_concurrency();
}
BENCHMARK(BM_BakeEveryPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
