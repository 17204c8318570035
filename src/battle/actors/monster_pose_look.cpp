/*
 * Turns animator flags into visible changes, once per frame. MonsterScript::setHitPose switches
 * "isHit" and "isBalance"; the classes here just read the flags, so they can be set at any time
 * and show at the next update.
 */
#include "battle/actors/monster_pose_look.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/frame_clock.hpp"

namespace {

constexpr engine::Color kHitTint{255, 140, 140};
constexpr engine::Color kDisabledTint{120, 120, 132};
constexpr float kSwayDegrees = 3;
constexpr float kSwayPerSecond = 9;
constexpr float kFleeRisePerFrame = 0.03f;
constexpr float kFleeFadeSeconds = 0.8f;

}  // namespace

void MonsterPoseLook::onUpdate() {
    auto* animator = gameObject().getComponent<engine::Animator>();
    auto* sprite = gameObject().getComponent<engine::SpriteRenderer>();
    if (!animator || !sprite) return;
    // Tested first so that a disabled limb stays grey even if "isHit" is still set.
    if (animator->getBool("isDisabled")) {
        sprite->setColor(kDisabledTint);
    } else if (animator->getBool("isHit")) {
        sprite->setColor(kHitTint);
    } else {
        sprite->setColor(engine::kWhite);
    }
}

void BossCoreLook::onUpdate() {
    auto* animator = gameObject().getComponent<engine::Animator>();
    if (!animator) return;
    const auto frame = static_cast<float>(engine::kFrameSeconds);
    if (animator->getBool("isBalance")) {
        swayTime_ += frame;
        // A full swing takes 2 * pi / 9, about 0.7 s, which is as long as the hit pose lasts.
        transform().setLocalRotation(kSwayDegrees * std::sin(swayTime_ * kSwayPerSecond));
    } else {
        // Starting again from zero lets the next sway begin upright instead of with a jump.
        swayTime_ = 0;
        transform().setLocalRotation(0);
    }
    if (!animator->getBool("isFlee")) return;
    fled_ += frame;
    transform().translate({0, kFleeRisePerFrame, 0});
    // Held at 0 because converting a negative float to an unsigned byte is undefined. After 0.4 s
    // left is 0.5 and alpha 127.
    const float left = std::max(0.0f, 1 - fled_ / kFleeFadeSeconds);
    const auto alpha = static_cast<std::uint8_t>(left * 255);
    for (auto* sprite : gameObject().getComponentsInChildren<engine::SpriteRenderer>()) {
        sprite->setColor(sprite->color().withAlpha(alpha));
    }
}
