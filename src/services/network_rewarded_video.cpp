/*
 * Loads one rewarded video, plays it on the overlay and reports each outcome as a notice posted to
 * the manager. The firstVideo setting is read twice, at the load for a missing fill and at the
 * show for a failure or an early close, so a change between the two still affects the show. An
 * object that has left New cannot load again.
 */
#include "services/network_rewarded_video.hpp"

#include <optional>
#include <stdexcept>

#include "engine/core/scene_manager.hpp"
#include "services/ad_overlay.hpp"
#include "services/ad_settings.hpp"
#include "services/first_ad_network.hpp"
#include "services/network_ad_load.hpp"

NetworkRewardedVideo::NetworkRewardedVideo(engine::SceneManager& manager, std::string unitId)
    : manager_(&manager), unitId_(std::move(unitId)) {}

void NetworkRewardedVideo::loadAd(const AdRequest&) {
    if (state_ != State::New) throw std::logic_error("a rewarded video loads only once");
    state_ = State::Loading;
    bool noFill = adBehaviour(AdSettingKeys::firstVideo) == AdBehaviour::FailLoad;
    std::optional<std::string> failure = FirstAdNetwork::of(*manager_).loadFailure(unitId_, noFill);
    finishLoadLater(*manager_, *this, failure, "rewarded video load");
}

void NetworkRewardedVideo::show() {
    // Unlike an interstitial, a show at the wrong time is reported. The state is left alone, so a
    // load under way can still finish.
    if (state_ != State::Loaded) {
        reportFailedToShow("The video is not loaded.");
        return;
    }
    AdBehaviour behaviour = adBehaviour(AdSettingKeys::firstVideo);
    if (behaviour == AdBehaviour::FailShow) {
        // The failed show uses the video up: a second show reports that it is not loaded.
        state_ = State::Spent;
        reportFailedToShow("The video could not be played.");
        return;
    }
    state_ = State::Showing;
    auto self = shared_from_this();
    postNotice(*manager_, "rewarded video opening", [self] { self->opening.raise(*self); });

    AdOverlayOptions options{.title = "Sponsored video", .rewardSeconds = kVideoSeconds};
    // Stopping at half the reward time ends the video before the reward is due.
    if (behaviour == AdBehaviour::CloseEarly) options.stopAfterSeconds = kVideoSeconds / 2;
    std::weak_ptr<NetworkRewardedVideo> weak = self;
    AdOverlayCallbacks callbacks;
    callbacks.rewardEarned = [weak] {
        if (auto video = weak.lock()) {
            // The reward has its own notice, apart from closing; closed does not tell whether it
            // was earned. The posted call holds the video itself, so it survives until the notice
            // has run.
            postNotice(*video->manager_, "rewarded video earned",
                       [video] { video->earnedReward.raise(*video, NetworkReward{}); });
        }
    };
    callbacks.ended = [weak](AdOverlayEnd end) {
        auto video = weak.lock();
        if (!video) return;
        video->state_ = State::Spent;
        // An interrupted video is spent like the others but posts no closed notice, so a listener
        // cannot count on one after every opening.
        if (end == AdOverlayEnd::Interrupted) return;
        postNotice(*video->manager_, "rewarded video closed",
                   [video] { video->closed.raise(*video); });
    };
    AdOverlay::open(manager_->scene(), options, std::move(callbacks));
}

void NetworkRewardedVideo::reportFailedToShow(std::string message) {
    auto self = shared_from_this();
    postNotice(*manager_, "rewarded video failed to show",
               [self, message] { self->failedToShow.raise(*self, message); });
}
