#pragma once
#include "engine/platform/setting_table.hpp"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// The read-only settings of the installation ("settings.json" beside the preferences): every key
// of the setting table, each with its built-in value unless the file gives a good one.
class Settings {
  public:
    static constexpr const char* kFileName = "settings.json";

    // Every key at its built-in value.
    Settings();
    // Reads the file; a missing file means the built-in values. Keys the table does not know are
    // ignored; a value of the wrong type or range falls back to its built-in value with a log
    // line. A file that is not a usable JSON object, or anything at the name that is not a
    // regular file, is moved aside and every key keeps its built-in value. Throws
    // std::system_error when the file exists but cannot be read or moved.
    static Settings load(const std::filesystem::path& file);

    // Each throws std::logic_error for a key the table does not have or of another type.
    int getInt(std::string_view key) const;
    bool getBool(std::string_view key) const;
    const std::string& getString(std::string_view key) const;

    // Gives a key another value, as a test or a command-line flag needs; the same checks as the
    // getters, and an integer must lie in the key's range.
    void set(std::string_view key, SettingValue value);

  private:
    const SettingValue& find(std::string_view key, std::size_t type) const;

    std::map<std::string, SettingValue, std::less<>> values_;
};

}  // namespace engine
