/*
 * Checks how settings are put together from a built-in table and an optional JSON file. Most tests
 * write a file into the test runtime's folder, load it and compare the getters with the defaults,
 * while a log capture shows what was reported. A bad value costs only its own key, whereas a file
 * that cannot be read as an object costs all of them. Asking for an unknown key or the wrong type
 * throws instead, since that is a mistake in the calling code.
 */
#include "engine/platform/settings.hpp"
#include "engine/platform/atomic_file.hpp"
#include "engine/platform/browser.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/test_runtime.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
using engine::Settings;

class SettingsTest : public ::testing::Test {
  protected:
    // Replaces the file each time, so a test can call it in a loop without traces of the previous
    // content.
    Settings loadWith(const std::string& content) {
        engine::writeFileAtomically(file(), content);
        return Settings::load(file());
    }
    std::filesystem::path file() const { return rt.dataDir() / "settings.json"; }

    // Owns the folder that file() points into. Members are destroyed in reverse order, so it
    // outlasts the log capture.
    engine::TestRuntime rt;
    engine::LogCapture log;
};

TEST_F(SettingsTest, MissingFileMeansTheBuiltInValues) {
    Settings settings = Settings::load(file());
    EXPECT_EQ(settings.getInt("window_width"), 540);
    EXPECT_EQ(settings.getInt("window_height"), 960);
    EXPECT_EQ(settings.getString("store_page_url"), "https://clatterfall.example/store");
}

TEST_F(SettingsTest, TableKeysAreUniqueAndEveryWebAddressCanBeOpened) {
    std::set<std::string> keys;
    for (const auto& entry : engine::settingTable()) {
        // insert reports false in second when the key is already there, which is how a duplicate
        // line shows up.
        EXPECT_TRUE(keys.insert(entry.key).second) << "two lines for " << entry.key;
        // get_if gives null for text and truth values, so the limits are checked for integers
        // alone. A default outside its own limits would be a value that no file is allowed to set.
        if (const int* value = std::get_if<int>(&entry.fallback)) {
            EXPECT_GE(*value, entry.min) << entry.key;
            EXPECT_LE(*value, entry.max) << entry.key;
        }
    }
    Settings settings;
    std::set<std::string> addresses;
    for (const char* key : {"store_page_url", "subscribe_url_title", "subscribe_url_settings"}) {
        EXPECT_TRUE(engine::Browser::isOpenable(settings.getString(key))) << key;
        addresses.insert(settings.getString(key));
    }
    // Equal addresses collapse in the set, so a copied line in the table would leave fewer than
    // three.
    EXPECT_EQ(addresses.size(), 3u) << "the three pages are different pages";
}

TEST_F(SettingsTest, FileValuesReplaceDefaultsAndUnknownKeysAreIgnored) {
    Settings settings = loadWith(R"({
        "window_width": 720, "window_height": 1280,
        "store_page_url": "https://store.example/clatterfall",
        "no_such_key": 5
    })");
    EXPECT_EQ(settings.getInt("window_width"), 720);
    EXPECT_EQ(settings.getInt("window_height"), 1280);
    EXPECT_EQ(settings.getString("store_page_url"), "https://store.example/clatterfall");
    // This key is not in the file, so it keeps its default even though its neighbours were
    // replaced.
    EXPECT_EQ(settings.getString("subscribe_url_title"),
              Settings().getString("subscribe_url_title"));
    // Being present in the file does not make a key known; only the table does.
    EXPECT_THROW(settings.getInt("no_such_key"), std::logic_error);
}

TEST_F(SettingsTest, BadValueFallsBackToItsDefaultAlone) {
    struct Case {
        const char* value;
        const char* what;
    };
    // Each entry is pasted into the JSON as it stands, so the first one keeps its quotes and is
    // text. The last is 2^64 - 1, which would become -1 if it were simply cut down to an int.
    const std::vector<Case> cases = {
        {"\"800\"", "a text for an integer"},
        {"800.5", "a fraction"},
        {"true", "a truth value"},
        {"0", "below the range"},
        {"-5", "negative"},
        {"100000", "above the range"},
        {"null", "null"},
        {"18446744073709551615", "a huge number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        Settings settings =
            loadWith(std::string(R"({"window_height": 1000, "window_width": )") + c.value + "}");
        EXPECT_EQ(settings.getInt("window_width"), 540);
        // 1000 differs from the default of 960, which proves that the file was read and only the
        // bad key was dropped.
        EXPECT_EQ(settings.getInt("window_height"), 1000);
        EXPECT_TRUE(log.contains("\"window_width\"")) << "the bad value is reported";
    }
    Settings text = loadWith(R"({"store_page_url": 12})");
    EXPECT_EQ(text.getString("store_page_url"), Settings().getString("store_page_url"));
}

TEST_F(SettingsTest, ABadValueOfAKeyKeptOutOfTheLogIsReportedWithoutTheValue) {
    const auto& table = engine::settingTable();
    // Searches by the flag and not by a key name, so the test still holds when the table changes,
    // as long as one entry is kept out of the log.
    auto kept = std::find_if(table.begin(), table.end(),
                             [](const engine::SettingEntry& e) { return e.keptOutOfLog; });
    ASSERT_NE(kept, table.end());
    // A number is the wrong type for this text setting, which forces a report. The long run of
    // digits is unlikely to turn up in the log for another reason.
    Settings settings = loadWith("{\"" + kept->key + "\": 98765432123}");
    EXPECT_EQ(settings.getString(kept->key), std::get<std::string>(kept->fallback));
    EXPECT_TRUE(log.contains("\"" + kept->key + "\""));
    EXPECT_FALSE(log.contains("98765432123"));
}

TEST_F(SettingsTest, FileThatIsNotAnObjectMeansTheDefaults) {
    // The last text is missing its closing brace. Its 700 is readable, but half a file must not be
    // used, so the width stays at 540.
    for (const char* content : {"not json", "[1, 2]", "", "{\"window_width\": 700"}) {
        SCOPED_TRACE(content);
        log.clear();
        Settings settings = loadWith(content);
        EXPECT_EQ(settings.getInt("window_width"), 540);
        EXPECT_TRUE(log.contains("built-in value"));
    }
}

TEST_F(SettingsTest, GettersAndSetRefuseUnknownKeysAndOtherTypes) {
    Settings settings;
    EXPECT_THROW(settings.getString("window_width"), std::logic_error);
    EXPECT_THROW(settings.getBool("store_page_url"), std::logic_error);
    EXPECT_THROW(settings.set("window_width", std::string("wide")), std::logic_error);
    // The type is right but 0 is below the range: set applies the same limits as loading a file
    // does.
    EXPECT_THROW(settings.set("window_width", 0), std::logic_error);
    EXPECT_THROW(settings.set("unknown", 1), std::logic_error);
    settings.set("window_width", 600);
    settings.set("store_page_url", "https://other.example/");
    EXPECT_EQ(settings.getInt("window_width"), 600);
    EXPECT_EQ(settings.getString("store_page_url"), "https://other.example/");
}

TEST_F(SettingsTest, TestRuntimeKeepsAGivenSettingAcrossARestart) {
    // No file is written here, so the value survives only if the test runtime hands it on to the
    // runtime it starts next.
    rt.settings().set("window_width", 700);
    rt.restart();
    EXPECT_EQ(rt.runtime().settings().getInt("window_width"), 700);
}

}  // namespace
