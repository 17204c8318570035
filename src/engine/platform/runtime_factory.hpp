#pragma once
#include "engine/platform/runtime.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace engine {

// What the command line may change about the real runtime.
struct RuntimeOptions {
    std::optional<std::filesystem::path> dataDir;  // --data-dir
    std::optional<std::uint64_t> seed;             // --seed; otherwise a fresh one each run
};

// The runtime of a real run: the data folder (created owner-only), the log file in it, the
// settings and preferences read from it, the system clock, seeded random sources, analytics
// appended to its file and the desktop's browser. The caller installs it with a RuntimeScope.
std::unique_ptr<Runtime> makeRuntime(const RuntimeOptions& options);

// The cosmetic source's seed, derived from the logic seed so the two never draw alike.
std::uint64_t cosmeticSeed(std::uint64_t logicSeed);

}  // namespace engine
