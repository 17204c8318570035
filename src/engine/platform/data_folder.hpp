#pragma once
#include <filesystem>
#include <optional>

namespace engine {

// Where the game keeps its saves, preferences, settings and logs: the given override, else
// $XDG_DATA_HOME/clatterfall (an absolute XDG_DATA_HOME only), else
// ~/.local/share/clatterfall. Throws std::runtime_error when no home folder can be found.
std::filesystem::path resolveDataFolder(const std::optional<std::filesystem::path>& override);

// Creates the folder and any missing parents with owner-only rights (0700); a folder that
// already exists keeps its rights. Throws when the path exists as something other than a folder
// or cannot be created.
void createDataFolder(const std::filesystem::path& folder);

}  // namespace engine
