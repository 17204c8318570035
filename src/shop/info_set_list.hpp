#pragma once
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"

// The set carousel's list: shows the one panel that the integer "setNumber" of the animator on
// the same object asks for (panels[0] at the first position), sliding it in from the side of
// the step while the previous one slides out, and writes the page line under it. A value
// outside the positions shows the nearest end.
class InfoSetList : public engine::Cloneable<InfoSetList, engine::Behaviour> {
  public:
    static constexpr int kFirstPosition = 2;
    static constexpr double kSlideSeconds = 0.25;
    static constexpr float kSlideDistance = 720;

    std::vector<engine::ObjectRef> panels;
    engine::Ref<engine::Text> pageText;

    // The index in `panels` of the panel shown (or sliding in).
    int shownIndex() const { return shown_; }

    void onEnable() override;
    void onUpdate() override;

  private:
    int wantedIndex() const;
    // Shows the wanted panel at rest and hides every other.
    void settle();
    void place(int index, float offset);
    void writePage();

    int shown_ = 0;
    int leaving_ = -1;
    float direction_ = 1;
    double slide_ = 1;
};
