#pragma once

// What the battle screen's controller does for the ad engines of its scene: the reward of each
// battle video, its music around the second network's videos, and the end of a quit that waited
// for an interstitial. The controller implements it; the engines find it by this type.
class BattleVideoActions {
  public:
    virtual ~BattleVideoActions() = default;

    virtual void ExecuteDoubleReward() = 0;
    virtual void ExecuteRevive() = 0;
    virtual void ExecuteRedrawCard() = 0;
    virtual void ExecuteRerandomItem() = 0;
    virtual void ExecuteFreeNextStage() = 0;
    virtual void ExecuteFreeRetryStage() = 0;
    virtual void QuitBattleAfterInterstitial() = 0;
    virtual void startMusic() = 0;
    virtual void stopMusic() = 0;
};
