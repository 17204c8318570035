#pragma once
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "services/battle_video_actions.hpp"
#include "services/second_ad_network_listener.hpp"
#include "services/shop_video_actions.hpp"
#include "services/world_map_video_actions.hpp"

// The scene's adapter over the second advertising network, asked when the first has no video
// ready: it shows the network's rewarded placement, stops the asking screen's music while the
// video plays and brings it back after, and runs the screen's method for the category of a
// finished video. One in each scene that offers videos; it finds that scene's controller and
// listens to the network from its start until it goes.
class FallbackAdEngine : public engine::Cloneable<FallbackAdEngine, engine::Behaviour>,
                         public SecondAdNetworkListener {
  public:
    // The identifiers, the placement and the two flags come from the settings; a scene may
    // set the flags before the engine starts.
    FallbackAdEngine();

    std::string playStoreID;
    std::string appStoreID;
    std::string rewardedVideoAd;
    bool isTargetPlayStore = true;
    bool isTestAd = false;
    // The category of the last video asked for; empty until a screen sets it.
    std::string whereCategory;
    engine::Ref<ShopVideoActions> touchControllerMenuShop;
    engine::Ref<WorldMapVideoActions> touchControllerMenuStage;
    engine::Ref<BattleVideoActions> gm;

    void onStart() override;
    void onDestroy() override;

    bool ShowVideoRewardAd();
    void InitializedAdvertisement();

    void OnAdsReady(const std::string& placement) override;
    void OnAdsDidError(const std::string& message) override;
    void OnAdsDidStart(const std::string& placement) override;
    void OnAdsDidFinish(const std::string& placement, ShowResult result) override;
};
