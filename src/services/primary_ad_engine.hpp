#pragma once
#include <memory>
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "services/battle_video_actions.hpp"
#include "services/network_interstitial.hpp"
#include "services/network_rewarded_video.hpp"
#include "services/shop_video_actions.hpp"
#include "services/world_map_video_actions.hpp"

// The scene's adapter over the first advertising network: it keeps a rewarded video and an
// interstitial loaded, shows them when a screen asks, and runs the screen's method for the
// category of an earned video. One in each scene that offers videos; it finds that scene's
// controller when it starts.
class PrimaryAdEngine : public engine::Cloneable<PrimaryAdEngine, engine::Behaviour> {
  public:
    // The identifiers come from the settings.
    PrimaryAdEngine();
    // A copy takes the settings and the category; it loads advertisements of its own.
    PrimaryAdEngine(const PrimaryAdEngine& other);

    engine::Ref<ShopVideoActions> touchControllerMenuShop;
    engine::Ref<WorldMapVideoActions> touchControllerMenuStage;
    engine::Ref<BattleVideoActions> gm;
    // The application identifier, read by the title screen rather than by this engine.
    std::string App_ID;
    std::string Interstititial_AD_ID;
    std::string Video_AD_ID;
    std::shared_ptr<NetworkInterstitial> interstitial;
    std::shared_ptr<NetworkRewardedVideo> rewardedAd;
    // The category of the last video asked for; empty until a screen sets it.
    std::string whereCategory;

    void onStart() override;

    bool ShowVideoRewardAd();
    // Only the battle's quit calls it; on true the quit is finished by the interstitial's end.
    bool ShowInterstitialAd();
    void RequestInterstitial();
    void RequestRewardBasedVideo();

    void HandleRewardedAdLoaded(const NetworkRewardedVideo& sender);
    void HandleRewardedAdFailedToLoad(const NetworkRewardedVideo& sender,
                                      const std::string& message);
    void HandleRewardedAdOpening(const NetworkRewardedVideo& sender);
    void HandleRewardedAdFailedToShow(const NetworkRewardedVideo& sender,
                                      const std::string& message);
    void HandleUserEarnedReward(const NetworkRewardedVideo& sender, const NetworkReward& reward);
    void HandleRewardedAdClosed(const NetworkRewardedVideo& sender);

    void HandleOnAdLoaded(const NetworkInterstitial& sender);
    void HandleOnAdFailedToLoad(const NetworkInterstitial& sender, const std::string& message);
    void HandleOnAdOpened(const NetworkInterstitial& sender);
    void HandleOnAdClosed(const NetworkInterstitial& sender);
    void HandleOnAdLeavingApplication(const NetworkInterstitial& sender);

  private:
    // The end of a shown interstitial, whichever of its two notices comes first; the other,
    // and any notice of an interstitial already replaced, changes nothing.
    void interstitialEnded(const NetworkInterstitial& sender);
    bool isCurrent(const NetworkInterstitial& sender) const;
};
