#pragma once
#include <string>

namespace engine {
class SceneManager;
}

// The settings of the two advertising networks (see the setting table), by key.
struct AdSettingKeys {
    AdSettingKeys() = delete;

    static constexpr const char* firstAppId = "ads_first_app_id";
    static constexpr const char* firstInterstitialUnitId = "ads_first_interstitial_unit_id";
    static constexpr const char* firstVideoUnitId = "ads_first_video_unit_id";
    static constexpr const char* firstVideo = "ads_first_video";
    static constexpr const char* firstInterstitial = "ads_first_interstitial";
    static constexpr const char* firstLoadMs = "ads_first_load_ms";
    static constexpr const char* secondPlayStoreGameId = "ads_second_play_store_game_id";
    static constexpr const char* secondAppStoreGameId = "ads_second_app_store_game_id";
    static constexpr const char* secondPlacement = "ads_second_placement";
    static constexpr const char* secondTargetPlayStore = "ads_second_target_play_store";
    static constexpr const char* secondTestMode = "ads_second_test_mode";
    static constexpr const char* secondVideo = "ads_second_video";
    static constexpr const char* secondLoadMs = "ads_second_load_ms";
};

// How a local network treats the advertisements of one kind, so that every path of the game
// can be played: they load and play; or they fail to load; or they load but fail when shown;
// or they play but close before the reward, as when the player gives up.
enum class AdBehaviour { Load, FailLoad, FailShow, CloseEarly };

// The behaviour a setting names ("load", "fail_load", "fail_show", "close_early"); any other
// text is logged and taken as "load".
AdBehaviour adBehaviour(const char* key);
// A load time setting, in seconds.
double adLoadSeconds(const char* key);
const std::string& adText(const char* key);
bool adFlag(const char* key);

// Starts the first network with the application identifier of the settings, as the title
// screen does each time it starts.
void startFirstAdNetwork(engine::SceneManager& manager);
