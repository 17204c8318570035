/*
 * Turns the animator's booleans into a target, open or closed, and moves a cover fraction towards
 * it at a steady rate each frame. The place step eases that fraction and sets the two halves at
 * mirrored heights, so it has to follow each change of the fraction.
 */
#include "menu/loading_curtain.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/render/animator.hpp"
#include "engine/time/frame_clock.hpp"
#include "menu/menu_layout.hpp"

namespace {

// Half a screen plus the overlap where the two halves meet.
constexpr float kClosedY = kCanvasHalfHeight - kCurtainHalfHeight + kCurtainOverlap;
// Far enough out that the emblem below the upper half is out of sight too.
constexpr float kOpenY = kCanvasHalfHeight + kCurtainHalfHeight + 140;

// Slow at both ends: 0.25 gives 0.156, 0.5 gives 0.5, and 0 and 1 stay as they are.
float easeInOut(float t) {
    return t * t * (3 - 2 * t);
}

}  // namespace

// "isClose" wins when both booleans are set; without an animator closedUntilOpened alone decides.
bool LoadingCurtain::wantsCover() const {
    auto* animator = gameObject().getComponent<engine::Animator>();
    if (!animator) return closedUntilOpened;
    if (animator->getBool("isClose")) return true;
    return closedUntilOpened && !animator->getBool("isOpen");
}

void LoadingCurtain::onCreate() {
    cover_ = wantsCover() ? 1.0f : 0.0f;
    place();
}

// Acts only after an onDisable, so a first enable leaves the fraction from onCreate alone.
void LoadingCurtain::onEnable() {
    if (!wasHidden_) return;
    wasHidden_ = false;
    cover_ = 0;
    place();
}

void LoadingCurtain::onDisable() {
    wasHidden_ = true;
}

void LoadingCurtain::onUpdate() {
    bool covering = wantsCover();
    float step = static_cast<float>(engine::kFrameSeconds) / kMoveSeconds;
    // Steps from the current fraction, so a change of target halfway reverses the halves without a
    // jump.
    cover_ = covering ? std::min(1.0f, cover_ + step) : std::max(0.0f, cover_ - step);
    place();
}

void LoadingCurtain::place() {
    // Goes from 1140 when open to 320 when closed, where the upper half, 720 tall, reaches 40
    // below the centre.
    float y = kOpenY + (kClosedY - kOpenY) * easeInOut(cover_);
    if (topHalf) topHalf->transform().setLocalPosition({0, y, 0});
    if (bottomHalf) bottomHalf->transform().setLocalPosition({0, -y, 0});
    // Follows the request and not the position, so touches pass again as soon as opening begins.
    if (blocker) blocker->setActive(wantsCover());
}
