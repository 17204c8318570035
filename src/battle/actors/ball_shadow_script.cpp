/*
 * Drives a second ball through rest, launch, flight and fall, with inPlay as the switch. While it
 * is false, onUpdate holds the ball beside the paddle and renews its damage. shadowLauchBall sets
 * it, and from then on onUpdate only regulates speed and spin while physics and the contact
 * handlers steer. The bottom trigger clears it, so the next update brings the ball back to rest.
 * onStart has to run first, since the other methods rely on the rules, events and rb it finds.
 */
#include "battle/actors/ball_shadow_script.hpp"

#include <cmath>
#include <numbers>

#include "battle/actors/ball_contact_target.hpp"
#include "battle/actors/ball_skills.hpp"
#include "battle/actors/ball_vertical_track.hpp"
#include "battle/actors/battle_events.hpp"
#include "battle/actors/battle_rules.hpp"
#include "battle/actors/brick_drops.hpp"
#include "battle/actors/brick_script.hpp"
#include "battle/actors/field_aim.hpp"
#include "battle/actors/monster_script.hpp"
#include "battle/actors/object_tags.hpp"
#include "data/save_system.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace {

constexpr float kSpinPerFrame = 15;
constexpr float kRestOffset = 0.2f;
constexpr double kExplosionSeconds = 1;

void setShown(const engine::ObjectRef& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

void BallShadowScript::onStart() {
    engine::Scene& s = scene();
    rules = s.findObjectOfType<BattleRules>();
    events = s.findObjectOfType<BattleEvents>();
    rb = gameObject().component<engine::Rigidbody2D>();
    if (!paddlescript) paddlescript = s.findObjectOfType<FieldAim>();
    setShown(trail, false);
    ShadowStandby = true;
    const int level = SaveSystem::LoadSkill().skillSPD4;
    // Any other saved level leaves ShadowBallLevel as it was.
    if (level >= 1 && level <= 3) ShadowBallLevel = level;
}

void BallShadowScript::onUpdate() {
    // Runs before the early return so that the ball is also hidden while the skill is inactive.
    takePart(rules->shadowBallActive());
    if (rules->battleOver() || !rules->shadowBallActive()) return;
    if (!inPlay) {
        initiateSetShadowBall();
        // Renewed only at rest, so a ball in flight keeps the damage it left with: level 1 with
        // ball damage 10 gives 7.5, rounded up to 8.
        if (auto value = ball_skills::shadowDamage(ShadowBallLevel, rules->ballDamage())) {
            shadowDamage = *value;
        }
    }
    if (isPause) rb->setVelocity({0, 0});
    if (inPlay && !isPause) {
        rb->setRotation(rb->rotation() - kSpinPerFrame);
        const engine::Vec2 v = rb->velocity();
        const float length = std::sqrt(v.x * v.x + v.y * v.y);
        // Keeps the direction and replaces the length, so launch and push forces matter for the
        // heading: at spd 40 the speed is 8, and (3, 4) becomes (4.8, 6.4). A still ball has no
        // direction, and its length would divide by zero.
        if (length > 0)
            rb->setVelocity(v * (ball_skills::flightSpeed(rules->speedStat()) / length));
    }
}

void BallShadowScript::takePart(bool present) {
    // Without the skill the shadow ball is neither seen nor touched: it would otherwise drift
    // about the field when the paddle nudges it.
    if (auto* sprite = gameObject().getComponent<engine::SpriteRenderer>()) {
        sprite->setEnabled(present);
    }
    if (auto* collider = gameObject().getComponent<engine::Collider2D>()) {
        collider->setEnabled(present);
    }
    if (rb->enabled() != present) rb->setEnabled(present);
}

void BallShadowScript::initiateSetShadowBall() {
    const engine::Vec3 rest = paddle->transform().position();
    transform().setPosition({rest.x + kRestOffset, rest.y, 0});
    ShadowStandby = true;
}

void BallShadowScript::shadowLauchBall() {
    if (inPlay) return;
    inPlay = true;
    speed = rules->launchForce();
    // Clears leftover motion so that the launch force alone sets the course.
    rb->setVelocity({0, 0});
    const float r = paddlescript->curRot * std::numbers::pi_v<float> / 180.0f;
    // Angle 0 points straight up and positive angles lean left: 30 degrees at speed 100 gives
    // about (-50, 86.6).
    rb->addForce({-std::sin(r) * speed, std::cos(r) * speed});
    touchLaunch = false;
}

void BallShadowScript::pushVertical(float force) {
    ::pushVertical(*rb, Ydirection, force);
}

void BallShadowScript::returnFromPause() {
    // The pause zeroed the velocity, so the ball needs a new push along its last vertical way.
    // isPause must be false by the next update, or onUpdate stops the ball again.
    pushVertical(speed);
}

void BallShadowScript::trackVertical() {
    const engine::Vec3 at = transform().position();
    ::trackVertical(at.y, Yprevious, Ygap, Ydirection);
    sideways_.track(at.x);
}

void BallShadowScript::onCollisionEnter(const engine::Collision2D& collision) {
    // Comes before the tag checks so that both gaps are measured from the previous contact of
    // whatever kind.
    trackVertical();
    const std::string& tag = collision.tag;
    if (tag == Tags::brick) {
        if (collision.other) brickHit(*collision.other);
    } else if (tag == Tags::monster || tag == Tags::monsterRare) {
        MonsterScript* monster =
            collision.other ? contactTarget<MonsterScript>(*collision.other) : nullptr;
        if (!monster) return;
        events->playBounceMonster();
        monster->MonsterDamage(shadowDamage, "ball");
    } else if (tag == Tags::wallMainLeft || tag == Tags::wallMainRight) {
        if (!inPlay) return;
        // Keeps a nearly level ball from bouncing between the side walls: contacts at y 1.0 and
        // then 1.2 give a gap of 0.2, within 0.3, and a push up.
        if (Ygap <= minimumGapForce) pushVertical(speed);
        events->playBounceBrick();
    } else if (tag == Tags::wallMainUpper) {
        if (inPlay && sideways_.gap <= minimumGapForce) {
            pushTowardMiddle(*rb, transform().position().x, speed);
        }
        events->playBounceBrick();
    } else if (tag == Tags::paddle) {
        if (inPlay) events->playBounceBrick();
    }
}

void BallShadowScript::brickHit(engine::GameObject& touched) {
    BrickScript* brick = contactTarget<BrickScript>(touched);
    // A brick already destroyed is passed over, so its loot and its count are not given twice.
    if (!brick || brick->gameObject().isDestroyed()) return;
    // Damage equal to the hits left is enough: with 8 left, 8 destroys the brick and 7 goes to
    // BreakBrick.
    if (shadowDamage >= brick->hitsToBreak) {
        const bool chest = isChestBrick(*brick);
        destroyBrick(*brick);
        brick->showDamageBoxBrick(shadowDamage);
        events->playDestroyBrick();
        if (chest) events->playGetItemSoul();
    } else {
        brick->BreakBrick(shadowDamage);
        brick->showDamageBoxBrick(shadowDamage);
        events->playBounceBrick();
    }
}

void BallShadowScript::destroyBrick(BrickScript& brick) {
    dropBrickLoot(*rules, *events, brick, BrickDropTemplates{dropCoin, dropLife, dropItem});
    showBrickExplosion(*rules, brick, explosion, kExplosionSeconds);
    scene().destroy(brick.gameObject());
    events->UpdateNumberOfBricks();
}

void BallShadowScript::onTriggerEnter(const engine::Trigger2D& trigger) {
    if (trigger.tag != Tags::bottom) return;
    rb->setVelocity({0, 0});
    // The next onUpdate sees this and returns the ball to its rest; no HP change is reported.
    inPlay = false;
    setShown(trail, false);
}
