/*
 * Looks up and prints event values, and checks a whole event before record sees it, so a rejected
 * event is never recorded.
 */
#include "engine/platform/analytics.hpp"

#include <ostream>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {

const std::string& AnalyticsValue::text() const {
    if (const auto* text = std::get_if<std::string>(&value_)) return *text;
    throw std::logic_error("this analytics value is not a text");
}

std::ostream& operator<<(std::ostream& out, const AnalyticsValue& value) {
    // The JSON dump adds quotes and escapes: the text 20 prints quoted, the number 20 bare. Text
    // that is not valid UTF-8 makes it throw.
    return out << std::visit([](const auto& v) { return nlohmann::json(v).dump(); }, value.value());
}

const AnalyticsValue& AnalyticsData::at(std::string_view key) const {
    for (const Entry& entry : entries_) {
        if (entry.first == key) return entry.second;
    }
    throw std::out_of_range("no analytics value \"" + std::string(key) + "\"");
}

void Analytics::send(const std::string& name, const AnalyticsData& data) {
    if (name.empty()) throw std::invalid_argument("an analytics event needs a name");
    // The views point at the keys inside data, which outlives this set, so no key is copied.
    std::set<std::string_view> keys;
    for (const auto& [key, value] : data) {
        if (!keys.insert(key).second) {
            throw std::invalid_argument("the analytics event \"" + name + "\" gives \"" + key +
                                        "\" twice");
        }
    }
    record(name, data);
}

}  // namespace engine
