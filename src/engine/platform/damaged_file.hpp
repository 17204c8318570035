#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

// Moves a file that failed to load out of the way as "<name>.damaged-<local time>" (with a
// number added when that name is taken, so nothing is overwritten) and logs why. Returns the
// new path. Throws std::system_error when the file cannot be moved.
std::filesystem::path moveDamagedAside(const std::filesystem::path& file, std::string_view reason);

// The same, but the damaged file also stays where it is, so that a file which must never be
// missing can then be replaced atomically with recovered content.
std::filesystem::path keepDamagedCopy(const std::filesystem::path& file, std::string_view reason);

// Moves whatever stands at the name aside the same way when it is not a regular file the game
// may open (a folder, a pipe, a device, a link that leads nowhere); returns whether it did.
bool moveAsideIfUnusable(const std::filesystem::path& file);

}  // namespace engine
