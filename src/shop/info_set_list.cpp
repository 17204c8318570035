/*
 * Runs the set carousel by polling: each update compares the animator's position with the panel
 * shown and starts a slide when they differ. Two panels are active during a slide, and settle()
 * ends it by hiding all but the wanted one. A leaving index of -1 means that nothing is moving.
 */
#include "shop/info_set_list.hpp"

#include <algorithm>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/render/animator.hpp"
#include "engine/time/frame_clock.hpp"
#include "engine/ui/rect_transform.hpp"

namespace {

float easeInOut(float t) {
    return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}

}  // namespace

// With 26 panels, position 2 gives index 0 and position 40 is held at 25. With no panels the upper
// bound is raised from -1 to 0, which keeps the clamp's range valid.
int InfoSetList::wantedIndex() const {
    auto* animator = gameObject().getComponent<engine::Animator>();
    const int position = animator ? animator->getInteger("setNumber") : kFirstPosition;
    const int last = static_cast<int>(panels.size()) - 1;
    return std::clamp(position - kFirstPosition, 0, std::max(0, last));
}

void InfoSetList::onEnable() {
    settle();
}

void InfoSetList::settle() {
    shown_ = wantedIndex();
    leaving_ = -1;
    slide_ = 1;
    for (std::size_t i = 0; i < panels.size(); ++i) {
        panels[i]->setActive(static_cast<int>(i) == shown_);
    }
    if (!panels.empty()) place(shown_, 0);
    writePage();
}

void InfoSetList::writePage() {
    if (pageText) {
        pageText->setText(std::to_string(shown_ + 1) + " / " + std::to_string(panels.size()));
    }
}

void InfoSetList::place(int index, float offset) {
    auto* rect = panels[static_cast<std::size_t>(index)]->getComponent<engine::RectTransform>();
    rect->setAnchoredPosition({offset, rect->anchoredPosition().y});
}

void InfoSetList::onUpdate() {
    if (panels.empty()) return;
    const int wanted = wantedIndex();
    if (wanted != shown_) {
        // A step during a slide drops the old leaving panel at once. It may be the very panel now
        // wanted, so it has to be hidden before the activation below.
        if (leaving_ >= 0) panels[static_cast<std::size_t>(leaving_)]->setActive(false);
        direction_ = wanted > shown_ ? 1.0f : -1.0f;
        leaving_ = shown_;
        shown_ = wanted;
        slide_ = 0;
        panels[static_cast<std::size_t>(shown_)]->setActive(true);
        writePage();
    }
    if (leaving_ < 0) return;
    slide_ = std::min(1.0, slide_ + engine::kFrameSeconds / kSlideSeconds);
    if (slide_ >= 1) {
        settle();
        return;
    }
    // Halfway through a forward step e is 0.5: the new panel stands at 360 and the old one at
    // -360.
    const float e = easeInOut(static_cast<float>(slide_));
    place(shown_, direction_ * kSlideDistance * (1 - e));
    place(leaving_, -direction_ * kSlideDistance * e);
}
