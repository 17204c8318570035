/*
 * Chooses the folder for the game's data and creates it. An explicit override wins, then an
 * absolute XDG_DATA_HOME, then the usual place under the home folder. resolveDataFolder only works
 * out the path; createDataFolder makes the missing folders on the way to it.
 */
#include "engine/platform/data_folder.hpp"

#include "engine/platform/log.hpp"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace engine {

namespace {
namespace fs = std::filesystem;

constexpr const char* kFolderName = "clatterfall";
constexpr mode_t kFolderMode = 0700;

std::optional<fs::path> homeFolder() {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset, and the user database is asked instead.
    if (home != nullptr && home[0] != '\0') return fs::path(home);
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when the user has no entry, so found must be checked too. Its
    // strings live in buffer, so the path is copied out before returning.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr && found->pw_dir[0] != '\0') {
        return fs::path(found->pw_dir);
    }
    return std::nullopt;
}
}  // namespace

fs::path resolveDataFolder(const std::optional<fs::path>& override) {
    if (override) {
        if (override->empty()) throw std::runtime_error("the data folder given is empty");
        // Resolves against the working directory and folds dots without reading the disk:
        // saves/../data ends in data, so no saves folder gets created on the way.
        return fs::absolute(*override).lexically_normal();
    }
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] != '\0') {
        fs::path base(xdg);
        if (base.is_absolute()) return base / kFolderName;
        logger().warn("XDG_DATA_HOME \"{}\" is not an absolute path; ignored", xdg);
    }
    auto home = homeFolder();
    if (!home) {
        throw std::runtime_error(
            "no data folder can be found: HOME is unset and the system knows no home folder, "
            "and XDG_DATA_HOME is not set to an absolute path; set HOME or XDG_DATA_HOME, or "
            "give a data folder with --data-dir");
    }
    return *home / ".local" / "share" / kFolderName;
}

void createDataFolder(const fs::path& folder) {
    fs::path partial;
    for (const auto& part : folder) {
        // Grows the path one part at a time: /a/b is tried as /, /a and /a/b. Parts that exist
        // give EEXIST and keep their rights, since chmod runs only after a successful mkdir.
        partial /= part;
        if (::mkdir(partial.c_str(), kFolderMode) == 0) {
            // The umask may have taken rights away that the owner needs.
            if (::chmod(partial.c_str(), kFolderMode) != 0) {
                throw std::system_error(errno, std::generic_category(),
                                        "cannot set the rights of " + partial.string());
            }
            logger().info("created folder {}", partial.string());
        } else if (errno != EEXIST) {
            throw std::system_error(errno, std::generic_category(),
                                    "cannot create folder " + partial.string());
        }
    }
    // EEXIST also comes back for a plain file at that name, so the end result is checked. A link
    // to a folder passes.
    if (!fs::is_directory(folder)) {
        throw std::runtime_error("the data folder " + folder.string() + " is not a folder");
    }
}

}  // namespace engine
