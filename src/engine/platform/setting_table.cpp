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
        // The two advertising networks: identifiers (kept out of the log), the rewarded
        // placement, the store build and test mode, and how the local stand-ins behave: each
        // video kind "load"s, or does "fail_load", "fail_show" or "close_early", after a load
        // of so many milliseconds.
        {"ads_first_app_id", "ca-app-pub-0000000000000000~0000000001", kKeepOutOfLog},
        {"ads_first_interstitial_unit_id", "ca-app-pub-0000000000000000/0000000002", kKeepOutOfLog},
        {"ads_first_video_unit_id", "ca-app-pub-0000000000000000/0000000003", kKeepOutOfLog},
        {"ads_first_video", "load"},
        {"ads_first_interstitial", "load"},
        {"ads_first_load_ms", 1500, 0, 60000},
        {"ads_second_play_store_game_id", "1000001", kKeepOutOfLog},
        {"ads_second_app_store_game_id", "1000002", kKeepOutOfLog},
        {"ads_second_placement", "Rewarded_Android"},
        {"ads_second_target_play_store", true},
        {"ads_second_test_mode", false},
        {"ads_second_video", "load"},
        {"ads_second_load_ms", 1500, 0, 60000},
    };
    return table;
}

}  // namespace engine
