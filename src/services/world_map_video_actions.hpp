#pragma once

// What the world map's controller does for the ad engines of its scene: the video-paid dungeon
// entries, the doubled login reward, and its music around the second network's videos. The
// controller implements it; the engines find it by this type.
class WorldMapVideoActions {
  public:
    virtual ~WorldMapVideoActions() = default;

    virtual void battleBlazeFreeAds() = 0;
    virtual void battleBoltFreeAds() = 0;
    virtual void battleGaiaFreeAds() = 0;
    virtual void battleLeviFreeAds() = 0;
    virtual void battleMetalFreeAds() = 0;
    virtual void RewardLoginDoubleReward() = 0;
    virtual void startMusic() = 0;
    virtual void stopMusic() = 0;
};
