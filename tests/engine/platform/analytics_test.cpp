/*
 * Checks two destinations for analytics events: FileAnalytics, which appends JSON lines to
 * analytics.jsonl, and RecordingAnalytics, which keeps them in memory. The file tests send events
 * and read the file back, parsed through readLines() or as raw text where order matters.
 * TestRuntime supplies the data folder, and its recorder receives what is sent through the
 * runtime's own interface.
 */
#include "engine/platform/file_analytics.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/recording_analytics.hpp"
#include "engine/platform/test_clock.hpp"
#include "engine/platform/test_runtime.hpp"
#include "engine/platform/whole_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {
using engine::DateTime;
using nlohmann::json;

// Each line must be a complete JSON value; json::parse throws on anything else and the test fails.
std::vector<json> readLines(const std::filesystem::path& file) {
    std::vector<json> lines;
    std::istringstream in(engine::readWholeFile(file));
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
}

TEST(FileAnalytics, AppendsOneJsonLinePerEvent) {
    engine::TestRuntime rt;
    engine::TestClock clock(DateTime::at(2026, 12, 26, 14, 5, 9));
    engine::FileAnalytics analytics(rt.dataDir(), clock);
    analytics.send("battle", {{"condition", "win"}, {"location", "grassland"}, {"stage", "3"}});
    clock.advance(std::chrono::seconds(1));
    // The newline must be escaped in the file, or readLines() would cut this event in two.
    analytics.send("bugs", {{"bugDesc", "gold was -1 \"quoted\"\nnext line"}});
    analytics.send("tutorial");

    auto lines = readLines(rt.dataDir() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["time"], "2026-12-26T14:05:09");
    EXPECT_EQ(lines[0]["event"], "battle");
    EXPECT_EQ(lines[0]["data"],
              json({{"condition", "win"}, {"location", "grassland"}, {"stage", "3"}}));
    EXPECT_EQ(lines[1]["time"], "2026-12-26T14:05:10");
    EXPECT_EQ(lines[1]["data"]["bugDesc"], "gold was -1 \"quoted\"\nnext line");
    // An event sent without data gets an empty object, not null.
    EXPECT_EQ(lines[2]["data"], json::object());

    // A second writer on the same folder stands for the next run: 3 old lines plus 1 new one make
    // 4.
    engine::FileAnalytics later(rt.dataDir(), clock);
    later.send("chest", {{"type", "gold"}});
    EXPECT_EQ(readLines(rt.dataDir() / "analytics.jsonl").size(), 4u) << "a new run appends";
}

TEST(FileAnalytics, DataKeepsTheCallersOrderAndEachValueItsType) {
    engine::TestRuntime rt;
    engine::TestClock clock(DateTime::at(2026, 12, 26, 14, 5, 9));
    engine::FileAnalytics analytics(rt.dataDir(), clock);
    analytics.send("reward", {{"type", "star"},
                              {"misc", 20},
                              {"gold", -5},
                              {"isFree", true},
                              {"code", "20"},
                              {"amount", std::int64_t{1} << 40}});
    // Compared as text because json objects sort their keys, which would hide a wrong order. The
    // amount, 1 << 40 = 1099511627776, does not fit in 32 bits.
    EXPECT_EQ(
        engine::readWholeFile(rt.dataDir() / "analytics.jsonl"),
        "{\"time\":\"2026-12-26T14:05:09\",\"event\":\"reward\",\"data\":{\"type\":\"star\","
        "\"misc\":20,\"gold\":-5,\"isFree\":true,\"code\":\"20\",\"amount\":1099511627776}}\n");
}

TEST(FileAnalytics, UnwritableFileLosesTheEventWithALogLineAndTheGameGoesOn) {
    engine::TestRuntime rt;
    engine::LogCapture log;
    // Nothing creates this folder, so the write fails; send() must not pass that on to its caller.
    engine::FileAnalytics analytics(rt.dataDir() / "missing-folder", rt.clock());
    EXPECT_NO_THROW(analytics.send("reward", {{"type", "daily1"}}));
    EXPECT_TRUE(log.contains("analytics event \"reward\" lost"));
}

TEST(Analytics, EventWithoutANameOrWithAKeyGivenTwiceIsRefused) {
    engine::RecordingAnalytics analytics;
    EXPECT_THROW(analytics.send("", {{"a", "b"}}), std::invalid_argument);
    // The repeated key is refused even though the two are not neighbours and one value is a
    // number, the other text.
    EXPECT_THROW(analytics.send("battle", {{"stage", 1}, {"level", 2}, {"stage", "1"}}),
                 std::invalid_argument);
    EXPECT_TRUE(analytics.events().empty());
}

TEST(RecordingAnalytics, KeepsEventsInOrderForTests) {
    engine::TestRuntime rt;
    rt.runtime().analytics().send("battle", {{"condition", "lose"}});
    rt.runtime().analytics().send("chest", {{"type", "gem"}});
    rt.runtime().analytics().send("battle", {{"condition", "win"}});
    ASSERT_EQ(rt.analytics().events().size(), 3u);
    // Filtering keeps the sending order, so index 1 is the win, sent third overall.
    auto battles = rt.analytics().eventsNamed("battle");
    ASSERT_EQ(battles.size(), 2u);
    EXPECT_EQ(battles[1], (engine::AnalyticsEvent{"battle", {{"condition", "win"}}}));

    // The data as the caller gave it: in order, a number as a number, a flag as a flag.
    rt.runtime().analytics().send("adsClick",
                                  {{"type", "revive"}, {"stage", 3}, {"isFree", false}});
    const engine::AnalyticsData& data = rt.analytics().events().back().data;
    const engine::AnalyticsData::Entry expected[] = {
        {"type", "revive"}, {"stage", 3}, {"isFree", false}};
    // With both end iterators given, std::equal also fails on a different number of entries.
    EXPECT_TRUE(std::equal(data.begin(), data.end(), std::begin(expected), std::end(expected)));
    EXPECT_NE(data.at("stage"), engine::AnalyticsValue("3"));
    EXPECT_EQ(data.at("type").text(), "revive");
    // text() is for text values only, so a flag throws logic_error. An unknown key makes at()
    // throw out_of_range instead.
    EXPECT_THROW(data.at("isFree").text(), std::logic_error);
    EXPECT_THROW(data.at("star"), std::out_of_range);
    EXPECT_FALSE(std::filesystem::exists(rt.dataDir() / "analytics.jsonl"));
}

}  // namespace
