/*
 * Converts a DateTime to fixed-width text and back. Writing pads each field with zeros, so every
 * result has the same 19 characters. Reading settles length and separators first, then the digits,
 * and leaves the calendar check to DateTime::fromParts. A failure comes back as an empty optional,
 * and the current Runtime remembers which texts were already logged.
 */
#include "engine/platform/date_text.hpp"

#include "engine/platform/log.hpp"
#include "engine/platform/runtime.hpp"

#include <array>
#include <set>

namespace engine {

namespace {
constexpr std::size_t kTextLength = 19;

// Texts that failed to parse and were already reported in this runtime.
struct ReportedDateTexts {
    std::set<std::string, std::less<>> texts;
};

// Fills from the last digit backwards: 7 with width 2 gives '7', then '0', so "07". The width must
// not exceed the array's 4, and digits beyond the width are lost; DateTime's limit of year 9999
// keeps the year within it.
void appendDigits(std::string& out, int value, int width) {
    std::array<char, 4> digits{};
    for (int i = width - 1; i >= 0; --i) {
        digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out.append(digits.data(), static_cast<std::size_t>(width));
}

// Reads a fixed-width run of ASCII digits; no locale-aware conversion is involved.
std::optional<int> readDigits(std::string_view text, std::size_t at, std::size_t width) {
    int value = 0;
    for (std::size_t i = at; i < at + width; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<DateTime> parseStrict(std::string_view text) {
    // The length must be settled first: the fixed indexes below and readDigits do no bounds check
    // of their own.
    if (text.size() != kTextLength) return std::nullopt;
    if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    auto year = readDigits(text, 0, 4);
    auto month = readDigits(text, 5, 2);
    auto day = readDigits(text, 8, 2);
    auto hour = readDigits(text, 11, 2);
    auto minute = readDigits(text, 14, 2);
    auto second = readDigits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    return DateTime::fromParts(*year, *month, *day, *hour, *minute, *second);
}

void reportUnreadable(std::string_view text) {
    // Without a current Runtime there is nowhere to remember the text, so each failure is logged.
    if (Runtime::hasCurrent()) {
        auto& reported = Runtime::current().state<ReportedDateTexts>().texts;
        if (reported.contains(text)) return;
        reported.emplace(text);
    }
    logger().warn("date text \"{}\" is not of the form 2026-12-26T14:05:09; read as absent", text);
}
}  // namespace

std::string toDateText(const DateTime& when) {
    std::string out;
    out.reserve(kTextLength);
    appendDigits(out, when.year(), 4);
    out += '-';
    appendDigits(out, when.month(), 2);
    out += '-';
    appendDigits(out, when.day(), 2);
    out += 'T';
    appendDigits(out, when.hour(), 2);
    out += ':';
    appendDigits(out, when.minute(), 2);
    out += ':';
    appendDigits(out, when.second(), 2);
    return out;
}

std::optional<DateTime> parseDateText(std::string_view text) {
    auto value = parseStrict(text);
    if (!value && !text.empty()) reportUnreadable(text);
    return value;
}

}  // namespace engine
