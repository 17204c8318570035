#pragma once
#include <filesystem>

namespace engine {

// The folder of the baked picture pages: "pictures" beside the program (as installed, and as
// the game lies in its build folder), else the build folder's, for the tests and benchmarks.
// The first that holds an index; the program's own when none does.
std::filesystem::path findPictureFolder();

}  // namespace engine
