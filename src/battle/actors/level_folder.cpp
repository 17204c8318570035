/*
 * Finds the level folder by trying a short list of places in order and returning the first that is
 * a directory.
 */
#include "battle/actors/level_folder.hpp"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace {

const std::filesystem::path kLevelsInTree = std::filesystem::path("assets") / "levels";

std::vector<std::filesystem::path> candidates() {
    std::vector<std::filesystem::path> places;
    std::error_code error;
    // With an error code instead of an exception, a system without this /proc link simply loses
    // the first candidate.
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) places.push_back(program.parent_path() / kLevelsInTree);
    // An empty variable counts as unset; otherwise the path would be relative to the working
    // directory.
    if (const char* source = std::getenv("CLATTER_SOURCE_DIR"); source && *source) {
        places.push_back(std::filesystem::path(source) / kLevelsInTree);
    }
#ifdef CLATTER_BUILD_SOURCE_DIR
    places.push_back(std::filesystem::path(CLATTER_BUILD_SOURCE_DIR) / kLevelsInTree);
#endif
    return places;
}

}  // namespace

std::filesystem::path findLevelFolder() {
    std::string looked;
    for (const auto& place : candidates()) {
        // A place that cannot be examined counts as no folder, and the search goes on.
        std::error_code error;
        if (std::filesystem::is_directory(place, error)) return place;
        looked += (looked.empty() ? "" : ", ") + place.string();
    }
    throw std::runtime_error("no level folder found; looked in: " +
                             (looked.empty() ? std::string("nowhere") : looked));
}
