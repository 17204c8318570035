/*
 * Assembles the laser ability: an object at the paddle's position with a trigger box and a sound,
 * and a child that draws the beam. The finished AbilityLaser is given the paddle, the animator,
 * the sound and the templates held by BrickEffects. The paddle must already be in the scene. The
 * beam is built at rest, with its collider disabled and a transparent picture.
 */
#include "battle/actors/laser_beam.hpp"

#include <stdexcept>

#include "battle/actors/ability_laser.hpp"
#include "battle/actors/brick_effects.hpp"
#include "battle/actors/brick_side_pictures.hpp"
#include "battle/battle_pictures.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/stock_sounds.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace {

namespace pic = brick_pictures;

// The beam rises from the paddle to the top of the field.
constexpr engine::Vec2 kBeamSize{0.7f, 11.0f};
constexpr int kBeamOrder = 13;
constexpr float kFlickerRate = 16;  // frames a second

}  // namespace

AbilityLaser& buildAbilityLaser(engine::Scene& scene) {
    engine::GameObject* paddle = scene.findByPath("Paddle");
    if (!paddle) throw std::runtime_error("the laser needs the scene's Paddle");
    engine::AudioClipLibrary& clips = engine::Audio::current().clips();
    // Adds the clip just once; a library that already holds kLaserSound keeps the clip it has.
    if (!clips.contains(kLaserSound)) clips.add(kLaserSound, engine::sounds::powerUp());

    engine::GameObject& laser = scene.createObject("AbilityLaser");
    laser.transform().setPosition(paddle->transform().position());
    laser.addComponent<engine::Rigidbody2D>().makeSensorMover();
    auto& collider = laser.addComponent<engine::BoxCollider2D>();
    collider.setSize(kBeamSize);
    // Shifting the box by half its height, 5.5, makes it reach from the paddle's position to 11
    // above it. The beam's picture is raised by the same amount, so both cover the same area.
    collider.setOffset({0, kBeamSize.y / 2});
    collider.setTrigger(true);
    collider.setLayer("laser");
    collider.setEnabled(false);

    engine::GameObject& beam = scene.createObject("Beam", &laser);
    beam.transform().setLocalPosition({0, kBeamSize.y / 2});
    auto& sprite = beam.addComponent<engine::SpriteRenderer>(battle_pictures::kTransparent);
    sprite.setSize(kBeamSize);
    sprite.setSortingOrder(kBeamOrder);
    auto& animator = beam.addComponent<engine::Animator>();
    // Each beam state alternates two pictures, which at 16 frames a second gives eight full
    // flickers. The states with a condition run from FireLaser3 down to FireLaser, and idle, added
    // last, has none.
    animator.addState("beam3", {pic::beam(3, 0), pic::beam(3, 1)}, kFlickerRate)
        .whenTrue("FireLaser3");
    animator.addState("beam2", {pic::beam(2, 0), pic::beam(2, 1)}, kFlickerRate)
        .whenTrue("FireLaser2");
    animator.addState("beam1", {pic::beam(1, 0), pic::beam(1, 1)}, kFlickerRate)
        .whenTrue("FireLaser");
    animator.addState("idle", {battle_pictures::kTransparent});

    auto& source = laser.addComponent<engine::AudioSource>(kLaserSound);
    const BrickEffects& effects = scene.system<BrickEffects>();
    auto& ability = laser.addComponent<AbilityLaser>();
    ability.paddle = paddle->ref();
    ability.laserPos = laser.ref();
    ability.animatorLaser = animator.refAs<engine::Animator>();
    ability.audioLaser = source.refAs<engine::AudioSource>();
    ability.explosion = effects.explosion;
    ability.dropCoin = effects.dropCoin;
    ability.dropLife = effects.dropLife;
    ability.dropItem = effects.dropItem;
    return ability;
}
