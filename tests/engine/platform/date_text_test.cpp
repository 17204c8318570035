#include "engine/platform/date_text.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/test_runtime.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>
#include <vector>

#include "env_override.hpp"

namespace {
using engine::DateTime;
using engine::parseDateText;
using engine::toDateText;

TEST(DateText, WritesTheFixedForm) {
    EXPECT_EQ(toDateText(DateTime::at(2026, 12, 26, 14, 5, 9)), "2026-12-26T14:05:09");
    EXPECT_EQ(toDateText(DateTime::at(7, 1, 2, 3, 4, 5)), "0007-01-02T03:04:05");
    EXPECT_EQ(toDateText(DateTime::at(2026, 3, 2) + std::chrono::milliseconds(999)),
              "2026-03-02T00:00:00")
        << "milliseconds are dropped, not rounded up";
}

TEST(DateText, RoundTrips) {
    const std::vector<DateTime> dates = {
        DateTime::at(2026, 12, 26, 14, 5, 9),
        DateTime::at(2024, 2, 29, 23, 59, 59),
        DateTime::at(1, 1, 1, 0, 0, 0),
        DateTime::at(9999, 12, 31, 23, 59, 59),
        DateTime::at(1970, 1, 1),
        DateTime::at(2000, 2, 29, 12, 0, 0),
    };
    for (const auto& when : dates) {
        std::string text = toDateText(when);
        SCOPED_TRACE(text);
        auto back = parseDateText(text);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, when);
        EXPECT_EQ(toDateText(*back), text);
    }
}

TEST(DateText, AnythingButTheExactFormReadsAsAbsent) {
    const std::vector<std::string> texts = {
        "",
        "26/12/2026",
        "12/26/2026 2:05:09 PM",
        "2026-12-26",
        "2026-12-26 14:05:09",
        "2026-12-26T14:05:09Z",
        "2026-12-26T14:05:09.123",
        " 2026-12-26T14:05:09",
        "2026-12-26T14:05:9 ",
        "+026-12-26T14:05:09",
        "2026-13-01T00:00:00",
        "2026-00-10T00:00:00",
        "2026-02-29T00:00:00",
        "2026-04-31T00:00:00",
        "2026-12-26T24:00:00",
        "2026-12-26T23:60:00",
        "2026-12-26T23:59:60",
        "0000-01-01T00:00:00",
        "2026-12-26T14:05:0a",
        std::string("2026-12-26T14:05:09\0", 20),
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseDateText(text).has_value());
    }
}

TEST(DateText, UnreadableTextIsLoggedOncePerRuntimeAndEmptyNever) {
    engine::TestRuntime rt;
    engine::LogCapture log;
    parseDateText("");
    parseDateText("26/12/2026");
    parseDateText("26/12/2026");
    parseDateText("yesterday");
    int reports = 0;
    for (const auto& line : log.lines()) {
        if (line.find("date text") != std::string::npos) ++reports;
    }
    EXPECT_EQ(reports, 2);
    EXPECT_TRUE(log.contains("\"26/12/2026\""));
    EXPECT_TRUE(log.contains("\"yesterday\""));
}

// A numeric facet that would show itself in any locale-aware formatting or parsing.
struct OddDigits : std::numpunct<char> {
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\1"; }
    char do_decimal_point() const override { return ','; }
};

TEST(DateText, DoesNotChangeWithTheLocale) {
    EnvOverride all("LC_ALL", "C.UTF-8");
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new OddDigits));
    const char* cLocale = std::setlocale(LC_ALL, "");
    DateTime when = DateTime::at(2026, 12, 26, 14, 5, 9);
    std::string text = toDateText(when);
    auto back = parseDateText("2026-12-26T14:05:09");
    std::locale::global(previous);
    std::setlocale(LC_ALL, "C");
    ASSERT_NE(cLocale, nullptr);

    EXPECT_EQ(text, "2026-12-26T14:05:09");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, when);
}

}  // namespace
