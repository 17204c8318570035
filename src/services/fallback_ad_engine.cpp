/*
 * Asks the second network for a rewarded video and turns its start and finish notices into music
 * and reward calls on the scene's controllers. The handlers ignore the placement they are given:
 * whereCategory alone decides which screen is served, so it has to be set before the show and stay
 * unchanged until the video has ended.
 */
#include "services/fallback_ad_engine.hpp"

#include "engine/core/scene.hpp"
#include "engine/platform/log.hpp"
#include "services/ad_category.hpp"
#include "services/ad_settings.hpp"
#include "services/second_ad_network.hpp"
#include "services/video_screens.hpp"

FallbackAdEngine::FallbackAdEngine()
    : playStoreID(adText(AdSettingKeys::secondPlayStoreGameId)),
      appStoreID(adText(AdSettingKeys::secondAppStoreGameId)),
      rewardedVideoAd(adText(AdSettingKeys::secondPlacement)),
      isTargetPlayStore(adFlag(AdSettingKeys::secondTargetPlayStore)),
      isTestAd(adFlag(AdSettingKeys::secondTestMode)) {}

void FallbackAdEngine::onStart() {
    VideoScreens screens = VideoScreens::find(scene());
    touchControllerMenuShop = screens.shop;
    touchControllerMenuStage = screens.worldMap;
    gm = screens.battle;
    SecondAdNetwork::of(manager()).addListener(*this);
    InitializedAdvertisement();
}

void FallbackAdEngine::onDestroy() {
    SecondAdNetwork::of(manager()).removeListener(*this);
}

bool FallbackAdEngine::ShowVideoRewardAd() {
    SecondAdNetwork& network = SecondAdNetwork::of(manager());
    // True says only that the network was asked to show; how the video ended arrives through
    // OnAdsDidFinish.
    if (network.isReady(rewardedVideoAd)) {
        network.show(rewardedVideoAd);
        return true;
    }
    engine::logger().info("Video is not ready");
    return false;
}

void FallbackAdEngine::InitializedAdvertisement() {
    // The flags are read here and not in the constructor, so values a scene sets in between still
    // choose the identifier and the test mode.
    SecondAdNetwork::of(manager()).initialize(isTargetPlayStore ? playStoreID : appStoreID,
                                              isTestAd);
}

void FallbackAdEngine::OnAdsReady(const std::string&) {}

void FallbackAdEngine::OnAdsDidError(const std::string&) {}

void FallbackAdEngine::OnAdsDidStart(const std::string&) {
    VideoScreens{touchControllerMenuShop, touchControllerMenuStage, gm}.stopMusic(whereCategory);
}

void FallbackAdEngine::OnAdsDidFinish(const std::string&, ShowResult result) {
    VideoScreens screens{touchControllerMenuShop, touchControllerMenuStage, gm};
    switch (result) {
        case ShowResult::Finished: {
            // Leaves before the lookup below, whose result is dereferenced without a check of its
            // own.
            if (!screens.hasOwner(whereCategory)) return;
            const AdCategory& category = *findAdCategory(whereCategory);
            // The category fixes the order: either the music returns before the action, or the
            // action runs first and the music follows it. Only the second order logs finishedLog.
            if (category.musicBeforeAction()) {
                screens.startMusic(whereCategory);
                screens.runAction(whereCategory);
            } else {
                engine::logger().info("{}", category.finishedLog);
                screens.runAction(whereCategory);
                screens.startMusic(whereCategory);
            }
            return;
        }
        case ShowResult::Skipped:
            engine::logger().info("Ads Skiped");
            // No action runs for a skipped or failed video, but the music that OnAdsDidStart
            // stopped still has to come back.
            screens.startMusic(whereCategory);
            return;
        case ShowResult::Failed:
            engine::logger().warn("The ad did not finish due to an error.");
            screens.startMusic(whereCategory);
            return;
    }
}
