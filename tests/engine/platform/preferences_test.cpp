#include "engine/platform/preferences.hpp"
#include "engine/platform/atomic_file.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/test_runtime.hpp"
#include "engine/platform/whole_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
using engine::Preferences;
using engine::readWholeFile;
using engine::writeFileAtomically;

std::vector<fs::path> filesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
    }
    return found;
}

ino_t inodeOf(const fs::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0);
    return info.st_ino;
}

class PreferencesTest : public ::testing::Test {
  protected:
    fs::path file() const { return rt.dataDir() / "prefs.json"; }
    fs::path backup() const { return rt.dataDir() / "prefs.json.bak"; }
    void writeRaw(const fs::path& path, const std::string& content) {
        writeFileAtomically(path, content);
    }

    engine::TestRuntime rt;
    engine::LogCapture log;
};

TEST_F(PreferencesTest, AbsentKeysReadZeroAndEmptyText) {
    Preferences prefs(rt.dataDir());
    EXPECT_EQ(prefs.getInt("tutorialSeq"), 0);
    EXPECT_EQ(prefs.getString("sel_location"), "");
    EXPECT_FALSE(prefs.changed());
    EXPECT_FALSE(prefs.flushIfChanged());
    EXPECT_FALSE(fs::exists(file())) << "reading alone writes nothing";
}

TEST_F(PreferencesTest, ValuesSurviveARestart) {
    Preferences& prefs = rt.prefs();
    prefs.setInt("music_enable", 1);
    prefs.setInt("lastPosYWorld", -2147483648);
    prefs.setString("sel_location", "grassland");
    prefs.setString("nextR", "2026-03-09T09:00:00");
    prefs.setString("note", "quote \" backslash \\ newline \n ünïcödé");

    rt.restart();
    Preferences& again = rt.prefs();
    EXPECT_EQ(again.getInt("music_enable"), 1);
    EXPECT_EQ(again.getInt("lastPosYWorld"), -2147483648);
    EXPECT_EQ(again.getString("sel_location"), "grassland");
    EXPECT_EQ(again.getString("nextR"), "2026-03-09T09:00:00");
    EXPECT_EQ(again.getString("note"), "quote \" backslash \\ newline \n ünïcödé");
}

TEST_F(PreferencesTest, OnlyAChangedValueMakesAWrite) {
    Preferences& prefs = rt.prefs();
    prefs.setInt("sound_enable", 1);
    prefs.setString("previousScreen", "cover");
    EXPECT_TRUE(prefs.flushIfChanged());
    ino_t written = inodeOf(file());

    prefs.setInt("sound_enable", 1);
    prefs.setString("previousScreen", "cover");
    EXPECT_FALSE(prefs.changed());
    EXPECT_FALSE(prefs.flushIfChanged());
    EXPECT_EQ(inodeOf(file()), written) << "the file was replaced although nothing changed";

    prefs.setInt("sound_enable", 0);
    EXPECT_TRUE(prefs.changed());
    EXPECT_TRUE(prefs.flushIfChanged());
    EXPECT_NE(inodeOf(file()), written);
    EXPECT_FALSE(prefs.flushIfChanged()) << "a second flush of the same frame writes nothing";
}

TEST_F(PreferencesTest, WritingTheValueAnAbsentKeyReadsAsStillCountsAsAChange) {
    // A never-written key reads 0, but writing 0 creates it, so the file must learn of it.
    Preferences& prefs = rt.prefs();
    prefs.setInt("countRevive", 0);
    EXPECT_TRUE(prefs.flushIfChanged());
    EXPECT_NE(readWholeFile(file()).find("countRevive"), std::string::npos);
}

TEST_F(PreferencesTest, DamagedFileRecoversFromBackupAndIsKeptAside) {
    struct Case {
        const char* what;
        std::string content;
    };
    const std::vector<Case> cases = {
        {"truncated", R"({"tutorialSeq": 5, "sel_loc)"},
        {"not JSON", "this is not json"},
        {"empty", ""},
        {"not an object", "[1, 2, 3]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::TestRuntime local;
        engine::LogCapture captured;
        fs::path main = local.dataDir() / "prefs.json";
        // prefs.json does not exist yet, so writing it leaves the backup alone.
        writeRaw(main.string() + ".bak", R"({"tutorialSeq": 3, "sel_location": "forest"})");
        writeRaw(main, c.content);

        Preferences prefs(local.dataDir());
        EXPECT_EQ(prefs.getInt("tutorialSeq"), 3);
        EXPECT_EQ(prefs.getString("sel_location"), "forest");

        auto aside = filesStartingWith(local.dataDir(), "prefs.json.damaged-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readWholeFile(aside[0]), c.content) << "the damaged file is kept as it was";
        EXPECT_TRUE(captured.contains("prefs.json could not be loaded"));
        EXPECT_TRUE(captured.contains("recovered from prefs.json.bak"));

        // The recovered values reach prefs.json at once, and the good backup is not lost to it.
        EXPECT_FALSE(prefs.changed());
        Preferences reread(local.dataDir());
        EXPECT_EQ(reread.getInt("tutorialSeq"), 3);
        EXPECT_EQ(readWholeFile(main.string() + ".bak"),
                  R"({"tutorialSeq": 3, "sel_location": "forest"})");
    }
}

TEST_F(PreferencesTest, MissingFileWithABackupRecoversFromTheBackup) {
    writeRaw(backup(), R"({"loginRewardSeq": 4})");
    Preferences prefs(rt.dataDir());
    EXPECT_EQ(prefs.getInt("loginRewardSeq"), 4);
    EXPECT_EQ(Preferences(rt.dataDir()).getInt("loginRewardSeq"), 4)
        << "the main file is written again at once";
}

TEST_F(PreferencesTest, MissingFileWithADamagedBackupStartsEmpty) {
    writeRaw(backup(), "{");
    Preferences prefs(rt.dataDir());
    EXPECT_EQ(prefs.getInt("tutorialSeq"), 0);
    EXPECT_EQ(filesStartingWith(rt.dataDir(), "prefs.json.bak.damaged-").size(), 1u);
    EXPECT_TRUE(log.contains("is missing and its backup is damaged"));
}

TEST_F(PreferencesTest, BothDamagedStartsEmptyAndKeepsBothAside) {
    writeRaw(file(), "{\"tutorialSeq\": ");
    writeRaw(backup(), "garbage");
    Preferences prefs(rt.dataDir());
    EXPECT_EQ(prefs.getInt("tutorialSeq"), 0);
    EXPECT_EQ(filesStartingWith(rt.dataDir(), "prefs.json.damaged-").size(), 1u);
    EXPECT_EQ(filesStartingWith(rt.dataDir(), "prefs.json.bak.damaged-").size(), 1u);
    EXPECT_TRUE(log.contains("is damaged and its backup is damaged; preferences start empty"));

    prefs.setInt("tutorialSeq", 2);
    EXPECT_TRUE(prefs.flushIfChanged());
    EXPECT_EQ(Preferences(rt.dataDir()).getInt("tutorialSeq"), 2);
}

TEST_F(PreferencesTest, DamagedFileWithoutBackupStartsEmpty) {
    writeRaw(file(), "not json");
    Preferences prefs(rt.dataDir());
    EXPECT_EQ(prefs.getString("language"), "");
    EXPECT_EQ(filesStartingWith(rt.dataDir(), "prefs.json.damaged-").size(), 1u);
    EXPECT_TRUE(log.contains("is damaged and has no backup; preferences start empty"));
}

TEST_F(PreferencesTest, KeyOfTheWrongTypeIsDroppedAlone) {
    struct Case {
        const char* json;
        const char* what;
    };
    const std::vector<Case> cases = {
        {"1.5", "a fraction"},
        {"true", "a truth value"},
        {"null", "null"},
        {"[1]", "an array"},
        {"{\"a\": 1}", "an object"},
        {"2147483648", "an integer beyond 32 bits"},
        {"-2147483649", "a negative integer beyond 32 bits"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::TestRuntime local;
        engine::LogCapture captured;
        writeRaw(local.dataDir() / "prefs.json",
                 std::string(R"({"sound_enable": 1, "bad": )") + c.json +
                     R"(, "language": "english", "sel_stage": 2147483647})");
        Preferences prefs(local.dataDir());
        EXPECT_EQ(prefs.getInt("bad"), 0);
        EXPECT_EQ(prefs.getString("bad"), "");
        EXPECT_EQ(prefs.getInt("sound_enable"), 1);
        EXPECT_EQ(prefs.getInt("sel_stage"), 2147483647);
        EXPECT_EQ(prefs.getString("language"), "english");
        EXPECT_TRUE(captured.contains("key \"bad\" holds"));
        EXPECT_TRUE(filesStartingWith(local.dataDir(), "prefs.json.damaged-").empty())
            << "one bad key does not make the file damaged";
    }
}

TEST_F(PreferencesTest, ReadingAKeyAsTheOtherTypeReadsAbsentAndLogsOnce) {
    Preferences& prefs = rt.prefs();
    prefs.setString("NowWeek", "2026-03-08T00:00:00");
    EXPECT_EQ(prefs.getInt("NowWeek"), 0);
    EXPECT_EQ(prefs.getInt("NowWeek"), 0);
    EXPECT_EQ(prefs.getString("NowWeek"), "2026-03-08T00:00:00") << "the text is not lost";
    int reports = 0;
    for (const auto& line : log.lines()) {
        if (line.find("\"NowWeek\" is read as an integer") != std::string::npos) ++reports;
    }
    EXPECT_EQ(reports, 1);
}

TEST_F(PreferencesTest, TextThatIsNotUtf8IsRefusedAndChangesNothing) {
    Preferences& prefs = rt.prefs();
    prefs.setString("code", "kept");
    EXPECT_THROW(prefs.setString("code", std::string("bad \xff\xfe bytes")), std::invalid_argument);
    EXPECT_EQ(prefs.getString("code"), "kept");
    EXPECT_TRUE(prefs.flushIfChanged());
}

TEST_F(PreferencesTest, FailedWriteKeepsTheChangeForALaterFlush) {
    Preferences& prefs = rt.prefs();
    prefs.setInt("tutorialSeq", 2);
    rt.failWrites("prefs.json");
    EXPECT_THROW(prefs.flushIfChanged(), std::system_error);
    EXPECT_TRUE(prefs.changed());
    rt.clearFailures("prefs.json");
    EXPECT_TRUE(prefs.flushIfChanged());
    EXPECT_EQ(Preferences(rt.dataDir()).getInt("tutorialSeq"), 2);
}

}  // namespace
