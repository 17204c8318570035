/*
 * Keeps a process-wide table of errno values by path and kind of access, which can be set, cleared
 * and looked up; one mutex covers every change and lookup.
 */
#include "engine/platform/file_faults.hpp"

#include <map>
#include <mutex>
#include <utility>

namespace engine {

namespace {
using Key = std::pair<std::filesystem::path, FileAccess>;

struct FaultTable {
    std::mutex lock;
    std::map<Key, int> errors;
};

FaultTable& table() {
    static FaultTable faults;
    return faults;
}

// Makes different spellings of a path meet in one key: "a/../b" and "b" match. Symbolic links are
// not resolved, and a relative path depends on the working directory at the call.
std::filesystem::path keyOf(const std::filesystem::path& file) {
    return std::filesystem::absolute(file).lexically_normal();
}
}  // namespace

void setFileFault(const std::filesystem::path& file, FileAccess access, int error) {
    std::lock_guard guard(table().lock);
    table().errors[{keyOf(file), access}] = error;
}

void clearFileFault(const std::filesystem::path& file, FileAccess access) {
    std::lock_guard guard(table().lock);
    table().errors.erase({keyOf(file), access});
}

void clearFileFaults() {
    std::lock_guard guard(table().lock);
    table().errors.clear();
}

std::optional<int> fileFault(const std::filesystem::path& file, FileAccess access) {
    std::lock_guard guard(table().lock);
    // Spares the path work in keyOf when no fault is set.
    if (table().errors.empty()) return std::nullopt;
    auto found = table().errors.find({keyOf(file), access});
    if (found == table().errors.end()) return std::nullopt;
    return found->second;
}

}  // namespace engine
