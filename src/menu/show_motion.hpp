#pragma once
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

// Shows and hides a menu figure (a dialog speaker, a starter item) by a boolean parameter ("isShow"
// unless set otherwise) of the animator on the same object: shown, it rests where the scene placed
// it at full colour; hidden, it is faded out with everything drawn under it, moved by an offset and
// shrunk. It eases between the two.
class ShowMotion : public engine::Cloneable<ShowMotion, engine::Behaviour> {
  public:
    static constexpr float kMoveSeconds = 0.25f;

    std::string parameter = "isShow";
    engine::Vec2 hiddenOffset{0, 0};
    float hiddenScale = 1;
    // Each time the figure becomes active it starts hidden and eases in if shown: for a popup's
    // figures that must play their entrance every time it opens.
    bool hiddenOnEnable = false;

    // 0 hidden, 1 shown.
    float shown() const { return shown_; }

    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;

  private:
    bool wantsShow() const;
    void place();

    engine::Vec3 restPosition_;
    float shown_ = 0;
};
