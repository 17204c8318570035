#pragma once
#include <filesystem>

// The folder of the level files, found from any working directory: "assets/levels" beside the
// running program (an installed game), else in the source tree named by the environment variable
// CLATTER_SOURCE_DIR (the tests), else in the source tree the program was built from. Throws
// std::runtime_error naming every place it looked when none holds the folder.
std::filesystem::path findLevelFolder();
