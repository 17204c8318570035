/*
 * Decides from the form of the identifiers whether the first network starts and whether a load can
 * succeed. A well-formed application identifier sets a flag that nothing here clears; loadFailure
 * then tests that flag, the unit identifier and noFill in turn, and the first test that fails
 * supplies the message.
 */
#include "services/first_ad_network.hpp"

#include <algorithm>

#include "engine/core/scene_manager.hpp"
#include "engine/platform/log.hpp"

namespace {

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The prefix, 16 digits, the separator and 10 digits.
bool hasIdForm(std::string_view id, char separator) {
    constexpr std::size_t kPublisher = 16;
    constexpr std::size_t kNumber = 10;
    if (!id.starts_with(FirstAdNetwork::kIdPrefix)) return false;
    id.remove_prefix(FirstAdNetwork::kIdPrefix.size());
    // The size test comes first so that the index and the substrings stay in range: 16 + 1 + 10 =
    // 27 characters, with the separator at index 16.
    return id.size() == kPublisher + 1 + kNumber && id[kPublisher] == separator &&
           allDigits(id.substr(0, kPublisher)) && allDigits(id.substr(kPublisher + 1));
}

}  // namespace

FirstAdNetwork& FirstAdNetwork::of(engine::SceneManager& manager) {
    return manager.service<FirstAdNetwork>();
}

void FirstAdNetwork::initialize(const std::string& appId) {
    if (!isApplicationId(appId)) {
        engine::logger().error(
            "the first ad network did not start: its application identifier setting is not of "
            "the form {}<16 digits>~<10 digits>",
            kIdPrefix);
        // The flag stays as it was, so a malformed identifier after a good start does not stop the
        // network.
        return;
    }
    if (!initialized_) engine::logger().info("the first ad network started");
    initialized_ = true;
}

std::optional<std::string> FirstAdNetwork::loadFailure(std::string_view unitId, bool noFill) const {
    if (!initialized_) return "The ad network has not been started.";
    if (!isUnitId(unitId)) return "The ad unit identifier is not valid.";
    if (noFill) return "No fill.";
    return std::nullopt;
}

bool FirstAdNetwork::isApplicationId(std::string_view id) {
    return hasIdForm(id, '~');
}

bool FirstAdNetwork::isUnitId(std::string_view id) {
    return hasIdForm(id, '/');
}
