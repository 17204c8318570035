/*
 * Builds a runtime over a temporary folder with a standing clock, scripted random sources and
 * recorders, and installs it. A restart tears it down and builds another on the same folder, so
 * only what was written to files, the time and the settings carry over. The runtime owns the
 * fakes; the raw pointers kept here are replaced by each build, so references obtained before a
 * restart must not be used after it.
 */
#include "engine/platform/test_runtime.hpp"

#include "engine/platform/log.hpp"
#include "engine/platform/quit_signals.hpp"
#include "engine/platform/runtime_factory.hpp"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {

namespace {
std::filesystem::path makeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "clatterfall-test-XXXXXX");
    // Overwrites the six X characters in place, so pattern holds the real path afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(),
                                "cannot create a temporary data folder");
    }
    return pattern;
}
}  // namespace

TestRuntime::TestRuntime() : TestRuntime(TestRuntimeOptions{}) {}

TestRuntime::TestRuntime(TestRuntimeOptions options)
    : options_(options), folder_(makeTemporaryFolder()) {
    // The signal flag lies outside the runtime, so one left by an earlier test would make this run
    // quit at once.
    clearQuitSignal();
    build(options_.start, Settings());
}

TestRuntime::~TestRuntime() {
    // Comes first because the runtime's destructor may still write preferences, which must not
    // meet a simulated failure.
    for (const std::string& name : failingFiles_) clearFailures(name);
    // The scope must go before the runtime, whose destructor logs an error if it is still
    // installed.
    scope_.reset();
    runtime_.reset();
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
    if (error) logger().error("cannot remove {}: {}", folder_.string(), error.message());
}

void TestRuntime::restart() {
    // Both are copied out while the runtime that owns them still exists.
    DateTime now = clock_->now();
    Settings settings = runtime_->settings();
    // Written here so that a failure throws into the test; the runtime's destructor would only log
    // it.
    runtime_->prefs().flushIfChanged();
    scope_.reset();
    runtime_.reset();
    // The random sources start again from the same seed with empty queues, and the recorders start
    // empty.
    build(now, std::move(settings));
}

void TestRuntime::loadSettingsFile() {
    // Replaces every setting, so values a test set earlier are lost unless the file repeats them.
    runtime_->mutableSettings() = Settings::load(folder_ / Settings::kFileName);
}

void TestRuntime::failReads(const std::string& fileName, int error) {
    setFault(fileName, FileAccess::Read, error);
}

void TestRuntime::failWrites(const std::string& fileName, int error) {
    setFault(fileName, FileAccess::Write, error);
}

void TestRuntime::clearFailures(const std::string& fileName) {
    clearFileFault(folder_ / fileName, FileAccess::Read);
    clearFileFault(folder_ / fileName, FileAccess::Write);
}

void TestRuntime::setFault(const std::string& fileName, FileAccess access, int error) {
    setFileFault(folder_ / fileName, access, error);
    // Remembered so that the destructor can clear the faults of this folder.
    failingFiles_.insert(fileName);
}

void TestRuntime::build(DateTime start, Settings settings) {
    auto clock = std::make_unique<TestClock>(start);
    auto logic = std::make_unique<ScriptedRandom>(options_.seed);
    auto cosmetic = std::make_unique<ScriptedRandom>(cosmeticSeed(options_.seed));
    auto analytics = std::make_unique<RecordingAnalytics>();
    auto browser = std::make_unique<RecordingBrowser>();
    // Taken before the moves below empty these unique_ptrs; the objects themselves stay where they
    // are.
    clock_ = clock.get();
    logic_ = logic.get();
    cosmetic_ = cosmetic.get();
    analytics_ = analytics.get();
    browser_ = browser.get();

    RuntimeParts parts;
    parts.dataDir = folder_;
    parts.prefs = std::make_unique<Preferences>(folder_);
    parts.settings = std::move(settings);
    parts.clock = std::move(clock);
    parts.logicRandom = std::move(logic);
    parts.cosmeticRandom = std::move(cosmetic);
    parts.analytics = std::move(analytics);
    parts.browser = std::move(browser);
    runtime_ = std::make_unique<Runtime>(std::move(parts));
    scope_.emplace(*runtime_);
}

}  // namespace engine
