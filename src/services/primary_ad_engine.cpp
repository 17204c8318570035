/*
 * Keeps one interstitial and one rewarded video requested for the scene, and turns their notices
 * into log lines, calls on the screens and new requests. The start finds the controllers and makes
 * both first requests; each request builds a new advertisement, subscribes the handlers and only
 * then loads it. A closed video leads to the next video request, and an ended interstitial to the
 * next interstitial and then the battle's quit. whereCategory has to be set before a video is
 * shown, because the reward handler reads it when the video is earned.
 */
#include "services/primary_ad_engine.hpp"

#include "engine/core/scene.hpp"
#include "engine/platform/guarded_call.hpp"
#include "engine/platform/log.hpp"
#include "services/ad_settings.hpp"
#include "services/video_screens.hpp"

namespace {

// Subscribes an engine method to a notice; the notice does nothing once the engine is gone.
template <class... Args>
void subscribe(AdNotice<Args...>& notice, engine::Ref<PrimaryAdEngine> engine,
               void (PrimaryAdEngine::*handler)(Args...)) {
    // The engine is held as a Ref and tested on each call, because a notice on its way keeps its
    // video alive and can run after the engine was destroyed.
    notice.subscribe([engine, handler](Args... args) {
        if (engine) (engine.get()->*handler)(args...);
    });
}

}  // namespace

PrimaryAdEngine::PrimaryAdEngine()
    : App_ID(adText(AdSettingKeys::firstAppId)),
      Interstititial_AD_ID(adText(AdSettingKeys::firstInterstitialUnitId)),
      Video_AD_ID(adText(AdSettingKeys::firstVideoUnitId)) {}

// interstitial and rewardedAd are left out, so both are null in the copy: the notices of the
// original's advertisements are subscribed to the original alone. Until the copy has made its own
// requests, both of its Show methods return false.
PrimaryAdEngine::PrimaryAdEngine(const PrimaryAdEngine& other)
    : Cloneable(other),
      touchControllerMenuShop(other.touchControllerMenuShop),
      touchControllerMenuStage(other.touchControllerMenuStage),
      gm(other.gm),
      App_ID(other.App_ID),
      Interstititial_AD_ID(other.Interstititial_AD_ID),
      Video_AD_ID(other.Video_AD_ID),
      whereCategory(other.whereCategory) {}

void PrimaryAdEngine::onStart() {
    VideoScreens screens = VideoScreens::find(scene());
    touchControllerMenuShop = screens.shop;
    touchControllerMenuStage = screens.worldMap;
    gm = screens.battle;
    RequestInterstitial();
    RequestRewardBasedVideo();
}

// False covers a video that is still loading, failed to load or was already shown, so the caller
// can turn to another source. The null test is for a call made before the first request.
bool PrimaryAdEngine::ShowVideoRewardAd() {
    if (!rewardedAd || !rewardedAd->isLoaded()) return false;
    rewardedAd->show();
    return true;
}

// The pointer is null before the first request and again once a failed load has dropped the
// interstitial; both give false, and no end notice follows to finish a quit.
bool PrimaryAdEngine::ShowInterstitialAd() {
    if (!interstitial || !interstitial->isLoaded()) return false;
    interstitial->show();
    return true;
}

// Overwriting the pointer is what retires the previous interstitial: its later notices no longer
// pass isCurrent.
void PrimaryAdEngine::RequestInterstitial() {
    interstitial = std::make_shared<NetworkInterstitial>(manager(), Interstititial_AD_ID);
    auto self = refAs<PrimaryAdEngine>();
    subscribe(interstitial->loaded, self, &PrimaryAdEngine::HandleOnAdLoaded);
    subscribe(interstitial->failedToLoad, self, &PrimaryAdEngine::HandleOnAdFailedToLoad);
    subscribe(interstitial->opening, self, &PrimaryAdEngine::HandleOnAdOpened);
    subscribe(interstitial->closed, self, &PrimaryAdEngine::HandleOnAdClosed);
    subscribe(interstitial->leavingApplication, self,
              &PrimaryAdEngine::HandleOnAdLeavingApplication);
    // Loading comes after the subscriptions, so no outcome can be reported before a handler is
    // there to hear it.
    interstitial->loadAd(AdRequest{});
}

// A video loads only once, so each request needs a new object with its own subscriptions.
void PrimaryAdEngine::RequestRewardBasedVideo() {
    rewardedAd = std::make_shared<NetworkRewardedVideo>(manager(), Video_AD_ID);
    auto self = refAs<PrimaryAdEngine>();
    subscribe(rewardedAd->loaded, self, &PrimaryAdEngine::HandleRewardedAdLoaded);
    subscribe(rewardedAd->failedToLoad, self, &PrimaryAdEngine::HandleRewardedAdFailedToLoad);
    subscribe(rewardedAd->opening, self, &PrimaryAdEngine::HandleRewardedAdOpening);
    subscribe(rewardedAd->failedToShow, self, &PrimaryAdEngine::HandleRewardedAdFailedToShow);
    subscribe(rewardedAd->earnedReward, self, &PrimaryAdEngine::HandleUserEarnedReward);
    subscribe(rewardedAd->closed, self, &PrimaryAdEngine::HandleRewardedAdClosed);
    rewardedAd->loadAd(AdRequest{});
}

void PrimaryAdEngine::HandleRewardedAdLoaded(const NetworkRewardedVideo&) {
    engine::logger().info("HandleRewardedAdLoaded event received");
}

void PrimaryAdEngine::HandleRewardedAdFailedToLoad(const NetworkRewardedVideo&,
                                                   const std::string& message) {
    engine::logger().warn("HandleRewardedAdFailedToLoad event received with message: {}", message);
}

void PrimaryAdEngine::HandleRewardedAdOpening(const NetworkRewardedVideo&) {
    engine::logger().info("HandleRewardedAdOpening event received");
}

void PrimaryAdEngine::HandleRewardedAdFailedToShow(const NetworkRewardedVideo&,
                                                   const std::string& message) {
    engine::logger().warn("HandleRewardedAdFailedToShow event received with message: {}", message);
}

// The network's amount and type only reach the log; what the player gets is decided by
// whereCategory.
void PrimaryAdEngine::HandleUserEarnedReward(const NetworkRewardedVideo&,
                                             const NetworkReward& reward) {
    engine::logger().info("HandleRewardedAdRewarded event received for {} {}", reward.amount,
                          reward.type);
    VideoScreens{touchControllerMenuShop, touchControllerMenuStage, gm}.runAction(whereCategory);
}

// Runs whether or not the reward was earned; an earned one has been handled by now, as
// earnedReward comes before closed.
void PrimaryAdEngine::HandleRewardedAdClosed(const NetworkRewardedVideo&) {
    engine::logger().info("HandleRewardedAdClosed event received");
    RequestRewardBasedVideo();
}

void PrimaryAdEngine::HandleOnAdLoaded(const NetworkInterstitial&) {
    engine::logger().info("HandleAdLoaded event received");
}

void PrimaryAdEngine::HandleOnAdFailedToLoad(const NetworkInterstitial& sender,
                                             const std::string& message) {
    engine::logger().warn("HandleFailedToReceiveAd event received with message: {}", message);
    // Only the log and the drop: the battle's quit never waits on a load, so a failed one has
    // no quit to finish, and it leaves no interstitial to show until the scene starts again.
    if (!isCurrent(sender)) return;
    // Passing isCurrent also shows that the pointer is not null here.
    interstitial->destroy();
    interstitial.reset();
}

void PrimaryAdEngine::HandleOnAdOpened(const NetworkInterstitial&) {
    engine::logger().info("HandleAdOpened event received");
}

void PrimaryAdEngine::HandleOnAdClosed(const NetworkInterstitial& sender) {
    engine::logger().info("HandleAdClosed event received");
    interstitialEnded(sender);
}

void PrimaryAdEngine::HandleOnAdLeavingApplication(const NetworkInterstitial& sender) {
    engine::logger().info("HandleAdLeavingApplication event received");
    interstitialEnded(sender);
}

// Replaces the interstitial before it finishes the quit, so the quit runs once for each
// interstitial. If A reports closed, B takes its place; when A then reports leavingApplication,
// the pointer holds B, the test fails and nothing more happens.
void PrimaryAdEngine::interstitialEnded(const NetworkInterstitial& sender) {
    if (!isCurrent(sender)) return;
    interstitial->destroy();
    RequestInterstitial();
    // gm is empty in a scene without a battle, where there is no quit to finish.
    if (gm) {
        engine::guardedCall("GameManager.QuitBattleAfterInterstitial",
                            [&] { gm->QuitBattleAfterInterstitial(); });
    }
}

// Compares addresses. A null interstitial matches no sender, so a true result also lets the caller
// use the pointer.
bool PrimaryAdEngine::isCurrent(const NetworkInterstitial& sender) const {
    return interstitial.get() == &sender;
}
