#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/nrbf_codec.hpp"
#include "engine/platform/damaged_file.hpp"

// A save record that decodes but that the game cannot use as it is, such as an array shorter
// than the elements its callers index.
class SaveShapeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// How one save file is loaded: its name in the data folder, its first-run record, the check of
// a decoded record and what else a true first run of this file does.
template <SaveRecord Record>
struct SaveFileKind {
    std::string_view fileName;
    Record (*firstRun)();
    // Throws SaveShapeError when the game cannot use the record; may mend in place, with a log
    // line, what it can mend without losing anything. Null: every decoded record is fine.
    void (*check)(Record&) = nullptr;
    // Runs right after a missing file was created with its first-run record. Null: nothing.
    void (*afterFirstRun)() = nullptr;
};

// The path of a save file in the data folder of the current runtime.
std::filesystem::path saveFilePath(std::string_view fileName);

// Writes the bytes in place of the file so that a crash leaves the old or the new file, never a
// missing or partial one; the old content stays as "<name>.bak". Throws std::system_error.
void replaceSaveFile(std::string_view fileName, std::span<const std::uint8_t> bytes);

namespace save_file_detail {

template <SaveRecord Record>
std::optional<Record> tryDecode(const SaveFileKind<Record>& kind, const std::string& bytes,
                                std::string& reason) {
    try {
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        Record record = decodeNrbf<Record>(std::span(data, bytes.size()));
        if (kind.check) kind.check(record);
        return record;
    } catch (const NrbfError& error) {
        reason = error.what();
    } catch (const SaveShapeError& error) {
        reason = error.what();
    }
    return std::nullopt;
}

// The whole content of a file, or nothing when there is no file at the path.
std::optional<std::string> readIfPresent(const std::filesystem::path& file);

void restoreFromBackup(std::string_view fileName, const std::string& bytes);
void replaceDamagedBytes(std::string_view fileName, std::span<const std::uint8_t> bytes);
template <SaveRecord Record>
void replaceDamaged(std::string_view fileName, const Record& record) {
    replaceDamagedBytes(fileName, encodeNrbf(record));
}
void logStartedAgain(std::string_view fileName);

}  // namespace save_file_detail

template <SaveRecord Record>
void writeSaveFile(std::string_view fileName, const Record& record) {
    const std::vector<std::uint8_t> bytes = encodeNrbf(record);
    replaceSaveFile(fileName, bytes);
}

// Loads the file's record. A missing file is first created with the first-run record. A file
// that does not decode, or whose record fails the check, is kept aside; the record then comes
// from the "<name>.bak" copy when that is usable (and is written back as the file), otherwise
// from the first-run record, without the first-run extras. Throws std::system_error when a file
// cannot be read or written.
template <SaveRecord Record>
Record loadSaveFile(const SaveFileKind<Record>& kind) {
    namespace detail = save_file_detail;
    const std::filesystem::path path = saveFilePath(kind.fileName);
    std::optional<std::string> bytes = detail::readIfPresent(path);
    if (!bytes) {
        writeSaveFile(kind.fileName, kind.firstRun());
        if (kind.afterFirstRun) kind.afterFirstRun();
        bytes = detail::readIfPresent(path);
        if (!bytes) throw std::runtime_error(path.string() + " vanished right after it was made");
    }
    std::string reason;
    if (std::optional<Record> record = detail::tryDecode(kind, *bytes, reason)) return *record;
    // The damaged file is copied aside and then replaced in one step, so the name is never
    // missing: a crash during recovery must not turn into a first run.
    engine::keepDamagedCopy(path, reason);

    std::filesystem::path backup = path;
    backup += ".bak";
    if (std::optional<std::string> saved = detail::readIfPresent(backup)) {
        std::string backupReason;
        if (std::optional<Record> record = detail::tryDecode(kind, *saved, backupReason)) {
            detail::restoreFromBackup(kind.fileName, *saved);
            return *record;
        }
        engine::moveDamagedAside(backup, backupReason);
    }
    Record fresh = kind.firstRun();
    detail::replaceDamaged(kind.fileName, fresh);
    detail::logStartedAgain(kind.fileName);
    return fresh;
}
