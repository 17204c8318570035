#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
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
// missing or partial one. The old content becomes "<name>.bak" only when the caller says it is
// a sound record, so a damaged file or a stray link never pushes a good backup out. A failed
// write tells the player once a run (see engine::SaveNotice) and throws std::system_error.
void replaceSaveFile(std::string_view fileName, std::span<const std::uint8_t> bytes,
                     bool backUpCurrent);

namespace save_file_detail {

template <SaveRecord Record>
std::optional<Record> tryDecode(const SaveFileKind<Record>* kind, const std::string& bytes,
                                std::string& reason) {
    try {
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        Record record = decodeNrbf<Record>(std::span(data, bytes.size()));
        if (kind != nullptr && kind->check) kind->check(record);
        return record;
    } catch (const NrbfError& error) {
        reason = error.what();
    } catch (const SaveShapeError& error) {
        reason = error.what();
    }
    return std::nullopt;
}

// What stands at a save file's name: nothing, its bytes, or something that is not a regular
// file the game may read (a folder, a pipe, a device, a broken link, a huge file).
struct SaveFileRead {
    enum class Outcome { Missing, Bytes, Unusable } outcome;
    std::string bytes;
    std::string problem;
};

SaveFileRead readSave(const std::filesystem::path& file);

void restoreFromBackup(std::string_view fileName, const std::string& bytes);
void replaceDamagedBytes(std::string_view fileName, std::span<const std::uint8_t> bytes);
template <SaveRecord Record>
void replaceDamaged(std::string_view fileName, const Record& record) {
    replaceDamagedBytes(fileName, encodeNrbf(record));
}
void logStartedAgain(std::string_view fileName);

// Whether the file at the name now holds a record that decodes: only then is it worth a backup.
template <SaveRecord Record>
bool holdsSoundRecord(std::string_view fileName) {
    SaveFileRead current;
    try {
        current = readSave(saveFilePath(fileName));
    } catch (const std::system_error&) {
        return false;
    }
    std::string reason;
    return current.outcome == SaveFileRead::Outcome::Bytes &&
           tryDecode<Record>(nullptr, current.bytes, reason).has_value();
}

}  // namespace save_file_detail

template <SaveRecord Record>
void writeSaveFile(std::string_view fileName, const Record& record) {
    const std::vector<std::uint8_t> bytes = encodeNrbf(record);
    replaceSaveFile(fileName, bytes, save_file_detail::holdsSoundRecord<Record>(fileName));
}

// Loads the file's record. A missing file is restored from a usable "<name>.bak", or else
// created with the first-run record and its extras. A file that does not decode, or whose
// record fails the check, is kept aside, and so is anything at the name that is not a regular
// file; the record then comes from the "<name>.bak" copy when that is usable (and is written
// back as the file), otherwise from the first-run record, without the first-run extras. Throws
// std::system_error when a file cannot be read or written.
template <SaveRecord Record>
Record loadSaveFile(const SaveFileKind<Record>& kind) {
    namespace detail = save_file_detail;
    using Outcome = detail::SaveFileRead::Outcome;
    const std::filesystem::path path = saveFilePath(kind.fileName);
    const detail::SaveFileRead current = detail::readSave(path);
    if (current.outcome == Outcome::Bytes) {
        std::string reason;
        if (std::optional<Record> record = detail::tryDecode(&kind, current.bytes, reason)) {
            return *record;
        }
        // The damaged file is copied aside and then replaced in one step, so the name is never
        // missing: a crash during recovery must not turn into a first run.
        engine::keepDamagedCopy(path, reason);
    } else if (current.outcome == Outcome::Unusable) {
        // It holds no save to lose, and a copy of a folder or a pipe is no copy: it moves away.
        engine::moveDamagedAside(path, current.problem);
    }

    std::filesystem::path backup = path;
    backup += ".bak";
    const detail::SaveFileRead saved = detail::readSave(backup);
    if (saved.outcome == Outcome::Bytes) {
        std::string backupReason;
        if (std::optional<Record> record = detail::tryDecode(&kind, saved.bytes, backupReason)) {
            detail::restoreFromBackup(kind.fileName, saved.bytes);
            return *record;
        }
        engine::moveDamagedAside(backup, backupReason);
    } else if (saved.outcome == Outcome::Unusable) {
        engine::moveDamagedAside(backup, saved.problem);
    }
    Record fresh = kind.firstRun();
    if (current.outcome == Outcome::Missing && saved.outcome == Outcome::Missing) {
        replaceSaveFile(kind.fileName, encodeNrbf(fresh), false);
        if (kind.afterFirstRun) kind.afterFirstRun();
        return fresh;
    }
    detail::replaceDamaged(kind.fileName, fresh);
    detail::logStartedAgain(kind.fileName);
    return fresh;
}
