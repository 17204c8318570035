/*
 * Moves one projectile by a fixed step per frame and removes it at the floor or once its level is
 * gone. onStart notes the level and, for a "target" projectile, picks a sideways speed from the
 * paddle's position; onUpdate then applies the sideways step of its type and the fall. Both ways
 * of removal pass through removeWithGroup, which decides between the projectile and its parent.
 */
#include "battle/actors/monster_attack_script.hpp"

#include <stdexcept>

#include "battle/actors/object_tags.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/platform/runtime.hpp"
#include "engine/time/frame_clock.hpp"

namespace {

constexpr float kFrameTime = static_cast<float>(engine::kFrameSeconds);
constexpr float kWaveStep = 0.07f;
constexpr float kSideStep = 0.02f;

bool movesLeft(const std::string& direction) {
    return direction.empty() || direction == "left";
}

}  // namespace

// The sign points back towards the paddle and the size grows with the distance: d = 0.5 gives
// -0.015, d = 2 gives -0.03. The float nearest 0.4 is slightly above the double 0.4, so a d of
// 0.4f already falls in the middle band.
float MonsterAttackScript::targetSpeedFor(float d) {
    // The near band's edge is compared in double precision, the far edge in single.
    const double wide = d;
    if (d > 1.0f) return -0.03f;
    if (d > 0 && wide <= 0.4) return -0.005f;
    if (wide > 0.4 && d <= 1.0f) return -0.015f;
    if (d < -1.0f) return 0.03f;
    if (d < 0 && wide >= -0.4) return 0.005f;
    if (wide < -0.4 && d >= -1.0f) return 0.015f;
    return 0;
}

void MonsterAttackScript::onStart() {
    isFirst = true;
    level_ = scene().findWithTag(Tags::stageLevel);
    // Remembers whether there was a level at all. Without this flag, a projectile made with no
    // level standing would be removed on its first update.
    firedInLevel_ = static_cast<bool>(level_);
    if (type != "target") return;
    const engine::ObjectRef paddle = scene().findWithTag(Tags::paddle);
    if (!paddle) throw std::runtime_error("a target projectile found no object tagged 'paddle'");
    charX = paddle->transform().position().x;
    const float d = transform().position().x - charX;
    // The aim is taken once, so the projectile does not follow a paddle that moves later.
    if (d != 0) targetXSpeed = targetSpeedFor(d);
}

void MonsterAttackScript::onUpdate() {
    if (firedInLevel_ && !level_.alive()) {
        removeWithGroup();
        return;
    }
    engine::Vec3 at = transform().position();
    if (type == "wave") {
        countimer += kFrameTime;
        if (countimer >= waveGap) {
            countimer = 0;
            // An empty direction counts as left, so its first turn goes to the right.
            if (movesLeft(direction)) {
                direction = "right";
            } else if (direction == "right") {
                direction = "left";
            }
        }
        if (movesLeft(direction)) {
            if (isFirst) {
                // The first swing is cut short by a random 0.1 to 0.5 s.
                isFirst = false;
                const int tenths =
                    engine::Runtime::current().logicRandom().range(1, 5, engine::Upper::Included);
                // Replaces the time counted so far: with a waveGap of 1 and a draw of 3, about 0.7
                // s of this swing remain.
                countimer = 0.1f * static_cast<float>(tenths);
            }
            at.x -= kWaveStep;
        } else if (direction == "right") {
            at.x += kWaveStep;
        } else {
            return;
        }
    } else if (type == "target") {
        at.x += targetXSpeed;
    } else if (type == "left") {
        at.x -= kSideStep;
    } else if (type == "right") {
        at.x += kSideStep;
    }
    at.y -= atkSpeed;
    transform().setPosition({at.x, at.y, 0});
}

void MonsterAttackScript::onTriggerEnter(const engine::Trigger2D& other) {
    if (other.tag == Tags::bottom) removeWithGroup();
}

void MonsterAttackScript::removeWithGroup() {
    engine::GameObject* parent = gameObject().parent();
    // The parent goes only when the projectile is marked as part of a group and has one; otherwise
    // just the projectile is removed.
    scene().destroy(isHaveParent && parent != nullptr ? *parent : gameObject());
}
