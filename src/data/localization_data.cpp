/*
 * Looks texts up in a hash map built from the text table on first use.
 */
#include "data/localization_data.hpp"

#include <string_view>
#include <unordered_map>

#include "data/pref_keys.hpp"
#include "data/text_table.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/runtime.hpp"

namespace {

const std::unordered_map<std::string_view, std::string_view>& textsByKey() {
    // The map holds views, not copies, so the characters behind the table's entries must outlive
    // it. If a key occurs twice, emplace keeps the first entry.
    static const std::unordered_map<std::string_view, std::string_view> byKey = [] {
        std::unordered_map<std::string_view, std::string_view> map;
        for (const TextEntry& entry : textTable()) map.emplace(entry.key, entry.text);
        return map;
    }();
    return byKey;
}

}  // namespace

std::string LocalizationData::getText(const std::string& id) {
    // Each look-up writes the language preference, even when the key is then not found.
    engine::Runtime::current().prefs().setString(PrefKeys::language, "english");
    const auto& byKey = textsByKey();
    const auto found = byKey.find(id);
    if (found == byKey.end()) {
        engine::logger().debug("LocalizationData.getText: no text for key \"{}\"", id);
        return "";
    }
    return std::string(found->second);
}
