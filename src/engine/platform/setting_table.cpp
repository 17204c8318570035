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
        // The reward codes of the title screen (20 set items) and of the settings popup (20 set
        // items, then 200 and 500 gems), in the tables' order; players redeem them, so never
        // logged.
        {"reward_codes_title",
         "FYR01ZDX58,FYR02ZDX06,FYR03ZDX74,FYR04ZDX31,TOR01ZDX47,TOR02ZDX85,TOR03ZDX19,"
         "TOR04ZDX62,ROK01ZDX96,ROK02ZDX27,ROK03ZDX40,ROK04ZDX68,PET01ZDX15,PET02ZDX70,"
         "PET03ZDX23,PET04ZDX57,AQU01ZDX53,AQU02ZDX09,AQU03ZDX36,AQU04ZDX84",
         kKeepOutOfLog},
        {"reward_codes_settings",
         "FYR01ZDX65,FYR02ZDX89,FYR03ZDX42,FYR04ZDX13,TOR01ZDX30,TOR02ZDX08,TOR03ZDX91,"
         "TOR04ZDX46,ROK01ZDX79,ROK02ZDX14,ROK03ZDX82,ROK04ZDX37,PET01ZDX43,PET02ZDX98,"
         "PET03ZDX64,PET04ZDX29,AQU01ZDX26,AQU02ZDX61,AQU03ZDX95,AQU04ZDX18,JEWLAUNC35,"
         "JEWPRIZE75",
         kKeepOutOfLog},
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
        // How the local stand-in of the game services ends each sign-in ("success", "failure",
        // or "cancel" for a player who closes it), and after how many frames.
        {"game_services_sign_in", "success"},
        {"game_services_sign_in_frames", 30, 0, 3600},
    };
    return table;
}

}  // namespace engine
