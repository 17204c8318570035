/*
 * Takes one interstitial from New through Loading, Loaded and Showing to Spent, while destroy can
 * end it in any state. finishLoadLater settles the load, and the overlay's callbacks come back as
 * notices posted to the manager. The callbacks hold weak pointers, so an open overlay does not
 * keep the advertisement alive.
 */
#include "services/network_interstitial.hpp"

#include <optional>
#include <stdexcept>

#include "engine/core/scene_manager.hpp"
#include "services/ad_overlay.hpp"
#include "services/ad_settings.hpp"
#include "services/first_ad_network.hpp"
#include "services/network_ad_load.hpp"

NetworkInterstitial::NetworkInterstitial(engine::SceneManager& manager, std::string unitId)
    : manager_(&manager), unitId_(std::move(unitId)) {}

void NetworkInterstitial::loadAd(const AdRequest&) {
    if (state_ != State::New) throw std::logic_error("an interstitial loads only once");
    state_ = State::Loading;
    // Only "fail_load" means anything to an interstitial: it has no reward to close before.
    bool noFill = adBehaviour(AdSettingKeys::firstInterstitial) == AdBehaviour::FailLoad;
    std::optional<std::string> failure = FirstAdNetwork::of(*manager_).loadFailure(unitId_, noFill);
    finishLoadLater(*manager_, *this, failure, "interstitial load");
}

void NetworkInterstitial::show() {
    if (state_ != State::Loaded) return;
    state_ = State::Showing;
    // Posted before the overlay opens, and so ahead of the notices its callbacks post.
    post("interstitial opened", &NetworkInterstitial::opening);
    std::weak_ptr<NetworkInterstitial> weak = weak_from_this();
    AdOverlayCallbacks callbacks;
    callbacks.learnMore = [weak] {
        if (auto self = weak.lock()) {
            self->post("interstitial left the game", &NetworkInterstitial::leavingApplication);
        }
    };
    callbacks.ended = [weak](AdOverlayEnd end) {
        auto self = weak.lock();
        // An end that follows destroy finds Destroyed here, so it neither overwrites that state
        // nor posts a closed notice.
        if (!self || self->state_ != State::Showing) return;
        self->state_ = State::Spent;
        if (end != AdOverlayEnd::Interrupted) {
            self->post("interstitial closed", &NetworkInterstitial::closed);
        }
    };
    AdOverlay& overlay = AdOverlay::open(
        manager_->scene(), {.title = "Advertisement", .learnMore = true}, std::move(callbacks));
    overlay_ = overlay.refAs<AdOverlay>();
}

void NetworkInterstitial::destroy() {
    // Set before the dismissal because others test it: a pending load no longer finds Loading, and
    // the ended callback no longer finds Showing.
    state_ = State::Destroyed;
    if (overlay_) overlay_->dismiss();
}

void NetworkInterstitial::post(std::string name,
                               AdNotice<const NetworkInterstitial&> NetworkInterstitial::*notice) {
    auto self = shared_from_this();
    // The member pointer lets one helper serve several notices; the field is raised when the
    // posted call runs, not here.
    postNotice(*manager_, std::move(name), [self, notice] { ((*self).*notice).raise(*self); });
}
