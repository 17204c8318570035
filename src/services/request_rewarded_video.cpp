/*
 * Sets the category on both engines before either shows a video, since the primary engine reads it
 * only later, at the reward.
 */
#include "services/request_rewarded_video.hpp"

#include "services/fallback_ad_engine.hpp"
#include "services/primary_ad_engine.hpp"

bool requestRewardedVideo(PrimaryAdEngine& primaryAdEngine, FallbackAdEngine& fallbackAdEngine,
                          const std::string& category) {
    primaryAdEngine.whereCategory = category;
    fallbackAdEngine.whereCategory = category;
    if (primaryAdEngine.ShowVideoRewardAd()) return true;
    return fallbackAdEngine.ShowVideoRewardAd();
}
