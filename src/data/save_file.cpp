/*
 * Moves save bytes between memory and disk for the templates in the header, which add the
 * encoding, the decoding and the choice between file, backup and first-run record. Paths come from
 * saveFilePath, which runs the once-a-run cleanup before it answers, and the write helpers here
 * all end in replaceSaveFile. Reading turns a missing or unusable file into an outcome the caller
 * can branch on, while other read errors pass through as exceptions.
 */
#include "data/save_file.hpp"

#include <array>

#include "data/save_system.hpp"

#include "engine/platform/atomic_file.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/runtime.hpp"
#include "engine/platform/save_notice.hpp"
#include "engine/platform/whole_file.hpp"

namespace {

// Whether this run has cleared the save files' leftovers yet.
struct StaleFilesSwept {
    bool done = false;
};

// A save file left out of this list could still be loaded and written, but its leftovers would not
// be swept.
constexpr std::array kSaveFileNames{SaveSystem::kPlayerFile, SaveSystem::kItemFile,
                                    SaveSystem::kPetFile,    SaveSystem::kSkillFile,
                                    SaveSystem::kStageFile,  SaveSystem::kRewardFile,
                                    SaveSystem::kCodeFile,   SaveSystem::kConsumeFile,
                                    SaveSystem::kQuestFile,  SaveSystem::kQuestEventFile};

// The first touch of any save file in a run removes what killed writes left behind.
void sweepStaleFilesOnce(engine::Runtime& runtime) {
    bool& done = runtime.state<StaleFilesSwept>().done;
    if (done) return;
    // Set before the loop, so an exception from one removal does not make the next path request
    // sweep again.
    done = true;
    for (const char* name : kSaveFileNames) {
        engine::removeStaleTemporaryFiles(runtime.dataDir() / name);
    }
}

}  // namespace

std::filesystem::path saveFilePath(std::string_view fileName) {
    engine::Runtime& runtime = engine::Runtime::current();
    sweepStaleFilesOnce(runtime);
    return runtime.dataDir() / std::filesystem::path(fileName);
}

void replaceSaveFile(std::string_view fileName, std::span<const std::uint8_t> bytes,
                     bool backUpCurrent) {
    const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    try {
        if (backUpCurrent) {
            engine::writeFileAtomically(saveFilePath(fileName), content);
        } else {
            engine::replaceDamagedFileAtomically(saveFilePath(fileName), content);
        }
    } catch (const std::system_error& error) {
        // Covers the path lookup as well as the write. The rethrow keeps the caller from taking
        // the record as saved.
        engine::reportSaveFailure(error);
        throw;
    }
}

namespace save_file_detail {

SaveFileRead readSave(const std::filesystem::path& file) {
    if (!engine::fileExists(file)) return {SaveFileRead::Outcome::Missing, {}, {}};
    try {
        return {SaveFileRead::Outcome::Bytes, engine::readWholeFile(file), {}};
    } catch (const engine::UnusableFileError& error) {
        return {SaveFileRead::Outcome::Unusable, {}, error.what()};
    }
}

void restoreFromBackup(std::string_view fileName, const std::string& bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    // Passes false because the current file is missing or failed to load: copying it to .bak would
    // push out the very bytes being restored.
    replaceSaveFile(fileName, std::span(data, bytes.size()), false);
    engine::logger().warn("{} recovered from its backup {}.bak", fileName, fileName);
}

void replaceDamagedBytes(std::string_view fileName, std::span<const std::uint8_t> bytes) {
    replaceSaveFile(fileName, bytes, false);
}

void logStartedAgain(std::string_view fileName) {
    engine::logger().warn("{} had no usable backup; it starts again from its first-run record",
                          fileName);
}

}  // namespace save_file_detail
