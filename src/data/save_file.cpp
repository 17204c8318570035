#include "data/save_file.hpp"

#include "engine/platform/atomic_file.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/runtime.hpp"
#include "engine/platform/whole_file.hpp"

std::filesystem::path saveFilePath(std::string_view fileName) {
    return engine::Runtime::current().dataDir() / std::filesystem::path(fileName);
}

void replaceSaveFile(std::string_view fileName, std::span<const std::uint8_t> bytes) {
    const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    engine::writeFileAtomically(saveFilePath(fileName), content);
}

namespace save_file_detail {

std::optional<std::string> readIfPresent(const std::filesystem::path& file) {
    if (!engine::fileExists(file)) return std::nullopt;
    return engine::readWholeFile(file);
}

void restoreFromBackup(std::string_view fileName, const std::string& bytes) {
    engine::replaceDamagedFileAtomically(saveFilePath(fileName), bytes);
    engine::logger().warn("{} recovered from its backup {}.bak", fileName, fileName);
}

void replaceDamagedBytes(std::string_view fileName, std::span<const std::uint8_t> bytes) {
    const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    engine::replaceDamagedFileAtomically(saveFilePath(fileName), content);
}

void logStartedAgain(std::string_view fileName) {
    engine::logger().warn("{} had no usable backup; it starts again from its first-run record",
                          fileName);
}

}  // namespace save_file_detail
