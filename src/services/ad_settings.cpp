/*
 * Looks the advertising settings up in the current run's settings and turns them into a behaviour,
 * seconds, a text or a flag. Nothing is cached here, so a changed setting counts from the next
 * call on.
 */
#include "services/ad_settings.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "engine/platform/log.hpp"
#include "engine/platform/runtime.hpp"
#include "services/first_ad_network.hpp"

namespace {

constexpr std::array<std::pair<std::string_view, AdBehaviour>, 4> kBehaviours = {{
    {"load", AdBehaviour::Load},
    {"fail_load", AdBehaviour::FailLoad},
    {"fail_show", AdBehaviour::FailShow},
    {"close_early", AdBehaviour::CloseEarly},
}};

const engine::Settings& settings() {
    return engine::Runtime::current().settings();
}

}  // namespace

AdBehaviour adBehaviour(const char* key) {
    const std::string& text = settings().getString(key);
    // The match is exact, capitals included: "Load" equals none of the four names and ends at the
    // warning below.
    for (const auto& [name, behaviour] : kBehaviours) {
        if (name == text) return behaviour;
    }
    engine::logger().warn(
        "setting \"{}\" = \"{}\" is none of load, fail_load, fail_show, close_early; \"load\" is "
        "used",
        key, text);
    return AdBehaviour::Load;
}

double adLoadSeconds(const char* key) {
    // The double divisor keeps fractions: 1500 gives 1.5, where a whole-number division would give
    // 1.
    return settings().getInt(key) / 1000.0;
}

const std::string& adText(const char* key) {
    return settings().getString(key);
}

bool adFlag(const char* key) {
    return settings().getBool(key);
}

void startFirstAdNetwork(engine::SceneManager& manager) {
    FirstAdNetwork::of(manager).initialize(adText(AdSettingKeys::firstAppId));
}
