#pragma once
#include <cstddef>
#include <filesystem>

namespace engine {

// Paints every defined picture on every core and writes them as picture pages into the folder,
// replacing what an earlier bake left there. Returns how many pictures were baked.
std::size_t bakeDefinedPictures(const std::filesystem::path& folder);

}  // namespace engine
