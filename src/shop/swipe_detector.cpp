/*
 * Follows the first touch: its starting point is kept when it begins, and when it ends the line
 * between the two points is judged. The result lives in the runtime's state, not in the detector,
 * so a reader needs no detector at hand.
 */
#include "shop/swipe_detector.hpp"

#include "engine/input/input.hpp"
#include "engine/platform/runtime.hpp"

namespace {

struct SwipeState {
    Swipe direction = Swipe::None;
};

// Compared with a unit vector, so 0.5 means within 30 degrees of an axis: a stroke of (30, 100)
// becomes about (0.29, 0.96) and counts as Up.
constexpr float kAxisSlack = 0.5f;

bool nearAxis(float v) {
    return -kAxisSlack < v && v < kAxisSlack;
}

}  // namespace

Swipe& TouchSwap::swipeDirection() {
    return engine::Runtime::current().state<SwipeState>().direction;
}

void TouchSwap::DetectSwipe() {
    Swipe& direction = swipeDirection();
    const auto& touches = engine::Input::of(manager()).touches();
    if (touches.empty()) {
        direction = Swipe::None;
        return;
    }
    const engine::Touch& touch = touches.front();
    if (touch.phase == engine::TouchPhase::Began) firstPressPos = touch.position;
    if (touch.phase != engine::TouchPhase::Ended) return;

    secondPressPos = touch.position;
    currentSwipe = secondPressPos - firstPressPos;
    const float length = currentSwipe.length();
    if (length < minSwipeLength) {
        direction = Swipe::None;
        return;
    }
    currentSwipe = currentSwipe * (1.0f / length);
    const float x = currentSwipe.x;
    const float y = currentSwipe.y;
    if (y > 0 && nearAxis(x)) {
        direction = Swipe::Up;
    } else if (y < 0 && nearAxis(x)) {
        direction = Swipe::Down;
    } else if (nearAxis(y) && x < 0) {
        direction = Swipe::Left;
    } else if (nearAxis(y) && x > 0) {
        direction = Swipe::Right;
    }
}
