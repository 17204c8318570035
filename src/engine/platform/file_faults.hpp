#pragma once
#include <filesystem>
#include <optional>

namespace engine {

// Failures a test asks the file layer to raise for one file, as a full disk or a broken medium
// would: while a fault is set, every read (or every write) of that path fails with the given
// errno and the same std::system_error the real call would give. The game never sets one.
enum class FileAccess { Read, Write };

void setFileFault(const std::filesystem::path& file, FileAccess access, int error);
void clearFileFault(const std::filesystem::path& file, FileAccess access);
void clearFileFaults();

// The errno set for the path and access, if any.
std::optional<int> fileFault(const std::filesystem::path& file, FileAccess access);

}  // namespace engine
