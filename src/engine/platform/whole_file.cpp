/*
 * Reads a data file into memory in one go, or says why the thing at its name cannot be one. A read
 * passes the fault switch, the open, a check of kind and size, and then the read loop. Kind and
 * size are taken from the open descriptor, so they describe the very file being read even if its
 * name is given to another meanwhile.
 */
#include "engine/platform/whole_file.hpp"

#include "engine/platform/file_faults.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace engine {

namespace {
// Closes the descriptor however the read ends.
class FileHandle {
  public:
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() { ::close(fd_); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

// An empty text means a regular file; the callers test for that.
const char* kindOf(mode_t mode) {
    if (S_ISREG(mode)) return "";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

[[noreturn]] void refuse(const std::filesystem::path& file, const std::string& kind) {
    throw UnusableFileError(file.string() + " is " + kind + ", not a file the game can read");
}
}  // namespace

// Looks at the name itself first and follows it only if it is a link, which lets a broken link be
// told from a missing file. When even the first look fails the answer is empty, and readWholeFile
// then reports the error of its own open.
std::string unusableKind(const std::filesystem::path& file) {
    struct stat link {};
    if (::lstat(file.c_str(), &link) != 0) return "";
    if (!S_ISLNK(link.st_mode)) return kindOf(link.st_mode);
    struct stat target {};
    if (::stat(file.c_str(), &target) != 0) {
        return errno == ELOOP ? "a link that leads round in a loop" : "a link that leads nowhere";
    }
    return kindOf(target.st_mode);
}

std::string readWholeFile(const std::filesystem::path& file) {
    if (auto error = fileFault(file, FileAccess::Read)) {
        throw std::system_error(*error, std::generic_category(), "cannot read " + file.string());
    }
    // Non-blocking, so that a pipe at the name cannot hold the open until a writer comes.
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Kept at once, since unusableKind makes system calls that can overwrite errno.
        int error = errno;
        if (std::string kind = unusableKind(file); !kind.empty()) refuse(file, kind);
        throw std::system_error(error, std::generic_category(), "cannot open " + file.string());
    }
    FileHandle handle(fd);
    struct stat info {};
    if (::fstat(handle.get(), &info) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot look at " + file.string());
    }
    // A folder opens for reading without error, so it is caught here rather than by the open.
    if (std::string kind = kindOf(info.st_mode); !kind.empty()) refuse(file, kind);
    const auto tooLarge = [&] {
        refuse(file, "larger than " + std::to_string(kMaxWholeFileBytes / (1024 * 1024)) + " MB");
    };
    if (static_cast<std::size_t>(info.st_size) > kMaxWholeFileBytes) tooLarge();
    std::string content;
    std::array<char, 65536> buffer{};
    for (;;) {
        ssize_t got = ::read(handle.get(), buffer.data(), buffer.size());
        if (got < 0) {
            // A signal came before any data; the read is simply tried again.
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "cannot read " + file.string());
        }
        if (got == 0) break;
        // The file may grow while it is read.
        if (content.size() + static_cast<std::size_t>(got) > kMaxWholeFileBytes) tooLarge();
        content.append(buffer.data(), static_cast<std::size_t>(got));
    }
    return content;
}

bool fileExists(const std::filesystem::path& file) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) == 0) return true;
    // ENOTDIR means that a parent in the path is not a folder, so nothing can stand below it.
    if (errno == ENOENT || errno == ENOTDIR) return false;
    throw std::system_error(errno, std::generic_category(), "cannot look at " + file.string());
}

}  // namespace engine
