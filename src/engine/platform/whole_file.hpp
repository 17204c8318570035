#pragma once
#include <filesystem>
#include <string>

namespace engine {

// Reads a whole file. Throws std::system_error, naming the file, when it cannot be opened or
// read (a missing file included).
std::string readWholeFile(const std::filesystem::path& file);

// Whether something exists at the path. Throws std::filesystem::filesystem_error when the
// answer cannot be found out (for example a folder without search rights).
bool fileExists(const std::filesystem::path& file);

}  // namespace engine
