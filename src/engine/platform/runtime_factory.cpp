/*
 * Assembles the runtime of a real run. The folder comes first, then the check of the names the log
 * and analytics files will use, then the log itself, so that messages from loading the settings
 * already reach the file. One seed, given or fresh, determines both random sources.
 */
#include "engine/platform/runtime_factory.hpp"

#include "engine/platform/damaged_file.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/file_analytics.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/seeded_random.hpp"
#include "engine/platform/system_clock.hpp"
#include "engine/platform/xdg_browser.hpp"

#include <random>

namespace engine {

namespace {
constexpr const char* kLogFileName = "clatterfall.log";

std::uint64_t freshSeed() {
    std::random_device device;
    // Two 32-bit draws are joined, one in each half, to fill the 64-bit seed.
    return (std::uint64_t{device()} << 32) ^ device();
}
}  // namespace

std::uint64_t cosmeticSeed(std::uint64_t logicSeed) {
    // One step of splitmix64: nearby logic seeds give unrelated cosmetic seeds.
    std::uint64_t z = logicSeed + 0x9e3779b97f4a7c15ULL;
    // Each xor-shift and each multiplication by an odd constant modulo 2^64 can be undone, so two
    // different logic seeds never share a cosmetic seed.
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::unique_ptr<Runtime> makeRuntime(const RuntimeOptions& options) {
    std::filesystem::path folder = resolveDataFolder(options.dataDir);
    createDataFolder(folder);
    // A pipe or a device at these names would hang or flood the game on its first line.
    moveAsideIfUnusable(folder / kLogFileName);
    moveAsideIfUnusable(folder / FileAnalytics::kFileName);
    logToFile((folder / kLogFileName).string());
    std::uint64_t seed = options.seed ? *options.seed : freshSeed();
    // Passing the logged seed back as options.seed repeats the draws of both sources.
    logger().info("data folder {}, random seed {}", folder.string(), seed);

    RuntimeParts parts;
    parts.dataDir = folder;
    parts.settings = Settings::load(folder / Settings::kFileName);
    parts.prefs = std::make_unique<Preferences>(folder);
    parts.clock = std::make_unique<SystemClock>();
    parts.logicRandom = std::make_unique<SeededRandom>(seed);
    parts.cosmeticRandom = std::make_unique<SeededRandom>(cosmeticSeed(seed));
    // Needs parts.clock to be set already. Moving parts afterwards moves only the pointers, so the
    // clock keeps its address.
    parts.analytics = std::make_unique<FileAnalytics>(folder, *parts.clock);
    parts.browser = std::make_unique<XdgBrowser>();
    return std::make_unique<Runtime>(std::move(parts));
}

}  // namespace engine
