/*
 * Holds integers and texts in memory and mirrors them to a JSON file. The constructor clears
 * leftovers and loads, turning to the ".bak" file when the main one is damaged, unusable or
 * missing. Getters read only the map in memory. Both setters go through set(), which raises
 * changed_ when the stored value differs, and flushIfChanged() writes the whole map and lowers the
 * flag. Printing JSON fails on invalid UTF-8, so keys and texts are checked before they enter the
 * map.
 */
#include "engine/platform/preferences.hpp"

#include "engine/platform/atomic_file.hpp"
#include "engine/platform/damaged_file.hpp"
#include "engine/platform/json_file.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/save_notice.hpp"
#include "engine/platform/whole_file.hpp"

#include <limits>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace engine {

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

using Values = std::map<std::string, std::variant<int, std::string>>;

// The unsigned case goes first because is_number_integer() is also true for unsigned numbers: read
// as int64, 18446744073709551615 would become -1 and pass. 2147483647 is accepted and 2147483648
// refused; 3.0 is a float, neither kind, and gives nothing.
std::optional<int> asInt32(const json& value) {
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return static_cast<int>(v);
        }
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
            return static_cast<int>(v);
        }
    }
    return std::nullopt;
}

Values valuesOf(const fs::path& file, const json& document) {
    Values values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else if (auto number = asInt32(value)) {
            values.emplace(key, *number);
        } else {
            logger().warn("{}: key \"{}\" holds {}, neither a 32-bit integer nor a text; dropped",
                          file.filename().string(), escapeForLog(key), jsonKindName(value));
        }
    }
    return values;
}

std::string contentOf(const Values& values) {
    // Starting from object() matters for an empty store: a plain json would print "null", which
    // the next load would reject as not an object.
    json document = json::object();
    for (const auto& [key, value] : values) {
        std::visit([&](const auto& v) { document[key] = v; }, value);
    }
    return document.dump(2) + "\n";
}

// Sets a damaged or unusable file aside. A damaged regular file stays at its name until the
// recovered content replaces it, so the name is never missing; anything else is moved away.
void setAside(const fs::path& file, const JsonFileRead& read) {
    if (read.outcome == JsonFileRead::Outcome::Damaged) {
        keepDamagedCopy(file, read.problem);
    } else {
        moveDamagedAside(file, read.problem);
    }
}

bool isBad(const JsonFileRead& read) {
    return read.outcome == JsonFileRead::Outcome::Damaged ||
           read.outcome == JsonFileRead::Outcome::Unusable;
}

// dump() in its default strict mode throws type_error on invalid UTF-8, so a trial print is the
// check.
bool isValidUtf8(const std::string& text) {
    try {
        (void)json(text).dump();
        return true;
    } catch (const json::type_error&) {
        return false;
    }
}
}  // namespace

Preferences::Preferences(const fs::path& folder) : file_(folder / kFileName) {
    removeStaleTemporaryFiles(file_);
    load();
}

void Preferences::load() {
    fs::path backup = file_;
    backup += ".bak";
    JsonFileRead main = readJsonObjectFile(file_);
    if (main.outcome == JsonFileRead::Outcome::Read) {
        values_ = valuesOf(file_, main.document);
        return;
    }
    // Neither file nor backup is no error: the store stays empty, and nothing is written until a
    // key is set.
    if (main.outcome == JsonFileRead::Outcome::Missing && !fileExists(backup)) return;
    if (isBad(main)) setAside(file_, main);

    JsonFileRead saved = readJsonObjectFile(backup);
    if (saved.outcome == JsonFileRead::Outcome::Read) {
        values_ = valuesOf(backup, saved.document);
        logger().warn("preferences recovered from {} ({} keys)", backup.filename().string(),
                      values_.size());
    } else {
        if (isBad(saved)) moveDamagedAside(backup, saved.problem);
        const char* state =
            main.outcome == JsonFileRead::Outcome::Missing ? "is missing" : "is damaged";
        const char* backupState = saved.outcome == JsonFileRead::Outcome::Missing
                                      ? "has no backup"
                                      : "its backup is damaged";
        logger().error("{} {} and {}; preferences start empty", file_.filename().string(), state,
                       backupState);
    }
    // The recovered store takes the name at once: a damaged file never waits there for the
    // first frame to end, and a kill meanwhile cannot leave the store without its file.
    try {
        replaceDamagedFileAtomically(file_, contentOf(values_));
    } catch (const std::system_error& error) {
        // The next flush tries again; the game can run on the store in memory meanwhile.
        logger().error("the recovered preferences cannot be written yet: {}", error.what());
        // Loading does not raise the flag itself, so without this the next flush would write
        // nothing unless a key had changed.
        changed_ = true;
    }
}

int Preferences::getInt(const std::string& key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return 0;
    // get_if gives null when the key holds a text; the mismatch then reads like an absent key, and
    // the stored value is kept.
    if (const int* value = std::get_if<int>(&found->second)) return *value;
    reportTypeMismatch(key, "an integer");
    return 0;
}

std::string Preferences::getString(const std::string& key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return {};
    if (const auto* value = std::get_if<std::string>(&found->second)) return *value;
    reportTypeMismatch(key, "a text");
    return {};
}

void Preferences::setInt(const std::string& key, int value) {
    set(key, value);
}

void Preferences::setString(const std::string& key, const std::string& value) {
    if (!isValidUtf8(value)) {
        throw std::invalid_argument("preference \"" + key +
                                    "\" cannot hold a text that is not "
                                    "valid UTF-8");
    }
    set(key, value);
}

// An absent key is stored even when given 0 or the empty text, although it would read the same
// without. Setting an equal value again causes no write. Variants of different types are never
// equal, so replacing 1 with "1" counts as a change.
void Preferences::set(const std::string& key, Value value) {
    if (!isValidUtf8(key)) throw std::invalid_argument("a preference key is not valid UTF-8");
    auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(key, std::move(value));
    } else if (found->second == value) {
        return;
    } else {
        // Index 0 is the integer, after the order of types in Value. The test must come before the
        // assignment, which overwrites the old type.
        if (found->second.index() != value.index()) {
            logger().warn("preference \"{}\" changes from {} to {}", escapeForLog(key),
                          found->second.index() == 0 ? "an integer" : "a text",
                          value.index() == 0 ? "an integer" : "a text");
        }
        found->second = std::move(value);
    }
    changed_ = true;
}

void Preferences::reportTypeMismatch(const std::string& key, const char* wanted) const {
    // insert() tells whether the key was new, so a mismatch read every frame is logged once per
    // key for the life of the store. The set is mutable because the getters are const.
    if (!reportedMismatches_.insert(key).second) return;
    logger().warn("preference \"{}\" is read as {} but holds another type; read as absent",
                  escapeForLog(key), wanted);
}

bool Preferences::flushIfChanged() {
    if (!changed_) return false;
    try {
        writeFileAtomically(file_, contentOf(values_));
    } catch (const std::system_error& error) {
        reportSaveFailure(error);
        throw;
    }
    // Reached only when the write succeeded, since the catch rethrows; lowering the flag earlier
    // would leave a failed write with no second try.
    changed_ = false;
    return true;
}

}  // namespace engine
