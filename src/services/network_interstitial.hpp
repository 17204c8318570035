#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ref.hpp"
#include "services/ad_notice.hpp"
#include "services/ad_request.hpp"

namespace engine {
class SceneManager;
}
class AdOverlay;

// One interstitial of the first network (the local stand-in): loaded once for a unit
// identifier and shown once on the full-screen overlay, with a close button and a "Learn more"
// link that takes the player out to the advertiser (here: reported, then the player is back
// and the advertisement closes). The "ads_first_interstitial" setting decides whether it loads
// ("fail_load") or not; "ads_first_load_ms" how long a load takes. Made with std::make_shared:
// a notice on its way keeps it alive until it has run, even after destroy.
class NetworkInterstitial : public std::enable_shared_from_this<NetworkInterstitial> {
  public:
    NetworkInterstitial(engine::SceneManager& manager, std::string unitId);

    AdNotice<const NetworkInterstitial&> loaded;
    AdNotice<const NetworkInterstitial&, const std::string&> failedToLoad;
    AdNotice<const NetworkInterstitial&> opening;
    // When the shown advertisement is dismissed, also after the player left through it.
    AdNotice<const NetworkInterstitial&> closed;
    AdNotice<const NetworkInterstitial&> leavingApplication;

    // The outcome follows as loaded or failedToLoad. Throws std::logic_error when it was
    // loaded before.
    void loadAd(const AdRequest& request);
    bool isLoaded() const { return state_ == State::Loaded; }
    // Puts the loaded advertisement over the scene now open; does nothing otherwise.
    void show();
    // Releases the advertisement: a load under way ends unreported and a showing one is taken
    // off the screen. Notices already on their way still arrive.
    void destroy();

  private:
    template <class Ad>
    friend void finishLoadLater(engine::SceneManager&, Ad&, std::optional<std::string>,
                                std::string);
    enum class State { New, Loading, Loaded, Showing, Spent, Destroyed };

    void post(std::string name, AdNotice<const NetworkInterstitial&> NetworkInterstitial::*notice);

    engine::SceneManager* manager_;
    std::string unitId_;
    State state_ = State::New;
    engine::Ref<AdOverlay> overlay_;
};
