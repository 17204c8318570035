/*
 * Checks where the reward codes of the two tables come from: built-in defaults or a
 * comma-separated setting for each table. The settings are accepted or refused together, so one
 * bad list sends both tables back to their defaults with a single log line. Each test that reads
 * the tables makes its own runtime, and the bad-setting test makes one per case, so that no
 * settings carry over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/reward_codes.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/test_runtime.hpp"

namespace {

// Empty pieces are kept: "A,,B" gives three texts, and an empty value gives one empty text. The
// piece after the last comma is added behind the loop.
std::vector<std::string> split(const std::string& value) {
    std::vector<std::string> texts;
    std::size_t start = 0;
    for (std::size_t comma; (comma = value.find(',', start)) != std::string::npos;
         start = comma + 1) {
        texts.push_back(value.substr(start, comma - start));
    }
    texts.push_back(value.substr(start));
    return texts;
}

// Undoes split. The comma is left out while the value is still empty, so the first text must not
// be empty.
std::string join(const std::vector<std::string>& texts) {
    std::string value;
    for (const std::string& text : texts) value += (value.empty() ? "" : ",") + text;
    return value;
}

// Filled during static initialisation, before a test has made a runtime, so rewardCodeDefaults has
// to work without one.
const std::vector<std::string> kTitleDefaults = split(rewardCodeDefaults(RewardCodePlace::Title));
const std::vector<std::string> kSettingsDefaults =
    split(rewardCodeDefaults(RewardCodePlace::Settings));

TEST(RewardCodeSettings, TheTablesShipWithTheirRowsAndDistinctCodes) {
    engine::TestRuntime runtime;
    // The sizes are asserted, not just expected, because fixed positions are read below.
    ASSERT_EQ(kTitleDefaults.size(), 20u);
    ASSERT_EQ(kSettingsDefaults.size(), 22u);
    EXPECT_EQ(rewardCodeTexts(RewardCodePlace::Title), kTitleDefaults);
    EXPECT_EQ(rewardCodeTexts(RewardCodePlace::Settings), kSettingsDefaults);
    EXPECT_EQ(kTitleDefaults[0], "FYR01ZDX58");
    EXPECT_EQ(kSettingsDefaults[21], "JEWPRIZE75");
    const auto& rows = rewardCodeRows(RewardCodePlace::Settings);
    EXPECT_EQ(rows[8].catalogueId, 21);  // Golem ball
    EXPECT_EQ(rows[21].gems, 500);
}

TEST(RewardCodeSettings, ASoundSettingReplacesItsTablesCodes) {
    engine::TestRuntime runtime;
    std::vector<std::string> title = kTitleDefaults;
    // The new code keeps the count, length and upper case of the default and repeats no other
    // code, so the setting is accepted.
    title[0] = "NEWBLAZE01";
    runtime.settings().set("reward_codes_title", join(title));
    EXPECT_EQ(rewardCodeTexts(RewardCodePlace::Title), title);
    EXPECT_EQ(rewardCodeTexts(RewardCodePlace::Settings), kSettingsDefaults);
}

// fault is the part of the log line that tells what is wrong; it counts codes from 1, so index 3
// is reported as code 4.
struct BadSetting {
    const char* name;
    const char* key;
    std::vector<std::string> texts;
    const char* fault;
};

TEST(RewardCodeSettings, ABadSettingGivesBothTablesTheirDefaultsWithOneLineWithoutTexts) {
    std::vector<std::string> nineteen = kTitleDefaults;
    nineteen.pop_back();
    std::vector<std::string> lower = kSettingsDefaults;
    lower[3] = "fyr04zdx13";
    std::vector<std::string> shared = kSettingsDefaults;
    // The title table of this case changes only its entry 1, so entry 7 is still there to clash
    // with.
    shared[5] = kTitleDefaults[7];
    std::vector<std::string> twice = kTitleDefaults;
    // Positions 3 and 10 now hold the same text, and the later one is reported.
    twice[9] = twice[2];
    std::vector<std::string> short_ = kTitleDefaults;
    short_[0] = "FYR01ZDX5";
    const BadSetting cases[] = {
        {"nineteen texts", "reward_codes_title", nineteen, "19 codes instead of 20"},
        {"a lower-case text", "reward_codes_settings", lower, "code 4 is not"},
        {"a text in both tables", "reward_codes_settings", shared, "code 6 is used twice"},
        {"a text twice in one table", "reward_codes_title", twice, "code 10 is used twice"},
        {"a short text", "reward_codes_title", short_, "code 1 is not"},
    };
    for (const BadSetting& c : cases) {
        SCOPED_TRACE(c.name);
        engine::TestRuntime runtime;
        // The other table is changed soundly, to show that it falls back too.
        std::vector<std::string> other =
            std::string(c.key) == "reward_codes_title" ? kSettingsDefaults : kTitleDefaults;
        other[1] = "OTHERCODE1";
        runtime.settings().set(c.key, join(c.texts));
        runtime.settings().set(std::string(c.key) == "reward_codes_title" ? "reward_codes_settings"
                                                                          : "reward_codes_title",
                               join(other));
        // Starts before the first read, so it catches the line whenever the settings are checked.
        engine::LogCapture log;
        EXPECT_EQ(rewardCodeTexts(RewardCodePlace::Title), kTitleDefaults);
        EXPECT_EQ(rewardCodeTexts(RewardCodePlace::Settings), kSettingsDefaults);
        // A further read must not log the fault again; the count below expects one line after
        // three reads.
        rewardCodeTexts(RewardCodePlace::Title);
        std::vector<std::string> lines = log.lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.key), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.fault), std::string::npos) << lines[0];
        // The line may name the setting and the position but must not contain a code, whether from
        // the bad list, the sound one or the defaults.
        const std::vector<std::string>* tables[] = {&c.texts, &other, &kTitleDefaults,
                                                    &kSettingsDefaults};
        for (const std::vector<std::string>* table : tables) {
            for (const std::string& text : *table) {
                EXPECT_EQ(lines[0].find(text), std::string::npos) << text;
            }
        }
    }
}

TEST(RewardCodeSettings, TypedTextIsUpperCasedInAsciiOnly) {
    EXPECT_EQ(upperCaseCode("fyr01zdx58"), "FYR01ZDX58");
    // Only a to z change. The space and the two bytes of the UTF-8 letter stay, and the i ends the
    // escape before it because it is no hex digit.
    EXPECT_EQ(upperCaseCode(" aZ9\xc3\xa9i"), " AZ9\xc3\xa9I");
}

}  // namespace
