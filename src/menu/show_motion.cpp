/*
 * Turns an animator's boolean into a fade, slide and scale. Each update moves one progress value,
 * shown_, towards 0 or 1, and place() derives position, scale and alpha from it, so a change of
 * mind halfway turns back from where the figure is.
 */
#include "menu/show_motion.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/core/game_object.hpp"
#include "engine/render/animator.hpp"
#include "engine/time/frame_clock.hpp"
#include "engine/ui/graphic.hpp"

namespace {

// Fast at first and slow at the end: 0.5 gives 0.75, while 0 and 1 stay as they are.
float easeOut(float t) {
    return 1 - (1 - t) * (1 - t);
}

}  // namespace

bool ShowMotion::wantsShow() const {
    auto* animator = gameObject().getComponent<engine::Animator>();
    return animator && animator->getBool(parameter);
}

void ShowMotion::onCreate() {
    // Must be read before place() moves the object. Every later position is computed from this
    // one, so offsets never add up over frames.
    restPosition_ = transform().localPosition();
    shown_ = wantsShow() ? 1.0f : 0.0f;
    place();
}

void ShowMotion::onEnable() {
    if (!hiddenOnEnable) return;
    shown_ = 0;
    place();
}

void ShowMotion::onUpdate() {
    // A full move takes kMoveSeconds, counted in fixed frame steps; the clamps below keep shown_
    // within 0 to 1.
    float step = static_cast<float>(engine::kFrameSeconds) / kMoveSeconds;
    shown_ = wantsShow() ? std::min(1.0f, shown_ + step) : std::max(0.0f, shown_ - step);
    place();
}

void ShowMotion::place() {
    float e = easeOut(shown_);
    float hidden = 1 - e;
    transform().setLocalPosition({restPosition_.x + hiddenOffset.x * hidden,
                                  restPosition_.y + hiddenOffset.y * hidden, restPosition_.z});
    transform().setLocalScale(hiddenScale + (1 - hiddenScale) * e);
    // The added half rounds to the nearest value: 0.5 gives 128, and 1 gives 255.5, which is cut
    // to 255.
    auto alpha = static_cast<std::uint8_t>(255 * e + 0.5f);
    for (engine::Graphic* g : gameObject().getComponentsInChildren<engine::Graphic>(true)) {
        g->setColor(g->color().withAlpha(alpha));
    }
}
