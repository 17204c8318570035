#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "services/ad_overlay.hpp"
#include "services/second_ad_network_listener.hpp"

namespace engine {
class SceneManager;
}

// The local stand-in of the second advertising network. Once started with a game identifier
// it prepares a video of its placement by itself ("ads_second_placement"; "ads_second_load_ms"
// to prepare), shows it on the full-screen overlay, and prepares the next when one ends. The
// "ads_second_video" setting decides whether videos load, fail to load, fail when shown or
// close before their reward. Its four notices reach every listener added and not removed, on
// the game's main loop. One per scene manager, so it outlives scene changes as the real
// network does.
class SecondAdNetwork {
  public:
    static constexpr double kVideoSeconds = 5;
    // How long a video that breaks off plays first.
    static constexpr double kFailAfterSeconds = 1;

    static SecondAdNetwork& of(engine::SceneManager& manager);

    // Adding a listener twice keeps it once. A listener is removed before it goes.
    void addListener(SecondAdNetworkListener& listener);
    void removeListener(SecondAdNetworkListener& listener);

    // A repeated start with the same values does no harm; other values start over. A game
    // identifier that is not seven digits leaves the network without videos, reported by
    // OnAdsDidError and a log line that does not repeat the identifier.
    void initialize(const std::string& gameId, bool testMode);
    // True only when show will play a video.
    bool isReady(const std::string& placement) const;
    // Plays the ready video: OnAdsDidStart as it begins, OnAdsDidFinish when it ends. A
    // placement that is not ready finishes at once as Failed.
    void show(const std::string& placement);

    const std::string& gameId() const { return gameId_; }
    bool testMode() const { return testMode_; }

    static bool isGameId(std::string_view id);

  private:
    enum class State { Unstarted, Preparing, Ready, Showing, Unavailable };

    void prepare();
    void videoEnded(const std::string& placement, AdOverlayEnd end);
    // Hands a notice to every listener there is when it runs, each behind the exception wall.
    void post(std::string name, std::function<void(SecondAdNetworkListener&)> notice);
    void tell(const std::string& name, const std::function<void(SecondAdNetworkListener&)>& notice);

    engine::SceneManager* manager_ = nullptr;
    std::vector<SecondAdNetworkListener*> listeners_;
    std::string gameId_;
    bool testMode_ = false;
    std::string placement_;
    State state_ = State::Unstarted;
    // Counts preparations, so that one overtaken by a new start reports nothing.
    std::uint64_t preparation_ = 0;
};
