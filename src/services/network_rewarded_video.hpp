#pragma once
#include <memory>
#include <optional>
#include <string>

#include "services/ad_notice.hpp"
#include "services/ad_request.hpp"

namespace engine {
class SceneManager;
}

// What a watched first-network video grants, as the network's set-up for the game gives it.
struct NetworkReward {
    double amount = 1;
    std::string type = "Reward";
};

// One rewarded video of the first network (the local stand-in): loaded once for a unit
// identifier, shown once on the full-screen overlay, reporting through its notices on the
// game's main loop. The "ads_first_video" setting decides whether it loads, fails to load,
// fails when shown or closes before its reward; "ads_first_load_ms" how long a load takes.
// Made with std::make_shared: a notice on its way keeps the video alive until it has run.
class NetworkRewardedVideo : public std::enable_shared_from_this<NetworkRewardedVideo> {
  public:
    static constexpr double kVideoSeconds = 5;

    NetworkRewardedVideo(engine::SceneManager& manager, std::string unitId);

    AdNotice<const NetworkRewardedVideo&> loaded;
    AdNotice<const NetworkRewardedVideo&, const std::string&> failedToLoad;
    AdNotice<const NetworkRewardedVideo&> opening;
    AdNotice<const NetworkRewardedVideo&, const std::string&> failedToShow;
    // At most once, when the player has watched long enough; always before closed.
    AdNotice<const NetworkRewardedVideo&, const NetworkReward&> earnedReward;
    // When the video is dismissed, earned or not.
    AdNotice<const NetworkRewardedVideo&> closed;

    // The outcome follows as loaded or failedToLoad. Throws std::logic_error when it was
    // loaded before: a video loads once.
    void loadAd(const AdRequest& request);
    // True only while show will put the video on screen.
    bool isLoaded() const { return state_ == State::Loaded; }
    // Plays the loaded video over the scene now open; otherwise reports failedToShow.
    void show();

  private:
    template <class Ad>
    friend void finishLoadLater(engine::SceneManager&, Ad&, std::optional<std::string>,
                                std::string);
    enum class State { New, Loading, Loaded, Showing, Spent };

    void reportFailedToShow(std::string message);

    engine::SceneManager* manager_;
    std::string unitId_;
    State state_ = State::New;
};
