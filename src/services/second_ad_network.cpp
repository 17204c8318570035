/*
 * Runs one video at a time through a cycle of states: a start prepares it, a delayed notice makes
 * it ready or unavailable, show opens the overlay, and its end prepares the next. A counter lets a
 * delayed notice recognise that a later start has overtaken it. Notices raised by callers go
 * through post, while the delayed notice calls tell directly. The network has to be reached
 * through of, which sets the manager that the other steps use.
 */
#include "services/second_ad_network.hpp"

#include <algorithm>

#include "engine/core/scene_manager.hpp"
#include "engine/platform/guarded_call.hpp"
#include "engine/platform/log.hpp"
#include "services/ad_notice.hpp"
#include "services/ad_settings.hpp"

namespace {

// Everything but a completed or early-closed video counts as Failed; videoEnded holds back
// Interrupted, so that value does not get here.
ShowResult resultOf(AdOverlayEnd end) {
    switch (end) {
        case AdOverlayEnd::Completed:
            return ShowResult::Finished;
        case AdOverlayEnd::ClosedEarly:
            return ShowResult::Skipped;
        default:
            return ShowResult::Failed;
    }
}

}  // namespace

SecondAdNetwork& SecondAdNetwork::of(engine::SceneManager& manager) {
    SecondAdNetwork& network = manager.service<SecondAdNetwork>();
    network.manager_ = &manager;
    return network;
}

void SecondAdNetwork::addListener(SecondAdNetworkListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) {
        listeners_.push_back(&listener);
    }
}

void SecondAdNetwork::removeListener(SecondAdNetworkListener& listener) {
    std::erase(listeners_, &listener);
}

void SecondAdNetwork::initialize(const std::string& gameId, bool testMode) {
    if (!isGameId(gameId)) {
        engine::logger().error(
            "the second ad network did not start: its game identifier setting is not seven "
            "digits");
        // The empty identifier is also what tells videoEnded to prepare nothing further.
        gameId_.clear();
        ++preparation_;
        // A video on screen plays on and keeps its state; videoEnded makes the network unavailable
        // afterwards.
        if (state_ != State::Showing) state_ = State::Unavailable;
        post("second ad network error", [](SecondAdNetworkListener& l) {
            l.OnAdsDidError("The game identifier is not valid.");
        });
        return;
    }
    // After a rejected identifier gameId_ is empty, so a valid one always differs from it and
    // starts the network.
    if (state_ != State::Unstarted && gameId == gameId_ && testMode == testMode_) return;
    gameId_ = gameId;
    testMode_ = testMode;
    placement_ = adText(AdSettingKeys::secondPlacement);
    engine::logger().info("the second ad network started{}", testMode ? " in test mode" : "");
    // During a video the new values are only stored; videoEnded prepares with them.
    if (state_ != State::Showing) prepare();
}

bool SecondAdNetwork::isReady(const std::string& placement) const {
    return state_ == State::Ready && placement == placement_;
}

void SecondAdNetwork::show(const std::string& placement) {
    if (!isReady(placement)) {
        post("second ad network finished", [placement](SecondAdNetworkListener& l) {
            l.OnAdsDidFinish(placement, ShowResult::Failed);
        });
        return;
    }
    // Set before the overlay opens, so isReady is false at once and a second show during the video
    // finishes as Failed.
    state_ = State::Showing;
    post("second ad network started",
         [placement](SecondAdNetworkListener& l) { l.OnAdsDidStart(placement); });

    AdOverlayOptions options{.title = testMode_ ? "Test video" : "Sponsored video",
                             .rewardSeconds = kVideoSeconds};
    // CloseEarly stops at 5 / 2 = 2.5 seconds, short of the 5 the reward needs, and is reported as
    // Skipped. FailShow stops after 1 second and is reported as Failed. Otherwise no stop is set.
    switch (adBehaviour(AdSettingKeys::secondVideo)) {
        case AdBehaviour::CloseEarly:
            options.stopAfterSeconds = kVideoSeconds / 2;
            options.stopAs = AdOverlayEnd::ClosedEarly;
            break;
        case AdBehaviour::FailShow:
            options.stopAfterSeconds = kFailAfterSeconds;
            options.stopAs = AdOverlayEnd::Failed;
            break;
        default:
            break;
    }
    AdOverlayCallbacks callbacks;
    // The placement is captured by value, as the caller's string may be gone when the video ends.
    callbacks.ended = [this, placement](AdOverlayEnd end) { videoEnded(placement, end); };
    AdOverlay::open(manager_->scene(), options, std::move(callbacks));
}

bool SecondAdNetwork::isGameId(std::string_view id) {
    return id.size() == 7 &&
           std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The setting is read here, so changing it during the wait does not alter this preparation's
// outcome.
void SecondAdNetwork::prepare() {
    state_ = State::Preparing;
    std::uint64_t preparation = ++preparation_;
    bool noFill = adBehaviour(AdSettingKeys::secondVideo) == AdBehaviour::FailLoad;
    postNoticeAfter(
        *manager_, adLoadSeconds(AdSettingKeys::secondLoadMs), "second ad network preparing",
        [this, preparation, noFill] {
            // If a first start takes number 1 and another start takes 2 before the wait is over,
            // the first notice finds 1 != 2 and stops, leaving the outcome to the second.
            if (preparation != preparation_ || state_ != State::Preparing) return;
            if (noFill) {
                state_ = State::Unavailable;
                tell("second ad network error",
                     [](SecondAdNetworkListener& l) { l.OnAdsDidError("No video is available."); });
            } else {
                state_ = State::Ready;
                // A copy, so each listener hears the same placement even if a handler starts the
                // network again and changes placement_.
                std::string placement = placement_;
                tell("second ad network ready",
                     [placement](SecondAdNetworkListener& l) { l.OnAdsReady(placement); });
            }
        });
}

// An interrupted video sends no finish notice, yet the network still moves on to its next state.
void SecondAdNetwork::videoEnded(const std::string& placement, AdOverlayEnd end) {
    if (end != AdOverlayEnd::Interrupted) {
        ShowResult result = resultOf(end);
        post("second ad network finished", [placement, result](SecondAdNetworkListener& l) {
            l.OnAdsDidFinish(placement, result);
        });
    }
    if (gameId_.empty()) {
        state_ = State::Unavailable;
    } else {
        prepare();
    }
}

void SecondAdNetwork::post(std::string name, std::function<void(SecondAdNetworkListener&)> notice) {
    postNotice(*manager_, name, [this, name, notice = std::move(notice)] { tell(name, notice); });
}

void SecondAdNetwork::tell(const std::string& name,
                           const std::function<void(SecondAdNetworkListener&)>& notice) {
    // Handlers may add or remove listeners, which would upset a loop over listeners_ itself. One
    // added during the loop first hears the next notice.
    const std::vector<SecondAdNetworkListener*> listeners = listeners_;
    for (SecondAdNetworkListener* listener : listeners) {
        // A listener removed by an earlier one's handler hears nothing more.
        if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) continue;
        engine::guardedCall(name, [&] { notice(*listener); });
    }
}
