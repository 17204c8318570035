#pragma once
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

// Far above any file the game writes; a bigger file is refused rather than read into memory.
constexpr std::size_t kMaxWholeFileBytes = 16 * 1024 * 1024;

// Something stands at a data file's name that the game must not read: a folder, a pipe, a
// device, a socket, a link that leads nowhere or in a loop, or a file larger than
// kMaxWholeFileBytes. It is refused before any byte is read, so it can neither hang nor
// exhaust the game; callers set it aside like a damaged file.
class UnusableFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads a whole regular file (a link to one is followed). Throws UnusableFileError for anything
// else at the path, and std::system_error, naming the file, when it cannot be opened or read (a
// missing file included).
std::string readWholeFile(const std::filesystem::path& file);

// Whether anything stands at the path, a link that leads nowhere included. Throws
// std::system_error when the answer cannot be found out (for example a folder without search
// rights).
bool fileExists(const std::filesystem::path& file);

// Why the thing at the path is not a regular file the game may read ("a folder", "a link that
// leads nowhere", ...), or an empty text when it is one or when nothing is there.
std::string unusableKind(const std::filesystem::path& file);

}  // namespace engine
