/*
 * Runs the main ball through rest, launch, flight, contacts and loss. onUpdate holds it at the
 * paddle until a launch is requested, then launchStep gives it a push and flightStep corrects its
 * speed every frame. Contacts add up damage from bounceATK, breakATK and the player's ball damage,
 * and destroyBrick handles the drops, healing and removal of a broken brick. inPlay decides which
 * half of this is active, and the track updated at the start of each collision decides whether a
 * wall adds a push.
 */
#include "battle/actors/ball_script.hpp"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "battle/actors/ability_laser.hpp"
#include "battle/actors/ball_contact_target.hpp"
#include "battle/actors/ball_shadow_script.hpp"
#include "battle/actors/ball_skills.hpp"
#include "battle/actors/ball_vertical_track.hpp"
#include "battle/actors/battle_events.hpp"
#include "battle/actors/battle_rules.hpp"
#include "battle/actors/brick_drops.hpp"
#include "battle/actors/brick_script.hpp"
#include "battle/actors/card_slots.hpp"
#include "battle/actors/field_aim.hpp"
#include "battle/actors/monster_script.hpp"
#include "battle/actors/object_tags.hpp"
#include "battle/actors/percent_roll.hpp"
#include "data/save_system.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/random.hpp"
#include "engine/platform/runtime.hpp"

namespace {

constexpr float kSpinPerFrame = 15;
constexpr int kStuckFrames = 150;
constexpr float kShadowOffset = 0.2f;
constexpr float kDashStep = 0.5f;
constexpr double kHouseHitSeconds = 0.5;
constexpr double kExplosionSeconds = 1;

void setShown(const engine::ObjectRef& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

BallScript::BallScript() {
    // The name must match the string playHouseHit passes to invoke, or the house's hit flag would
    // not be cleared.
    registerCall("returnHouseHitAnimation", &BallScript::returnHouseHitAnimation);
}

void BallScript::onStart() {
    engine::Scene& s = scene();
    rules = s.findObjectOfType<BattleRules>();
    events = s.findObjectOfType<BattleEvents>();
    // References set beforehand are kept; the scene is searched only for those still empty.
    if (!laser) laser = s.findObjectOfType<AbilityLaser>();
    if (!ballShadowScript) ballShadowScript = s.findObjectOfType<BallShadowScript>();
    if (!paddlescript) paddlescript = s.findObjectOfType<FieldAim>();
    rb = gameObject().component<engine::Rigidbody2D>();
    setShown(trail, false);
    skillCount1 = 0;
    skillCount2 = 0;
    const SkillData skills = SaveSystem::LoadSkill();
    if (skills.skillSPD3 > 0) setShown(ballBlink, true);
    if (skills.skillSPD4 > 0) rules->activateShadowBall();
}

void BallScript::onUpdate() {
    if (rules->battleOver()) return;
    if (!inPlay) {
        const engine::Vec3 rest = paddle->transform().position();
        if (!rules->shadowBallActive()) {
            // With a shadow ball active but not on standby, neither branch runs and the ball stays
            // where it is. On standby it sits 0.2 to the left of the rest point: a rest x of 1.0
            // gives 0.8.
            transform().setPosition(rest);
        } else if (ballShadowScript && ballShadowScript->ShadowStandby) {
            transform().setPosition({rest.x - kShadowOffset, rest.y, 0});
        }
        if (engine::Input::of(manager()).buttonDown("Jump") || touchLaunch) launchStep();
    }
    if (isPause) {
        rb->setVelocity({0, 0});
        if (ballShadowScript) ballShadowScript->isPause = true;
    }
    // inPlay is read again here, so a ball launched above gets its first flight step in the same
    // frame.
    if (inPlay && !isPause) flightStep();
}

// Only records the request; the next onUpdate that finds the ball at rest carries it out through
// launchStep.
void BallScript::touchLaunchBall() {
    if (inPlay || !rules->playerInControl()) return;
    touchLaunch = true;
    setShown(trail, true);
    if (rules->shadowBallActive() && ballShadowScript && ballShadowScript->ShadowStandby) {
        ballShadowScript->touchLaunch = true;
        setShown(ballShadowScript->trail, true);
    }
}

void BallScript::launchStep() {
    // The launch is counted before the laser test below, which compares the count with 1 to
    // recognise the level's first launch.
    rules->countLaunch();
    const SkillData skills = SaveSystem::LoadSkill();
    if (skills.skillSPD3 >= 1) rechargeBreakBall(true);
    if (skills.skillSPD4 >= 1 && ballShadowScript) ballShadowScript->shadowLauchBall();
    // The laser launch leaves inPlay false and locks the paddle; paddleMovementWithDelay puts the
    // ball in play and unlocks it.
    if (holdsCard(*rules, "laser") && rules->launchesThisLevel() == 1) {
        laser->fireLaser();
        paddlescript->isControlable = false;
        // The lift that asked for this launch is spent here, so it launches once.
        touchLaunch = false;
        startRoutine("paddleMovementWithDelay", paddleMovementWithDelay());
    } else {
        inPlay = true;
        speed = rules->launchForce();
        rb->setVelocity({0, 0});
        // curRot is in degrees, and a positive angle leans left. With a force of 100, an angle of
        // 0 gives (0, 100) and 30 gives about (-50, 86.6).
        const float r = paddlescript->curRot * std::numbers::pi_v<float> / 180.0f;
        rb->addForce({-std::sin(r) * speed, std::cos(r) * speed});
        events->hideTutorialThrowBall();
        touchLaunch = false;
    }
    bounceATK = 0;
}

// Finishes a laser launch after the wait. The ball goes straight up, whatever the aim was.
engine::Routine BallScript::paddleMovementWithDelay() {
    co_await engine::seconds(0);
    inPlay = true;
    speed = rules->launchForce();
    rb->setVelocity({0, 0});
    rb->addForce({0, speed});
    touchLaunch = false;
    paddlescript->isControlable = true;
}

void BallScript::flightStep() {
    rb->setRotation(rb->rotation() - kSpinPerFrame);
    const engine::Vec2 v = rb->velocity();
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    // Keeps the direction and replaces the length: (3, 4) with a wanted speed of 10 becomes (6,
    // 8). A ball at a standstill has no direction, and dividing by its length would divide by
    // zero.
    if (length > 0) {
        const float wanted = breakATK != 0 ? ball_skills::kChargedFlightSpeed
                                           : ball_skills::flightSpeed(rules->speedStat());
        rb->setVelocity(v * (wanted / length));
    }
    const engine::Vec3 at = transform().position();
    if (at.x == posBallX && at.y == posBallY) {
        ++countSamePos;
    } else {
        countSamePos = 0;
    }
    // The test is for equality, so a ball that stays put is pushed once, at the 150th unchanged
    // frame in a row. It must move, which resets the count, before it can be pushed again.
    if (countSamePos == kStuckFrames) pushVertical(speed);
    posBallX = at.x;
    posBallY = at.y;
}

// The member hides the free function of the same name, so the leading :: is needed to avoid
// calling itself.
void BallScript::pushVertical(float force) {
    ::pushVertical(*rb, Ydirection, force);
}

void BallScript::returnFromPause() {
    // The pause set the velocity to zero, which flightStep cannot scale up again, so a fresh push
    // is needed.
    pushVertical(speed);
    if (rules->shadowBallActive() && ballShadowScript) {
        ballShadowScript->returnFromPause();
        ballShadowScript->isPause = false;
    }
}

void BallScript::checkBreakBallActive() {
    if (SaveSystem::LoadSkill().skillSPD3 > 0) setShown(ballBlink, true);
}

void BallScript::trackVertical() {
    const engine::Vec3 at = transform().position();
    ::trackVertical(at.y, Yprevious, Ygap, Ydirection);
    sideways_.track(at.x);
}

void BallScript::onCollisionEnter(const engine::Collision2D& collision) {
    // Must come before the tag cases: the wall pushes read the gaps this call has just updated.
    trackVertical();
    const std::string& tag = collision.tag;
    if (tag == Tags::brick) {
        if (collision.other) brickHit(*collision.other, SaveSystem::LoadSkill());
    } else if (tag == Tags::monster || tag == Tags::monsterRare) {
        if (collision.other) monsterHit(*collision.other, SaveSystem::LoadSkill());
    } else if (tag == Tags::wallMainLeft || tag == Tags::wallMainRight) {
        if (!inPlay) return;
        sideWallPush();
        events->playBounceBrick();
    } else if (tag == Tags::wallMainUpper) {
        if (inPlay) upperWallPush();
        events->playBounceBrick();
    } else if (tag == Tags::paddle) {
        if (!inPlay) return;
        events->playBounceBrick();
        // The bonus grows with each paddle bounce that yields a step, and falls back to 0 at a
        // launch or when the ball falls.
        if (auto step = ball_skills::bounceChainStep(SaveSystem::LoadSkill().skillATK3)) {
            bounceATK += *step;
        }
    }
}

void BallScript::sideWallPush() {
    // A small vertical gap means the ball is flying almost level and could bounce between the side
    // walls for long. At a speed of 100 the push is 50.
    if (Ygap <= minimumGapForce) pushVertical(speed / 2);
}

// The side-wall push turned sideways, as hard.
void BallScript::upperWallPush() {
    if (sideways_.gap <= minimumGapForce) {
        pushTowardMiddle(*rb, transform().position().x, speed / 2);
    }
}

// Call once per hit, since it advances or resets skillCount1. Only the ball damage doubles: with
// damage 10, bounceATK 3 and breakATK 5, a normal hit deals 18 and a critical one 28. The count of
// hits since the last critical forces the next one once it reaches afterHits, however the roll
// falls.
int BallScript::criticalDamage(const SkillData& skills) {
    const int damage = rules->ballDamage();
    if (auto rule = ball_skills::critical(skills.skillSPD2)) {
        if (percentRoll() < rule->below || skillCount1 >= rule->afterHits) {
            events->respawnSkillIcon("spd2");
            skillCount1 = 0;
            return bounceATK + 2 * damage + breakATK;
        }
    }
    ++skillCount1;
    return bounceATK + damage + breakATK;
}

void BallScript::brickHit(engine::GameObject& touched, const SkillData& skills) {
    BrickScript* brick = contactTarget<BrickScript>(touched);
    // A brick another hit destroyed in this frame is already spent.
    if (!brick || brick->gameObject().isDestroyed()) return;
    const int dealt = criticalDamage(skills);
    // Damage equal to the hits left destroys the brick: 3 dealt against 3 left takes the second
    // branch.
    if (dealt < brick->hitsToBreak) {
        brick->BreakBrick(dealt);
        brick->showDamageBoxBrick(dealt);
        events->playBounceBrick();
        brick->setCondition();
    } else {
        const bool chest = isChestBrick(*brick);
        destroyBrick(brick->gameObject());
        // The brick is still used after destroyBrick, so this relies on scene().destroy not
        // freeing the object at once.
        brick->showDamageBoxBrick(dealt);
        if (holdsCard(*rules, "fire")) events->playBurn();
        events->playDestroyBrick();
        if (chest) events->playGetItemSoul();
    }
    spendBreakBall(skills);
}

void BallScript::monsterHit(engine::GameObject& touched, const SkillData& skills) {
    MonsterScript* monster = contactTarget<MonsterScript>(touched);
    if (!monster) return;
    events->playBounceMonster();
    // The heal is decided before the damage is dealt, so a killing blow can still heal, while a
    // hit on a monster already at 0 cannot.
    if (monster->hp > 0) {
        if (auto heal = ball_skills::vampireHeal(skills.skillHP2, rules->ballDamage())) {
            events->UpdateLives(*heal);
            events->respawnSkillIcon("hp2");
        }
    }
    monster->MonsterDamage(criticalDamage(skills), "ball");
    spendBreakBall(skills);
}

// Runs after the damage is worked out, so the hit that spends the charge still benefits from it.
// Clearing breakATK also returns flightStep to the normal speed.
void BallScript::spendBreakBall(const SkillData& skills) {
    if (skills.skillSPD3 <= 0) return;
    breakATK = 0;
    setShown(ballBlink, false);
}

void BallScript::rechargeBreakBall(bool withIcon) {
    const int level = SaveSystem::LoadSkill().skillSPD3;
    if (level < 1) return;
    // When no charge is returned, breakATK keeps its old value, though the blink is still shown.
    if (auto charge = ball_skills::breakBallCharge(level, rules->ballDamage())) breakATK = *charge;
    if (withIcon) events->respawnSkillIcon("spd3");
    setShown(ballBlink, true);
}

void BallScript::onTriggerEnter(const engine::Trigger2D& trigger) {
    const std::string& tag = trigger.tag;
    if (tag == Tags::bottom) {
        if (holdsCard(*rules, "multi")) {
            multiBallFall();
        } else {
            ballLost();
        }
    } else if ((tag == Tags::dashUp || tag == Tags::dashDown) && trigger.other) {
        dash(*trigger.other, tag == Tags::dashUp ? 1.0f : -1.0f);
    }
}

void BallScript::ballLost() {
    rb->setVelocity({0, 0});
    inPlay = false;
    events->UpdateLives(-rules->stageDamagePoints());
    paddlescript->setActiveIndicator();
    setShown(trail, false);
    bounceATK = 0;
    // Asked after the HP is taken, so the answer reflects the state the loss left behind.
    if (rules->playerInControl()) playHouseHit();
    rechargeBreakBall(false);
}

void BallScript::multiBallFall() {
    engine::logger().debug("Ball hit the bottom screen multi");
    const int ballsLeft = events->ballLeftPlay();
    rb->setVelocity({0, 0});
    // HP is lost only when no ball is left, not for each one that falls. The balls then return
    // together: totalMulti extra ones plus this one, so 2 gives 3.
    if (ballsLeft <= 0) {
        inPlay = false;
        events->UpdateLives(-rules->stageDamagePoints());
        events->allBallsBackInPlay(totalMulti + 1);
        if (rules->playerInControl()) playHouseHit();
    }
    bounceATK = 0;
    rechargeBreakBall(false);
}

void BallScript::playHouseHit() {
    if (houseAnimator) houseAnimator->setBool("isHit", true);
    invoke("returnHouseHitAnimation", kHouseHitSeconds);
}

void BallScript::returnHouseHitAnimation() {
    if (houseAnimator) houseAnimator->setBool("isHit", false);
}

// The old velocity is cleared so that only the pad's push remains. The ball is centred on the pad
// and moved half a unit along the push: from y 2 to 2.5 going up, or 1.5 going down.
void BallScript::dash(const engine::GameObject& pad, float direction) {
    events->playGetItemSoul();
    rb->setVelocity({0, 0});
    rb->addForce({0, direction * speed});
    const engine::Vec3 at = transform().position();
    transform().setPosition({pad.transform().position().x, at.y + direction * kDashStep, 0});
}

void BallScript::destroyAndDropBrick(const engine::Collision2D& collision) {
    if (collision.other) destroyBrick(*collision.other);
}

void BallScript::destroyAndDropBrickFromAttackPet(const engine::Collider2D& brickCollider) {
    destroyBrick(brickCollider.gameObject());
}

// Shared by the ball's own hits and the pet's projectile. An object with no brick on it or its
// parents is an error here, whereas brickHit ignores one.
void BallScript::destroyBrick(engine::GameObject& touched) {
    BrickScript* brick = contactTarget<BrickScript>(touched);
    if (!brick) {
        throw std::runtime_error("no brick to destroy on \"" + touched.path() + "\"");
    }
    dropBrickLoot(*rules, *events, *brick, BrickDropTemplates{dropCoin, dropLife, dropItem});
    if (auto heal = ball_skills::regenerationHeal(SaveSystem::LoadSkill().skillHP3)) {
        // A roll equal to the limit succeeds, unlike the strict test for criticals. skillCount2
        // counts bricks destroyed without a heal while the skill is held, and forces a heal once
        // it reaches kRegenerationAfter.
        if (percentRoll() <= ball_skills::kRegenerationRoll ||
            skillCount2 >= ball_skills::kRegenerationAfter) {
            events->UpdateLives(*heal);
            skillCount2 = 0;
            events->respawnSkillIcon("hp3");
        } else {
            ++skillCount2;
        }
    }
    showBrickExplosion(*rules, *brick, explosion, kExplosionSeconds);
    scene().destroy(brick->gameObject());
    events->UpdateNumberOfBricks();
}
