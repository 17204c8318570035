#pragma once
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/contact_handler.hpp"
#include "engine/render/animator.hpp"
#include "engine/time/routine.hpp"

class BattleEvents;
class BattleRules;

// The "laser" card's effect: at a level's first launch a beam rises from the paddle for a
// second and destroys every brick it touches, with a broken brick's drops. The strength (which
// of three beams shows) is the number of card slots holding "laser". Monsters are untouched.
// It sits on the beam's body, whose trigger collider meets the bricks while a beam shows.
class AbilityLaser : public engine::Cloneable<AbilityLaser, engine::Behaviour>,
                     public engine::ContactHandler {
  public:
    static constexpr float kBeamSeconds = 1.0f;

    engine::Ref<BattleRules> rules;
    engine::Ref<BattleEvents> events;
    int laserLevel = 0;  // slots holding "laser" when the laser last fired
    engine::ObjectRef paddle;
    engine::ObjectRef laserPos;
    engine::Ref<engine::Animator> animatorLaser;  // "FireLaser", "FireLaser2", "FireLaser3"
    engine::Ref<engine::AudioSource> audioLaser;
    engine::ObjectRef explosion;
    engine::ObjectRef dropCoin;
    engine::ObjectRef dropLife;
    engine::ObjectRef dropItem;

    // Fires the beam from the paddle; called by the ball at a level's first launch.
    void fireLaser();

    void onStart() override;
    void onTriggerEnter(const engine::Trigger2D& trigger) override;

  private:
    engine::Routine endBeam();
    static std::string beamParameter(int level);

    // Beams still showing: the collider meets bricks only while one shows.
    int beamsShowing_ = 0;
};
