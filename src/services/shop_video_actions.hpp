#pragma once

// What the shop's controller does for the ad engines of its scene: the free chest draws paid by
// a video, and its music around the second network's videos. The controller implements it; the
// engines find it by this type.
class ShopVideoActions {
  public:
    virtual ~ShopVideoActions() = default;

    virtual void executeOpenGoldenChest() = 0;
    virtual void executeOpenGemChest() = 0;
    virtual void startMusic() = 0;
    virtual void stopMusic() = 0;
};
