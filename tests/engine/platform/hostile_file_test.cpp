#include "engine/platform/atomic_file.hpp"
#include "engine/platform/browser.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/platform/settings.hpp"
#include "engine/platform/test_runtime.hpp"
#include "engine/platform/whole_file.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>
#include <vector>

#include "support/hostile_files.hpp"

namespace {
namespace fs = std::filesystem;
using engine::Preferences;
using engine::readWholeFile;
using engine::Settings;
using engine::writeFileAtomically;

std::string nestedDeep(int depth) {
    return "{\"deep\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
}

// What a player may leave at a JSON file's name: every hostile thing, and content that once
// stopped the start (nesting that overflowed the log line's printer, a number no type holds).
std::vector<HostileThing> hostileJsonFiles() {
    std::vector<HostileThing> all = hostileThings();
    all.push_back({"JSON nested 100,000 deep",
                   [](const fs::path& at) { writeFileAtomically(at, nestedDeep(100000)); }});
    all.push_back({"a number too large for any type", [](const fs::path& at) {
                       writeFileAtomically(at, R"({"tutorialSeq": 1e400})");
                   }});
    return all;
}

TEST(HostileFile, AnythingButARegularFileIsRefusedBeforeItIsRead) {
    for (const HostileThing& thing : hostileThings()) {
        SCOPED_TRACE(thing.name);
        engine::TestRuntime rt;
        const fs::path file = rt.dataDir() / "player.wps";
        thing.make(file);
        EXPECT_TRUE(engine::fileExists(file));
        EXPECT_THROW(readWholeFile(file), engine::UnusableFileError);
        // A regular file is refused only for its size, which its kind does not tell.
        const bool regular = fs::symlink_status(file).type() == fs::file_type::regular;
        EXPECT_EQ(engine::unusableKind(file).empty(), regular);
    }
    engine::TestRuntime rt;
    writeFileAtomically(rt.dataDir() / "real.wps", "bytes");
    fs::create_symlink("real.wps", rt.dataDir() / "linked.wps");
    EXPECT_EQ(readWholeFile(rt.dataDir() / "linked.wps"), "bytes") << "a link to a file is read";
    EXPECT_EQ(engine::unusableKind(rt.dataDir() / "linked.wps"), "");
}

TEST(HostileFile, PreferencesSetItAsideAndRecoverWithTheirFileInPlaceAtOnce) {
    const std::string saved = R"({"tutorialSeq": 3})";
    for (const HostileThing& thing : hostileJsonFiles()) {
        for (bool withBackup : {true, false}) {
            SCOPED_TRACE(std::string(thing.name) + (withBackup ? ", with a backup" : ""));
            engine::TestRuntime rt;
            const fs::path file = rt.dataDir() / Preferences::kFileName;
            const fs::path backup = file.string() + ".bak";
            if (withBackup) writeFileAtomically(backup, saved);
            thing.make(file);
            const fs::file_type kind = fs::symlink_status(file).type();

            Preferences prefs(rt.dataDir());

            EXPECT_EQ(prefs.getInt("tutorialSeq"), withBackup ? 3 : 0);
            expectKeptAsideAs(file, kind);
            ASSERT_EQ(fs::symlink_status(file).type(), fs::file_type::regular)
                << "the recovered store is on disk before the first frame";
            EXPECT_EQ(Preferences(rt.dataDir()).getInt("tutorialSeq"), withBackup ? 3 : 0);
            if (withBackup) {
                EXPECT_EQ(readWholeFile(backup), saved);
            }
            EXPECT_FALSE(prefs.changed());
        }
    }
}

TEST(HostileFile, SettingsSetItAsideAndUseTheBuiltInValues) {
    for (const HostileThing& thing : hostileJsonFiles()) {
        SCOPED_TRACE(thing.name);
        engine::TestRuntime rt;
        const fs::path file = rt.dataDir() / Settings::kFileName;
        thing.make(file);
        const fs::file_type kind = fs::symlink_status(file).type();

        Settings settings = Settings::load(file);

        EXPECT_EQ(settings.getInt("window_width"), Settings().getInt("window_width"));
        expectKeptAsideAs(file, kind);
        EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
    }
}

TEST(HostileFile, ABackupIsNeverReplacedByAnythingButARegularFile) {
    for (const HostileThing& thing : hostileThings()) {
        SCOPED_TRACE(thing.name);
        engine::TestRuntime rt;
        const fs::path file = rt.dataDir() / "player.wps";
        writeFileAtomically(file, "old");
        writeFileAtomically(file, "good");
        fs::remove(file);
        thing.make(file);
        // A folder cannot be renamed over, and whether a regular file is a sound record is for
        // the save layer to say.
        const fs::file_type kind = fs::symlink_status(file).type();
        if (kind == fs::file_type::directory || kind == fs::file_type::regular) continue;

        writeFileAtomically(file, "first run");

        EXPECT_EQ(readWholeFile(file), "first run");
        EXPECT_EQ(readWholeFile(file.string() + ".bak"), "old") << "the good backup stays";
    }
}

TEST(HostileFile, LeftoversOfAKilledWriteAreRemovedAtStartAndNothingElse) {
    engine::TestRuntime rt;
    const fs::path folder = rt.dataDir();
    writeFileAtomically(folder / "prefs.json.tmp", "{\"half");
    writeFileAtomically(folder / "prefs.json.bak.tmp", "{}");
    writeFileAtomically(folder / "notes.tmp", "the player's own");
    fs::create_directory(folder / "prefs.json.bak.tmp.d");

    Preferences prefs(folder);

    EXPECT_FALSE(fs::exists(folder / "prefs.json.tmp"));
    EXPECT_FALSE(fs::exists(folder / "prefs.json.bak.tmp"));
    EXPECT_TRUE(fs::exists(folder / "notes.tmp"));
    EXPECT_TRUE(fs::is_directory(folder / "prefs.json.bak.tmp.d"));
}

TEST(FailureSwitch, MakesEveryReadOrWriteOfOneFileFailUntilItIsCleared) {
    engine::TestRuntime rt;
    const fs::path file = rt.dataDir() / "player.wps";
    const fs::path other = rt.dataDir() / "item.wps";
    writeFileAtomically(file, "one");
    writeFileAtomically(file, "two");

    rt.failWrites("player.wps");
    try {
        writeFileAtomically(file, "three");
        ADD_FAILURE() << "the write went through";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code().value(), ENOSPC);
        EXPECT_NE(std::string(error.what()).find("player.wps"), std::string::npos);
    }
    EXPECT_EQ(readWholeFile(file), "two") << "reads still work";
    EXPECT_EQ(readWholeFile(file.string() + ".bak"), "one");
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
    writeFileAtomically(other, "unaffected");

    rt.failReads("player.wps", EIO);
    try {
        readWholeFile(file);
        ADD_FAILURE() << "the read went through";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code().value(), EIO);
    }

    rt.clearFailures("player.wps");
    writeFileAtomically(file, "three");
    EXPECT_EQ(readWholeFile(file), "three");

    {
        engine::TestRuntime gone;
        gone.failWrites("player.wps");
    }
    writeFileAtomically(file, "four");  // a runtime clears its switches when it goes
}

TEST(LogLines, KeysFromFilesAreEscapedAndValuesNeverPrinted) {
    engine::TestRuntime rt;
    engine::LogCapture log;
    writeFileAtomically(rt.dataDir() / Preferences::kFileName,
                        "{\"forged\\nERROR key\": [[1]], \"nested\": " + std::string(40, '[') +
                            std::string(40, ']') + "}");
    Preferences prefs(rt.dataDir());
    EXPECT_TRUE(log.contains("forged\\nERROR key"));
    EXPECT_FALSE(log.contains("forged\nERROR"));
    EXPECT_TRUE(log.contains("\"nested\" holds an array"));
    EXPECT_FALSE(log.contains("[["));
}

TEST(LogLines, ABrokenSettingsTextNeverCarriesAValueKeptOutOfTheLog) {
    const auto& table = engine::settingTable();
    auto kept = std::find_if(table.begin(), table.end(),
                             [](const engine::SettingEntry& e) { return e.keptOutOfLog; });
    ASSERT_NE(kept, table.end());
    for (const char* broken : {"\"s3cr3t-value\n\"}", "\"s3cr3t-value", "\"s3cr3t-value\\q\"}"}) {
        SCOPED_TRACE(broken);
        engine::TestRuntime rt;
        engine::LogCapture log;
        const fs::path file = rt.dataDir() / Settings::kFileName;
        writeFileAtomically(file, "{\"" + kept->key + "\": " + broken);
        Settings::load(file);
        EXPECT_TRUE(log.contains("not JSON"));
        EXPECT_FALSE(log.contains("s3cr3t"));
    }
}

TEST(LogLines, AnAddressIsLoggedWithoutItsUserAndPassword) {
    struct Case {
        const char* address;
        const char* logged;
    };
    for (const Case& c : std::vector<Case>{
             {"https://player:hunter2@store.example/page", "https://store.example/page"},
             {"https://a@b:c@store.example", "https://store.example"},
             {"https://store.example/mail@home?x=@", "https://store.example/mail@home?x=@"},
             {"ftp://u:p@host/x", "ftp://host/x"},
             {"javascript:alert\n(1)", "javascript:alert\\n(1)"},
         }) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(engine::Browser::forLog(c.address), c.logged);
    }
    engine::TestRuntime rt;
    engine::LogCapture log;
    EXPECT_FALSE(rt.runtime().browser().open("http://player:hunter2@store.example/"));
    EXPECT_FALSE(log.contains("hunter2"));
}

}  // namespace
