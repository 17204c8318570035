/*
 * Gives a damaged file a new name stamped with the local time, trying numbered names until one is
 * free, and logs the reason. Moving and keeping a copy share setAside and tryMove, and differ only
 * in whether the original name is removed.
 */
#include "engine/platform/damaged_file.hpp"

#include "engine/platform/log.hpp"
#include "engine/platform/whole_file.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <string>
#include <system_error>

namespace engine {

namespace {
namespace fs = std::filesystem;

std::string stampNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// link() refuses an existing name, so taking a free name cannot race with another writer.
bool tryMove(const fs::path& from, const fs::path& to, bool keepOriginal) {
    // With keepOriginal both names now share one file, so the original must later be replaced by a
    // rename; writing into it would change the kept copy too.
    if (::link(from.c_str(), to.c_str()) == 0) {
        if (!keepOriginal && ::unlink(from.c_str()) != 0) {
            throw std::system_error(errno, std::generic_category(),
                                    "cannot remove " + from.string());
        }
        return true;
    }
    // False means the name is taken, and setAside then tries the next one.
    if (errno == EEXIST) return false;
    if (errno == EPERM || errno == EXDEV || errno == EMLINK || errno == ENOTSUP) {
        struct stat taken {};
        // rename would replace an existing file, so the name is checked here first. Folders, which
        // cannot be hard linked, are also moved this way.
        if (::lstat(to.c_str(), &taken) == 0) return false;
        if (keepOriginal) {
            fs::copy_file(from, to);
            return true;
        }
        if (::rename(from.c_str(), to.c_str()) == 0) return true;
    }
    throw std::system_error(errno, std::generic_category(),
                            "cannot move " + from.string() + " to " + to.string());
}
fs::path setAside(const fs::path& file, std::string_view reason, bool keepOriginal) {
    fs::path base = file;
    base += ".damaged-" + stampNow();
    fs::path target = base;
    // Counting starts at 2 because the plain name is the first: base, base-2, base-3.
    for (int n = 2; !tryMove(file, target, keepOriginal); ++n) {
        target = base;
        target += "-" + std::to_string(n);
    }
    logger().warn("{} could not be loaded ({}); kept aside as {}", file.string(),
                  escapeForLog(reason), target.filename().string());
    return target;
}

}  // namespace

fs::path moveDamagedAside(const fs::path& file, std::string_view reason) {
    return setAside(file, reason, false);
}

fs::path keepDamagedCopy(const fs::path& file, std::string_view reason) {
    return setAside(file, reason, true);
}

bool moveAsideIfUnusable(const fs::path& file) {
    std::string kind = unusableKind(file);
    // An empty kind means there is nothing to move.
    if (kind.empty()) return false;
    moveDamagedAside(file, "it is " + kind + ", not a regular file");
    return true;
}

}  // namespace engine
