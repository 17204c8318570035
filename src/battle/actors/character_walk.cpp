/*
 * Walks the character between centre and offstage. A boolean that has just turned true sets the
 * target, and each update then takes one step towards it. The figure sways while walking and bobs
 * while standing.
 */
#include "battle/actors/character_walk.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/time/frame_clock.hpp"

namespace {
constexpr float kBobHeight = 0.03f;
constexpr float kBobPerSecond = 1.2f;
constexpr float kSwayDegrees = 6;
constexpr float kStepsPerSecond = 4;
constexpr float kTwoPi = 6.2831853f;
}  // namespace

void CharacterWalk::onUpdate() {
    time_ += engine::kFrameSeconds;
    const bool entering = animator->getBool("isEnter");
    const bool exiting = animator->getBool("isExit");
    engine::Transform& t = transform();
    engine::Vec3 at = t.localPosition();
    // Only the change to true counts, so a boolean that stays set does not choose the target
    // again. If both are set, the exit wins.
    if (exiting && !wasExiting_) target_ = kOffstageX;
    if (entering && !wasEntering_ && !exiting) {
        // A character that left comes back from the other side.
        if (at.x >= kOffstageX) at.x = -kOffstageX;
        target_ = 0;
    }
    wasEntering_ = entering;
    wasExiting_ = exiting;

    const auto step = static_cast<float>(kWalkSpeed * engine::kFrameSeconds);
    const float gap = target_ - at.x;
    const bool walking = std::abs(gap) > 0;
    // The clamp shortens the last step to the remaining gap, so the character does not overshoot
    // and jitter around its target.
    at.x += std::clamp(gap, -step, step);
    t.setLocalPosition(at);

    if (!body) return;
    const auto phase = static_cast<float>(time_);
    engine::Transform& figure = body->transform();
    if (walking) {
        figure.setLocalRotation(kSwayDegrees * std::sin(phase * kStepsPerSecond * kTwoPi));
        figure.setLocalPosition({0, 0, 0});
    } else {
        figure.setLocalRotation(0);
        figure.setLocalPosition({0, kBobHeight * std::sin(phase * kBobPerSecond * kTwoPi), 0});
    }
}
