/*
 * Checks the table of preference keys against the store, fixed totals and the names built by rule.
 * The tests walk PrefKeys::table() and collect keys into sets, so a key that is added, dropped or
 * renamed makes a count or a set differ. Only the first test needs a runtime, because the others
 * never read the store.
 */
#include "data/pref_keys.hpp"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/platform/test_runtime.hpp"

namespace {

TEST(PrefKeyTable, EveryKeyReadsItsAbsentValueOnAFreshStore) {
    engine::TestRuntime runtime;
    for (const PrefKeyInfo& info : PrefKeys::table()) {
        SCOPED_TRACE(info.key);
        // An entry has to name at least one writer.
        EXPECT_FALSE(info.writers.empty());
        if (info.type == PrefType::Int) {
            EXPECT_EQ(info.absent, "0");
            EXPECT_EQ(runtime.prefs().getInt(info.key), 0);
        } else {
            // Plain texts and date texts share this branch: both are stored as strings and read as
            // empty when absent.
            EXPECT_EQ(info.absent, "");
            EXPECT_EQ(runtime.prefs().getString(info.key), "");
        }
    }
}

TEST(PrefKeyTable, ListsEachOfTheSeventyFiveKeysOnce) {
    std::set<std::string> keys;
    std::map<PrefType, int> byType;
    for (const PrefKeyInfo& info : PrefKeys::table()) {
        // insert reports false for a key already in the set, which lets the failure name the
        // repeated key.
        EXPECT_TRUE(keys.insert(info.key).second) << "twice: " << info.key;
        ++byType[info.type];
    }
    // A new key changes this total, and a date or text key its type's count below as well.
    EXPECT_EQ(keys.size(), 75u);
    EXPECT_EQ(byType[PrefType::DateText], 5);
    EXPECT_EQ(byType[PrefType::Text], 4);  // language, previousScreen, sel_location, NowDate
    for (const char* key : {PrefKeys::musicEnable, PrefKeys::language, PrefKeys::selStage,
                            PrefKeys::sysNextEnergyTime, PrefKeys::nowDate, PrefKeys::nowWeek,
                            PrefKeys::countMatch, PrefKeys::loginRewardSeq, PrefKeys::learnedSPD4,
                            PrefKeys::totalBattle, PrefKeys::noRate}) {
        EXPECT_TRUE(keys.count(key)) << key;
    }
}

TEST(PrefKeyTable, HasExactlyTheTwentyOneStarClaimKeys) {
    std::set<std::string> starKeys;
    for (const PrefKeyInfo& info : PrefKeys::table()) {
        // The pattern is wider than the valid names, so a stray S8_20 or S1_30 would be collected
        // and make the sets differ.
        if (std::regex_match(info.key, std::regex("S[0-9]+_[0-9]+"))) starKeys.insert(info.key);
    }
    std::set<std::string> expected;
    for (const char* location : {"1", "2", "3", "4", "5", "6", "7"})
        for (const char* stars : {"_20", "_40", "_60"})
            expected.insert(std::string("S") + location + stars);
    EXPECT_EQ(starKeys, expected);
    EXPECT_EQ(PrefKeys::starReward(1, 20), "S1_20");
    EXPECT_EQ(PrefKeys::starReward(7, 60), "S7_60");
}

TEST(PrefKeyTable, HasLearnedKeysForSkillTiersOneToFourOnly) {
    std::set<std::string> learned;
    for (const PrefKeyInfo& info : PrefKeys::table()) {
        if (info.key.rfind("learned", 0) == 0) learned.insert(info.key);
    }
    // Four trees with four tiers give 16; together with the lookups below, this leaves no room for
    // another learned key.
    EXPECT_EQ(learned.size(), 16u);
    for (const char* tree : {"HP", "ATK", "DEF", "SPD"}) {
        for (int tier = 1; tier <= 4; ++tier)
            EXPECT_TRUE(learned.count("learned" + std::string(tree) + std::to_string(tier)));
        EXPECT_FALSE(learned.count("learned" + std::string(tree) + "5"));
    }
}

TEST(PrefKeyTable, StarRewardOutsideTheWorldIsRefused) {
    // Each pair has one bad part: a location outside 1 to 7, or stars other than 20, 40 and 60.
    const std::pair<int, int> bad[] = {{0, 20}, {8, 20}, {1, 30}, {1, 0}, {-1, 60}, {3, 80}};
    for (const auto& [location, stars] : bad) {
        EXPECT_THROW(PrefKeys::starReward(location, stars), std::out_of_range)
            << location << " " << stars;
    }
}

}  // namespace
