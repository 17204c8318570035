#include "engine/platform/setting_table.hpp"

namespace engine {

const std::vector<SettingEntry>& settingTable() {
    static const std::vector<SettingEntry> table = {
        // The window opens in portrait, at three quarters of the 720 x 1280 layout.
        {"window_width", 540, 64, 16384},
        {"window_height", 960, 64, 16384},
        // The game's page in the app store, opened by the rating prompt.
        {"store_page_url", "https://clatterfall.example/store"},
        // The maker's newsletter sign-up pages: one for the title screen, one for settings.
        {"subscribe_url_title", "https://clatterfall.example/newsletter?from=title"},
        {"subscribe_url_settings", "https://clatterfall.example/newsletter?from=settings"},
    };
    return table;
}

}  // namespace engine
