#pragma once
#include <string>

#include "battle/actors/ball_vertical_track.hpp"
#include "battle/actors/field_ball.hpp"
#include "data/save_records.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/contact_handler.hpp"
#include "engine/render/animator.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
}  // namespace engine

class BattleEvents;
class BattleRules;
class AbilityLaser;
class BallShadowScript;
class FieldAim;

// The main ball: rests on the paddle until launched along the aim, then flies at a constant
// speed, spinning, damages bricks and monsters with the player's ball skills, rolls the drops of
// the bricks it destroys and costs HP when it falls past the paddle.
class BallScript : public engine::Cloneable<BallScript, FieldBall>, public engine::ContactHandler {
  public:
    BallScript();

    // ---- Fields, in the order the battle knows them ----
    float Yprevious = 0;
    float Ygap = 0;
    // Starts as "up" so that a ball paused before its first contact still resumes its flight.
    YDirection Ydirection = YDirection::Up;
    float minimumGapForce = 0.3f;
    engine::Ref<engine::Rigidbody2D> rb;
    // inPlay and isPause come from FieldBall.
    engine::ObjectRef paddle;  // the rest point on the paddle
    float speed = 100;
    engine::ObjectRef explosion;
    engine::ObjectRef dropLife;
    engine::ObjectRef dropCoin;
    engine::ObjectRef dropItem;
    int totalMulti = 0;
    engine::ObjectRef trail;
    int bounceATK = 0;
    int breakATK = 0;
    engine::ObjectRef ballBlink;
    float posBallX = 0;
    float posBallY = 0;
    int countSamePos = 0;
    engine::Ref<engine::Animator> houseAnimator;
    engine::Ref<AbilityLaser> laser;
    engine::Ref<FieldAim> paddlescript;
    engine::Ref<BattleRules> rules;
    engine::Ref<BattleEvents> events;
    bool touchLaunch = false;
    engine::Ref<BallShadowScript> ballShadowScript;
    int skillCount1 = 0;
    int skillCount2 = 0;

    // ---- Operations ----
    // A launch request from a finger lift or the on-screen control.
    void touchLaunchBall();
    void returnFromPause() override;
    void checkBreakBallActive() override;
    // The brick-destruction step for the brick the ball touched.
    void destroyAndDropBrick(const engine::Collision2D& collision);
    // The same step for a brick whose collider the pet's projectile touched.
    void destroyAndDropBrickFromAttackPet(const engine::Collider2D& brickCollider);
    // Clears the house's "isHit"; called by name half a second after a lost ball.
    void returnHouseHitAnimation();

    void onStart() override;
    void onUpdate() override;
    void onCollisionEnter(const engine::Collision2D& collision) override;
    void onTriggerEnter(const engine::Trigger2D& trigger) override;

  private:
    void launchStep();
    void flightStep();
    engine::Routine paddleMovementWithDelay();
    // A contact reads the skill record once and hands it to the steps of the hit.
    void brickHit(engine::GameObject& brick, const SkillData& skills);
    void monsterHit(engine::GameObject& monster, const SkillData& skills);
    int criticalDamage(const SkillData& skills);
    void spendBreakBall(const SkillData& skills);
    void rechargeBreakBall(bool withIcon);
    void ballLost();
    void multiBallFall();
    void dash(const engine::GameObject& pad, float direction);
    void sideWallPush();
    void upperWallPush();
    void destroyBrick(engine::GameObject& brick);
    void trackVertical();
    void pushVertical(float force);
    void playHouseHit();

    SidewaysTrack sideways_;
};
