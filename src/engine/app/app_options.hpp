#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The command line of the game program.
struct AppOptions {
    std::optional<std::string> dataDir;
    bool fullscreen = false;
    std::optional<std::uint64_t> seed;
    bool headless = false;
    std::optional<long> frames;
    std::optional<std::string> screenshot;
};

// Parses the flags; throws std::invalid_argument with a message naming the bad flag.
AppOptions parseAppOptions(const std::vector<std::string>& args);

std::string appUsage();

}  // namespace engine
