/*
 * Swings an object along a raised cosine measured from the position recorded at creation, so
 * anything that moves the object later is overwritten at the next update.
 */
#include "menu/bobbing.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/time/frame_clock.hpp"

void Bobbing::onCreate() {
    rest_ = transform().localPosition();
}

void Bobbing::onUpdate() {
    seconds_ += engine::kFrameSeconds;
    // Wave runs 0 to 1 and back: with a period of 0.9, at 0.45 s the cosine is -1 and wave is 1,
    // the full distance.
    auto wave = static_cast<float>(0.5 - 0.5 * std::cos(seconds_ * 6.283185307 / periodSeconds));
    transform().setLocalPosition({rest_.x + direction.x * distance * wave,
                                  rest_.y + direction.y * distance * wave, rest_.z});
}
