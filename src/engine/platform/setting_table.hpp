#pragma once
#include <climits>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using SettingValue = std::variant<int, bool, std::string>;

// Marks a text setting whose value never reaches the log, such as an outside service's identifier.
struct KeepOutOfLog {};
inline constexpr KeepOutOfLog kKeepOutOfLog{};

// One key of the settings file with its built-in value; integers may also name the range of
// values that make sense.
struct SettingEntry {
    SettingEntry(const char* key, int fallback, int min = INT_MIN, int max = INT_MAX)
        : key(key), fallback(fallback), min(min), max(max) {}
    SettingEntry(const char* key, bool fallback) : key(key), fallback(fallback) {}
    SettingEntry(const char* key, const char* fallback)
        : key(key), fallback(std::string(fallback)) {}
    SettingEntry(const char* key, const char* fallback, KeepOutOfLog)
        : key(key), fallback(std::string(fallback)), keptOutOfLog(true) {}

    std::string key;
    SettingValue fallback;
    int min = INT_MIN;
    int max = INT_MAX;
    bool keptOutOfLog = false;
};

// Every key the settings file may hold.
const std::vector<SettingEntry>& settingTable();

}  // namespace engine
