/*
 * Builds the hidden originals that bricks copy at run time: damage number, two particle bursts,
 * flames and three pickups. The constructor defines the pictures, then makes each template and
 * keeps a reference to it in a public member, from which addBrickBehaviour hands it to every
 * brick. Nothing here is specific to one brick; colour, grade and number are set on the copies.
 */
#include "battle/actors/brick_effects.hpp"

#include <string>

#include "battle/actors/brick_side_pictures.hpp"
#include "battle/actors/drop_script.hpp"
#include "battle/actors/object_tags.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace {

namespace pic = brick_pictures;

// Burn flames sit on their brick, particles over the field's pieces, pickups over the
// particles, numbers over everything but the HP bars' layer.
constexpr int kFlameOrder = 11;
constexpr int kParticleOrder = 15;
constexpr int kPickupOrder = 16;
constexpr int kNumberOrder = 22;
// Item grades run from 1 to this number, and each needs a picture and an animator state.
constexpr int kGrades = 5;
// Falling speeds of the pickups, units per second: the life falls fast enough to be worth
// chasing, the coin and the item drift down while they show.
constexpr float kLifeFallSpeed = 2.0f;
constexpr float kCoinFallSpeed = 1.0f;
constexpr float kItemFallSpeed = 0.6f;

engine::GameObject& withSprite(engine::GameObject& object, const std::string& picture,
                               engine::Vec2 size, int order) {
    auto& sprite = object.addComponent<engine::SpriteRenderer>(picture);
    sprite.setSize(size);
    sprite.setSortingOrder(order);
    return object;
}

// A one-shot effect: all `count` particles start at time 0 and live between half of `lifetime` and
// the whole of it. The explosion's 26 particles last 0.45 to 0.9 s at speeds from 0.96 to 3.2.
// BrickScript removes its copies after 1 s (explosion) and 0.5 s (hit), so a longer lifetime here
// would be cut off there.
engine::ObjectRef burst(engine::Scene& scene, const char* name, int count, float speedMax,
                        float lifetime) {
    engine::GameObject& effect = scene.createTemplate(name);
    auto& particles = effect.addComponent<engine::ParticleSystem>();
    engine::ParticleSystem::Settings& s = particles.settings();
    s.duration = lifetime;
    s.bursts = {engine::ParticleBurst{0, count}};
    s.lifetimeMin = lifetime * 0.5f;
    s.lifetimeMax = lifetime;
    s.speedMin = speedMax * 0.3f;
    s.speedMax = speedMax;
    s.gravity = 4;
    s.shrink = true;
    s.sortingOrder = kParticleOrder;
    return effect.ref();
}

// This effect loops and has no end of its own; it stays on a brick until destroyBurnEffect removes
// it or the brick goes.
engine::ObjectRef flames(engine::Scene& scene) {
    engine::GameObject& effect = scene.createTemplate("effectBurn");
    withSprite(effect, pic::kFlame, {0.5f, 0.5f}, kFlameOrder);
    auto& particles = effect.addComponent<engine::ParticleSystem>();
    engine::ParticleSystem::Settings& s = particles.settings();
    s.loop = true;
    // With no bursts the steady rate alone feeds the fire: 14 a second living about 0.45 s keeps
    // roughly six embers in the air.
    s.bursts.clear();
    s.ratePerSecond = 14;
    s.lifetimeMin = 0.3f;
    s.lifetimeMax = 0.6f;
    s.speedMin = 0.3f;
    s.speedMax = 0.9f;
    s.spreadDegrees = 50;
    s.radius = 0.15f;
    s.gravity = -1.5f;  // embers rise
    s.sortingOrder = kParticleOrder;
    particles.setStartColor(engine::ParticleColor::between({255, 210, 80}, {240, 90, 40}));
    return effect.ref();
}

engine::ObjectRef itemPickup(engine::Scene& scene) {
    engine::GameObject& item = scene.createTemplate("dropItem");
    withSprite(item, pic::itemPickup(1), {0.5f, 0.5f}, kPickupOrder);
    auto& animator = item.addComponent<engine::Animator>();
    // Adds the states "grade5" down to "grade1", each shown while the integer "grade" equals its
    // number. A value outside 1 to 5 matches none of them.
    for (int grade = kGrades; grade >= 1; --grade) {
        animator.addState("grade" + std::to_string(grade), {pic::itemPickup(grade)})
            .whenEquals("grade", grade);
    }
    item.addComponent<DropScript>().speed = kItemFallSpeed;
    return item.ref();
}

engine::ObjectRef lifePickup(engine::Scene& scene) {
    engine::GameObject& life = scene.createTemplate("dropLife");
    life.setTag(Tags::extraLife);
    withSprite(life, pic::kHeart, {0.36f, 0.34f}, kPickupOrder);
    // The life is the only pickup here with a body and a collider, since it has to be caught; as a
    // trigger it reports contact without pushing anything.
    life.addComponent<engine::Rigidbody2D>().makeSensorMover();
    auto& collider = life.addComponent<engine::CircleCollider2D>();
    collider.setRadius(0.17f);
    collider.setTrigger(true);
    collider.setLayer("pickup");
    life.addComponent<DropScript>().speed = kLifeFallSpeed;
    return life.ref();
}

}  // namespace

BrickEffects::BrickEffects(engine::Scene& scene) {
    pic::defineBrickSidePictures();
    // The template is the same for all numbers; showDamageBoxBrick puts the picture for the damage
    // on each copy.
    engine::GameObject& number = scene.createTemplate("damageBox");
    withSprite(number, "", {0.5f, 0.3f}, kNumberOrder);
    damageBox = number.ref();
    explosion = burst(scene, "explosion", 26, 3.2f, 0.9f);
    hitExplosion = burst(scene, "hitExplosion", 8, 1.8f, 0.45f);
    effectBurn = flames(scene);
    dropLife = lifePickup(scene);
    engine::GameObject& coin = scene.createTemplate("dropCoin");
    withSprite(coin, pic::kCoin, {0.3f, 0.3f}, kPickupOrder);
    coin.addComponent<DropScript>().speed = kCoinFallSpeed;
    dropCoin = coin.ref();
    dropItem = itemPickup(scene);
}
