/*
 * Gathers candidate folders in order of preference and settles on the first that holds an index.
 */
#include "engine/render/picture_folder.hpp"

#include <system_error>
#include <vector>

#include "engine/render/picture_pages.hpp"

namespace engine {

std::filesystem::path findPictureFolder() {
    std::vector<std::filesystem::path> places;
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) places.push_back(program.parent_path() / "pictures");
#ifdef CLATTER_BUILD_PICTURE_DIR
    places.emplace_back(CLATTER_BUILD_PICTURE_DIR);
#endif
    for (const auto& place : places) {
        // The error code form makes an absent or unreadable place count as no match instead of
        // throwing.
        if (std::filesystem::is_regular_file(place / PicturePages::kIndexFile, error)) return place;
    }
    return places.empty() ? std::filesystem::path("pictures") : places.front();
}

}  // namespace engine
