/*
 * Computes the arrow's place and size anew each frame from two timers and the resting position, so
 * no error builds up. Without an animator it stays at rest.
 */
#include "shop/info_arrow_motion.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/render/animator.hpp"
#include "engine/time/frame_clock.hpp"

void InfoArrowMotion::onCreate() {
    rest_ = transform().localPosition();
}

void InfoArrowMotion::onUpdate() {
    auto* animator = gameObject().getComponent<engine::Animator>();
    const bool idle = animator && animator->getBool("isIddle");
    const bool clicked = animator && animator->getBool("isClicked");

    // Restarting from 0 makes the next nudge begin at rest; the wave peaks at 0.55 seconds, 10
    // units outward.
    idleSeconds_ = idle ? idleSeconds_ + engine::kFrameSeconds : 0;
    const auto wave =
        static_cast<float>(0.5 - 0.5 * std::cos(idleSeconds_ * 6.283185307 / kNudgeSeconds));
    transform().setLocalPosition({rest_.x + outward * kNudgeDistance * wave, rest_.y, rest_.z});

    // The timer stops at its limit, so a longer hold does not repeat the press.
    pressSeconds_ = clicked ? std::min(kPressSeconds, pressSeconds_ + engine::kFrameSeconds) : 0;
    // Down in the first half of the press, back up in the second.
    const auto phase = static_cast<float>(pressSeconds_ / kPressSeconds);
    // At 0.15 seconds phase is 0.5 and depth 1, giving scale 0.8; at 0.3 it is back to 1.
    const float depth = clicked ? 1 - std::fabs(2 * phase - 1) : 0;
    transform().setLocalScale(1 - (1 - kPressedScale) * depth);
}
