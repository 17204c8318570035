/*
 * Replaces files by writing the new content to a temporary file beside the target, syncing it and
 * renaming it over the name. Before that rename the current regular file can be staged and renamed
 * to the backup name in the same manner. The folder is synced last, so that the renames themselves
 * reach the disk. A failure before the final rename removes the temporary file and leaves the
 * target as it was.
 */
#include "engine/platform/atomic_file.hpp"

#include "engine/platform/file_faults.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/whole_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace engine {

namespace {
namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0600;

// Reads errno for the message, so a caller that has to clean up first must save errno and restore
// it before calling this.
[[noreturn]] void fail(const std::string& what, const fs::path& file) {
    throw std::system_error(errno, std::generic_category(), what + " " + file.string());
}

fs::path withSuffix(const fs::path& file, const char* suffix) {
    fs::path out = file;
    out += suffix;
    return out;
}

// Writes the content to a fresh file and syncs it to the disk.
void writeSynced(const fs::path& file, std::string_view content) {
    // O_TRUNC empties a leftover of the same name. The mode counts only when the file is created.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
    if (fd < 0) fail("cannot create", file);
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t put = ::write(fd, data, left);
        if (put < 0) {
            if (errno == EINTR) continue;
            int error = errno;
            ::close(fd);
            errno = error;
            fail("cannot write", file);
        }
        // write may take fewer bytes than asked: if 4 of 10 go out, the loop continues with the
        // remaining 6 from data + 4.
        data += put;
        left -= static_cast<std::size_t>(put);
    }
    if (::fsync(fd) != 0) {
        int error = errno;
        ::close(fd);
        errno = error;
        fail("cannot sync", file);
    }
    // close can report a write error of its own, so its result counts before the file is renamed
    // into place.
    if (::close(fd) != 0) fail("cannot close", file);
}

void renameOver(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) fail("cannot rename " + from.string() + " to", to);
}

void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) fail("cannot open folder", folder);
    int result = ::fsync(fd);
    int error = errno;
    ::close(fd);
    errno = error;
    if (result != 0) fail("cannot sync folder", folder);
}

// Keeps the current content as the backup: a hard link shares the old file, which is never
// written again because every change renames a new file over the name. Folders that cannot hold
// hard links get a copy. Only a regular file is kept: a link or a special file at the name must
// never push a good backup out.
void keepBackup(const fs::path& file) {
    fs::path backup = withSuffix(file, ".bak");
    fs::path staged = withSuffix(file, ".bak.tmp");
    // link refuses an existing name, so a leftover staged backup has to go first. ENOENT is the
    // normal case of no leftover.
    if (::unlink(staged.c_str()) != 0 && errno != ENOENT) fail("cannot remove", staged);
    if (::link(file.c_str(), staged.c_str()) != 0) {
        if (errno != EPERM && errno != EXDEV && errno != EMLINK && errno != ENOTSUP) {
            fail("cannot link " + file.string() + " to", staged);
        }
        writeSynced(staged, readWholeFile(file));
    }
    // The old backup stays in place until this rename, so a failed link or copy does not cost it.
    renameOver(staged, backup);
}

}  // namespace

static void replaceFile(const fs::path& file, std::string_view content, bool backUpCurrent) {
    // The temporary file sits in the target's folder because rename cannot cross file systems.
    fs::path staged = withSuffix(file, ".tmp");
    try {
        if (auto error = fileFault(file, FileAccess::Write)) {
            errno = *error;
            fail("cannot write", staged);
        }
        writeSynced(staged, content);
        struct stat current {};
        // lstat looks at a link itself instead of its target, so a symbolic link is not taken for
        // a regular file and gets no backup. ENOENT means a first write with nothing to keep.
        if (::lstat(file.c_str(), &current) == 0) {
            if (backUpCurrent && S_ISREG(current.st_mode)) keepBackup(file);
        } else if (errno != ENOENT) {
            fail("cannot look at", file);
        }
        renameOver(staged, file);
    } catch (...) {
        ::unlink(staged.c_str());
        throw;
    }
    fs::path folder = file.parent_path();
    // A bare file name has an empty parent path, which open would refuse, so the current folder is
    // synced instead.
    syncFolder(folder.empty() ? fs::path(".") : folder);
}

void removeStaleTemporaryFiles(const fs::path& file) {
    for (const char* suffix : {".tmp", ".bak.tmp"}) {
        fs::path staged = withSuffix(file, suffix);
        struct stat info {};
        if (::lstat(staged.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) continue;
        if (::unlink(staged.c_str()) != 0 && errno != ENOENT) fail("cannot remove", staged);
        logger().info("removed {}, left by a write that did not finish",
                      staged.filename().string());
    }
}

void writeFileAtomically(const fs::path& file, std::string_view content) {
    replaceFile(file, content, true);
}

void replaceDamagedFileAtomically(const fs::path& file, std::string_view content) {
    replaceFile(file, content, false);
}

}  // namespace engine
