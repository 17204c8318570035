#pragma once
#include "engine/platform/date_time.hpp"
#include "engine/platform/file_faults.hpp"
#include "engine/platform/recording_analytics.hpp"
#include "engine/platform/recording_browser.hpp"
#include "engine/platform/runtime.hpp"
#include "engine/platform/scripted_random.hpp"
#include "engine/platform/test_clock.hpp"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace engine {

// How a test runtime starts.
struct TestRuntimeOptions {
    std::uint64_t seed = 1;
    DateTime start = DateTime::at(2026, 3, 2, 9, 0, 0);  // a Monday morning
};

// For tests: makes a fresh temporary data folder and installs a runtime over it with a settable
// test clock, seeded and scriptable random sources, and recording analytics and browser. The
// preferences are the real store in that folder. On destruction it puts the previous runtime
// back and deletes the folder.
class TestRuntime {
  public:
    TestRuntime();
    explicit TestRuntime(TestRuntimeOptions options);
    ~TestRuntime();
    TestRuntime(const TestRuntime&) = delete;
    TestRuntime& operator=(const TestRuntime&) = delete;

    Runtime& runtime() { return *runtime_; }
    const std::filesystem::path& dataDir() const { return folder_; }
    Preferences& prefs() { return runtime_->prefs(); }
    Settings& settings() { return runtime_->mutableSettings(); }
    TestClock& clock() { return *clock_; }
    ScriptedRandom& logicRandom() { return *logic_; }
    ScriptedRandom& cosmeticRandom() { return *cosmetic_; }
    RecordingAnalytics& analytics() { return *analytics_; }
    RecordingBrowser& browser() { return *browser_; }

    // As if the game were closed and started again on the same folder: the preferences are
    // written and read back, the helpers' state is gone, the clock keeps its time, the settings
    // keep any values a test gave them, the random sources start over from the seed and the
    // recorders are empty. References taken from the accessors before are no longer valid.
    void restart();
    // Reads "settings.json" of the data folder as the game does at start, in place of the
    // settings the runtime has now.
    void loadSettingsFile();

    // The failure switch: from now until it is cleared, every read (or every write) of the named
    // file in the data folder fails with the error the file layer raises for that errno, as a
    // broken medium or a full disk would. The switches are cleared when the runtime goes.
    void failReads(const std::string& fileName, int error = EIO);
    void failWrites(const std::string& fileName, int error = ENOSPC);
    void clearFailures(const std::string& fileName);

  private:
    void build(DateTime start, Settings settings);
    void setFault(const std::string& fileName, FileAccess access, int error);

    TestRuntimeOptions options_;
    std::filesystem::path folder_;
    std::unique_ptr<Runtime> runtime_;
    std::optional<RuntimeScope> scope_;
    TestClock* clock_ = nullptr;
    ScriptedRandom* logic_ = nullptr;
    ScriptedRandom* cosmetic_ = nullptr;
    RecordingAnalytics* analytics_ = nullptr;
    RecordingBrowser* browser_ = nullptr;
    std::set<std::string> failingFiles_;
};

}  // namespace engine
