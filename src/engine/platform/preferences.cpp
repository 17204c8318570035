#include "engine/platform/preferences.hpp"

#include "engine/platform/atomic_file.hpp"
#include "engine/platform/damaged_file.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/whole_file.hpp"

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>
#include <stdexcept>

namespace engine {

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// What reading one preferences file gave.
struct Loaded {
    enum class Outcome { Missing, Damaged, Read } outcome;
    std::map<std::string, std::variant<int, std::string>> values;
    std::string problem;
};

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

Loaded readFile(const fs::path& file) {
    if (!fileExists(file)) return {Loaded::Outcome::Missing, {}, {}};
    std::string content = readWholeFile(file);
    json document;
    try {
        document = json::parse(content);
    } catch (const json::parse_error& error) {
        return {Loaded::Outcome::Damaged, {}, std::string("not JSON: ") + error.what()};
    }
    if (!document.is_object()) {
        return {Loaded::Outcome::Damaged, {}, "not a JSON object"};
    }
    Loaded loaded{Loaded::Outcome::Read, {}, {}};
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            loaded.values.emplace(key, value.get<std::string>());
        } else if (auto number = asInt32(value)) {
            loaded.values.emplace(key, *number);
        } else {
            logger().warn("{}: key \"{}\" holds {}, neither a 32-bit integer nor a text; dropped",
                          file.filename().string(), key, value.dump());
        }
    }
    return loaded;
}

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
    load();
}

void Preferences::load() {
    fs::path backup = file_;
    backup += ".bak";
    Loaded main = readFile(file_);
    if (main.outcome == Loaded::Outcome::Read) {
        values_ = std::move(main.values);
        return;
    }
    if (main.outcome == Loaded::Outcome::Damaged) moveDamagedAside(file_, main.problem);
    if (main.outcome == Loaded::Outcome::Missing && !fileExists(backup)) return;

    Loaded saved = readFile(backup);
    if (saved.outcome == Loaded::Outcome::Read) {
        values_ = std::move(saved.values);
        // Rewrite the main file at the end of the first frame, so it is sound again.
        changed_ = true;
        logger().warn("preferences recovered from {} ({} keys)", backup.filename().string(),
                      values_.size());
        return;
    }
    if (saved.outcome == Loaded::Outcome::Damaged) moveDamagedAside(backup, saved.problem);
    const char* state = main.outcome == Loaded::Outcome::Missing ? "is missing" : "is damaged";
    const char* backupState =
        saved.outcome == Loaded::Outcome::Missing ? "has no backup" : "its backup is damaged";
    logger().error("{} {} and {}; preferences start empty", file_.filename().string(), state,
                   backupState);
}

int Preferences::getInt(const std::string& key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return 0;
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

void Preferences::set(const std::string& key, Value value) {
    if (!isValidUtf8(key)) throw std::invalid_argument("a preference key is not valid UTF-8");
    auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(key, std::move(value));
    } else if (found->second == value) {
        return;
    } else {
        if (found->second.index() != value.index()) {
            logger().warn("preference \"{}\" changes from {} to {}", key,
                          found->second.index() == 0 ? "an integer" : "a text",
                          value.index() == 0 ? "an integer" : "a text");
        }
        found->second = std::move(value);
    }
    changed_ = true;
}

void Preferences::reportTypeMismatch(const std::string& key, const char* wanted) const {
    if (!reportedMismatches_.insert(key).second) return;
    logger().warn("preference \"{}\" is read as {} but holds another type; read as absent", key,
                  wanted);
}

bool Preferences::flushIfChanged() {
    if (!changed_) return false;
    json document = json::object();
    for (const auto& [key, value] : values_) {
        std::visit([&](const auto& v) { document[key] = v; }, value);
    }
    writeFileAtomically(file_, document.dump(2) + "\n");
    changed_ = false;
    return true;
}

}  // namespace engine
