#pragma once
#include <string>

#include "battle/actors/ball_vertical_track.hpp"
#include "battle/actors/field_shadow_ball.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/contact_handler.hpp"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

class BattleEvents;
class BattleRules;
class BrickScript;
class FieldAim;

// The shadow ball of the Shadow Ball skill: rests beside the main ball, leaves with each of its
// launches along the same aim and hits with a share of the hero's attack, without the main
// ball's skills and without costing HP when it falls.
class BallShadowScript : public engine::Cloneable<BallShadowScript, FieldShadowBall>,
                         public engine::ContactHandler {
  public:
    // ---- Fields, in the order the battle knows them ----
    engine::Ref<FieldAim> paddlescript;
    engine::Ref<BattleRules> rules;
    engine::Ref<BattleEvents> events;
    bool ShadowStandby = false;
    float Yprevious = 0;
    float Ygap = 0;
    YDirection Ydirection = YDirection::Up;
    float minimumGapForce = 0.3f;
    engine::Ref<engine::Rigidbody2D> rb;
    // inPlay comes from FieldShadowBall.
    bool isPause = false;
    engine::ObjectRef paddle;
    float speed = 100;
    engine::ObjectRef explosion;
    engine::ObjectRef dropLife;
    engine::ObjectRef dropCoin;
    engine::ObjectRef dropItem;
    engine::ObjectRef trail;
    int shadowDamage = 0;
    int ShadowBallLevel = 1;
    // Set by the main ball's launch request while the shadow ball stands by.
    bool touchLaunch = false;

    // ---- Operations ----
    void shadowLauchBall();
    void returnFromPause();
    void initiateSetShadowBall();

    void onStart() override;
    void onUpdate() override;
    void onCollisionEnter(const engine::Collision2D& collision) override;
    void onTriggerEnter(const engine::Trigger2D& trigger) override;

  private:
    void brickHit(engine::GameObject& brick);
    void destroyBrick(BrickScript& brick);
    void trackVertical();
    void takePart(bool present);
    void pushVertical(float force);

    SidewaysTrack sideways_;
};
