#pragma once
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

// The loading curtain of the menu screens: two painted halves that slide together to cover the
// screen and apart to show it, driven by the boolean parameters "isClose" and "isOpen" of the
// animator on the same object. While it covers, or is on its way to covering, its blocker takes
// every touch, so nothing under it can be pressed twice while a scene change is on its way.
class LoadingCurtain : public engine::Cloneable<LoadingCurtain, engine::Behaviour> {
  public:
    // Seconds the halves take to meet or part.
    static constexpr float kMoveSeconds = 0.5f;

    engine::ObjectRef topHalf;
    engine::ObjectRef bottomHalf;
    engine::ObjectRef blocker;
    // True on screens that are entered behind a closed curtain (the world map): there it covers
    // until "isOpen" is set. False where it starts open (the title): there only "isClose"
    // covers.
    bool closedUntilOpened = false;

    // Whether the parameters ask the curtain to cover the screen.
    bool wantsCover() const;
    // 0 fully open, 1 fully closed.
    float cover() const { return cover_; }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

  private:
    void place();

    float cover_ = 0;
    // A window hidden at start and shown later (on the way to a battle) starts open, so its
    // halves are seen to close.
    bool wasHidden_ = false;
};
