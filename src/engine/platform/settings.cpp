/*
 * Keeps one value for each key of the setting table. Construction fills in the built-in values,
 * load replaces those for which the file has a good value, and set changes a single one. Neither
 * adds a key or changes a value's type, so the variant stored for a key holds the same alternative
 * as the table's fallback.
 */
#include "engine/platform/settings.hpp"

#include "engine/platform/damaged_file.hpp"
#include "engine/platform/json_file.hpp"
#include "engine/platform/log.hpp"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace engine {

namespace {
using nlohmann::json;

// Indexed by the alternative held in a SettingValue (0 int, 1 bool, 2 string), so the order must
// follow the variant's.
constexpr const char* kTypeNames[] = {"an integer", "true or false", "a text"};

// Null for an unknown key. The pointer stays good because the table is a static that is never
// modified.
const SettingEntry* entryOf(std::string_view key) {
    const auto& table = settingTable();
    auto found = std::find_if(table.begin(), table.end(),
                              [&](const SettingEntry& entry) { return entry.key == key; });
    return found == table.end() ? nullptr : &*found;
}

// The file's value when it has the key's type and lies in its range.
std::optional<SettingValue> readValue(const SettingEntry& entry, const json& value) {
    // The case numbers are the variant's indices, so reordering SettingValue means changing them
    // too.
    switch (entry.fallback.index()) {
        case 0: {
            // A number written as 540.0 is a floating-point value in JSON and is refused, although
            // it is whole.
            if (!value.is_number_integer()) break;
            // Large unsigned values go before the signed conversion, which would turn
            // 18446744073709551615 into -1, a value that a key without a range of its own would
            // accept.
            if (value.is_number_unsigned() &&
                value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)) {
                break;
            }
            auto number = value.get<std::int64_t>();
            // Compared in 64 bits before narrowing: the cast alone could turn -4294966756 into
            // 540, a plausible window width.
            if (number >= entry.min && number <= entry.max) {
                return SettingValue(static_cast<int>(number));
            }
            break;
        }
        case 1:
            if (value.is_boolean()) return SettingValue(value.get<bool>());
            break;
        default:
            if (value.is_string()) return SettingValue(value.get<std::string>());
            break;
    }
    return std::nullopt;
}
}  // namespace

Settings::Settings() {
    // Were a key listed twice, emplace would keep the first entry, the same one entryOf finds.
    for (const auto& entry : settingTable()) values_.emplace(entry.key, entry.fallback);
}

Settings Settings::load(const std::filesystem::path& file) {
    Settings settings;
    JsonFileRead read = readJsonObjectFile(file);
    if (read.outcome == JsonFileRead::Outcome::Missing) {
        logger().info("no {}; every setting at its built-in value", file.string());
        return settings;
    }
    if (read.outcome != JsonFileRead::Outcome::Read) {
        // The game never writes this file, so nothing can replace it: it is moved aside whole
        // for the player to mend, and the next start does not meet it again.
        moveDamagedAside(file, read.problem);
        logger().warn("every setting at its built-in value");
        return settings;
    }
    const json& document = read.document;
    for (const auto& [key, value] : document.items()) {
        const SettingEntry* entry = entryOf(key);
        if (entry == nullptr) {
            // An unknown key is arbitrary text from the file, hence the escaping; past this check
            // the key equals one in the table.
            logger().info("{}: unknown key \"{}\" ignored", file.filename().string(),
                          escapeForLog(key));
            continue;
        }
        // A refused value needs no repair, since the constructor already stored the built-in one.
        if (auto good = readValue(*entry, value)) {
            settings.values_[entry->key] = std::move(*good);
        } else {
            logger().warn("{}: \"{}\" holds {}, not {}{}; the built-in value is used",
                          file.filename().string(), key,
                          entry->keptOutOfLog ? "a value kept out of the log" : jsonKindName(value),
                          kTypeNames[entry->fallback.index()],
                          entry->fallback.index() == 0 ? " from " + std::to_string(entry->min) +
                                                             " to " + std::to_string(entry->max)
                                                       : std::string());
        }
    }
    return settings;
}

// The type is the variant index the caller expects. The map's std::less<> allows the lookup by
// string_view without building a string.
const SettingValue& Settings::find(std::string_view key, std::size_t type) const {
    auto found = values_.find(key);
    if (found == values_.end()) {
        throw std::logic_error("no setting \"" + std::string(key) + "\" in the setting table");
    }
    if (found->second.index() != type) {
        throw std::logic_error("setting \"" + std::string(key) + "\" is " +
                               kTypeNames[found->second.index()] + ", not " + kTypeNames[type]);
    }
    return found->second;
}

int Settings::getInt(std::string_view key) const {
    return std::get<int>(find(key, 0));
}
bool Settings::getBool(std::string_view key) const {
    return std::get<bool>(find(key, 1));
}
const std::string& Settings::getString(std::string_view key) const {
    // The reference points into this object's map, so a later set of the same key changes the text
    // seen through it.
    return std::get<std::string>(find(key, 2));
}

void Settings::set(std::string_view key, SettingValue value) {
    // Called only for its checks. Once it returns, the key is known to exist with this type, so
    // neither entryOf nor the last lookup can come back empty.
    find(key, value.index());
    const SettingEntry* entry = entryOf(key);
    // Bools and texts give a null pointer here and skip the range check. A throw leaves the old
    // value in place.
    if (const int* number = std::get_if<int>(&value);
        number != nullptr && (*number < entry->min || *number > entry->max)) {
        throw std::logic_error("setting \"" + std::string(key) + "\" must lie from " +
                               std::to_string(entry->min) + " to " + std::to_string(entry->max));
    }
    values_.find(key)->second = std::move(value);
}

}  // namespace engine
