/*
 * Equips the paddle, shield, two balls and character already placed in the battle scene with the
 * components that make them playable. Objects are looked up by path, given physics, sprites and
 * animators, and then a script whose fields receive references to the helper objects created here.
 * Both balls share one rest point under the paddle and the pickups held by BrickEffects. The scene
 * must already contain the named objects, a BattleSceneSlots and the BrickEffects system.
 */
#include "battle/actors/player_side_actors.hpp"

#include <stdexcept>
#include <string>
#include <utility>

#include "battle/actors/ball_script.hpp"
#include "battle/actors/ball_shadow_script.hpp"
#include "battle/actors/battle_scene_slots.hpp"
#include "battle/actors/brick_effects.hpp"
#include "battle/actors/character_walk.hpp"
#include "battle/actors/drop_script.hpp"
#include "battle/actors/object_tags.hpp"
#include "battle/actors/paddle_script.hpp"
#include "battle/actors/player_side_pictures.hpp"
#include "battle/actors/shield_script.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace {

namespace pics = player_side_pictures;

// Half the shield's height plus this radius is 0.21 + 0.18 = 0.39, just under the rest point's
// 0.4. With the shield centred on the paddle, a waiting ball clears it by 0.01, so these three
// values should be changed together.
constexpr float kBallRadius = 0.18f;
constexpr engine::Vec2 kRestPoint{0, 0.4f};
constexpr engine::Vec2 kShieldSize{1.4f, 0.42f};
constexpr float kPaddleEdge = 2.5f;
// Side-wall contacts that rose or fell less than this since the previous contact get a push.
constexpr float kMinimumGapForce = 0.3f;
constexpr float kLifeFallSpeed = 2.0f;
constexpr float kCoinFallSpeed = 1.0f;

constexpr int kHouseFlashOrder = -9;
constexpr int kTrailOrder = 5;
constexpr int kGlowOrder = 7;
constexpr int kIndicatorOrder = 9;
constexpr int kAuraOrder = 7;

// Turns a missing object into an exception that names its path, so callers get a reference and
// need no null check.
engine::GameObject& need(engine::Scene& scene, const char* path) {
    engine::GameObject* found = scene.findByPath(path);
    if (!found) throw std::runtime_error(std::string("the battle scene has no \"") + path + "\"");
    return *found;
}

// Adds a new renderer on each call, so it is meant to be called once per object.
engine::SpriteRenderer& sprite(engine::GameObject& object, const std::string& picture,
                               engine::Vec2 size, int order) {
    auto& s = object.addComponent<engine::SpriteRenderer>(picture);
    s.setSize(size);
    s.setSortingOrder(order);
    return s;
}

// The position is local to the parent, so the new object follows wherever the parent moves.
engine::GameObject& child(engine::Scene& scene, engine::GameObject& parent, const char* name,
                          engine::Vec2 position) {
    engine::GameObject& o = scene.createObject(name, &parent);
    o.transform().setLocalPosition(position);
    return o;
}

// Two pictures in turn, as long as the object shows.
void pulse(engine::GameObject& object, const char* a, const char* b, float framesPerSecond) {
    // The state carries no condition. At 5 frames per second each picture lasts 0.2 seconds and
    // the pair repeats every 0.4.
    object.addComponent<engine::Animator>().addState("pulse", {a, b}, framesPerSecond);
}

// Both balls get the same body. No gravity, full bounce and no friction let a ball keep its speed
// through flight and rebounds, and the fixed rotation stops contacts from spinning it along with
// its children.
void ballBody(engine::GameObject& ball) {
    auto& body = ball.addComponent<engine::Rigidbody2D>();
    body.setGravityScale(0);
    // Bullet mode requests continuous collision checks, so a fast ball does not skip through a
    // thin collider between two physics steps.
    body.setBullet(true);
    body.setFixedRotation(true);
    auto& collider = ball.addComponent<engine::CircleCollider2D>();
    collider.setRadius(kBallRadius);
    collider.setLayer("ball");
    collider.setBounciness(1);
    collider.setFriction(0);
}

// A steady stream of fading dots left behind in the world while the ball flies.
engine::GameObject& trail(engine::Scene& scene, engine::GameObject& ball, engine::Color colour) {
    engine::GameObject& t = child(scene, ball, "Trail", {0, 0});
    auto& particles = t.addComponent<engine::ParticleSystem>();
    auto& s = particles.settings();
    s.loop = true;
    // With bursts cleared, dots come from the rate alone: 40 a second living 0.2 to 0.3 seconds
    // keeps about 8 to 12 alive.
    s.bursts.clear();
    s.ratePerSecond = 40;
    s.lifetimeMin = 0.2f;
    s.lifetimeMax = 0.3f;
    s.speedMin = 0;
    s.speedMax = 0.1f;
    s.sizeMin = 0.28f;
    s.sizeMax = 0.32f;
    s.shrink = true;
    s.picture = pics::kTrail;
    s.sortingOrder = kTrailOrder;
    particles.setStartColor(colour);
    // The trail starts hidden, and the ball's script receives a reference to it.
    t.setActive(false);
    return t;
}

// The pickups that destroyed bricks leave fall down the field; only the extra life is caught.
void letPickupsFall(engine::Scene& scene) {
    const BrickEffects& effects = scene.system<BrickEffects>();
    for (auto [pickup, speed] : {std::pair{effects.dropLife, kLifeFallSpeed},
                                 std::pair{effects.dropCoin, kCoinFallSpeed}}) {
        // A pickup that already has a DropScript is left as it is, keeping its speed, so a
        // repeated call never stacks a second script on it.
        if (!pickup->getComponent<DropScript>()) pickup->addComponent<DropScript>().speed = speed;
    }
}

// Lays a flash object over the houses and returns a reference to its animator, which the main
// ball's script keeps.
engine::Ref<engine::Animator> houseHitFlash(engine::Scene& scene, const BattleSceneSlots& battle) {
    engine::GameObject& flash = child(scene, *battle.housesFigure(), "HitFlash", {0, 0});
    sprite(flash, pics::kHouseCalm, {3.2f, 1.07f}, kHouseFlashOrder);
    auto& animator = flash.addComponent<engine::Animator>();
    // The hit state applies while isHit is true, alternating its two pictures every 0.125 seconds;
    // calm has no condition and serves as the resting state. Code that sets the flag must use this
    // exact name.
    animator.addState("hit", {pics::kHouseHit, pics::kHouseHitSmoke}, 8).whenTrue("isHit");
    animator.addState("calm", {pics::kHouseCalm});
    return animator.refAs<engine::Animator>();
}

void buildPaddle(engine::Scene& scene, engine::GameObject& paddle) {
    // The indicator is an empty pivot at the ball's rest point, and the arrow hangs off it, so
    // turning the pivot swings the arrow around the ball. Centred at 0.78 with a height of 1.04,
    // the arrow spans 0.26 to 1.30 and stays clear of the ball's 0.18 radius.
    engine::GameObject& indicator = child(scene, paddle, "Indicator", kRestPoint);
    sprite(child(scene, indicator, "Arrow", {0, 0.78f}), pics::kAimArrow, {0.26f, 1.04f},
           kIndicatorOrder);
    indicator.setActive(false);
    engine::GameObject& laserShot = child(scene, paddle, "LaserIndicator", {0.95f, 0.45f});
    sprite(laserShot, pics::kLaserShotNone, {0.4f, 0.4f}, kIndicatorOrder);
    laserShot.setActive(false);

    auto& script = paddle.addComponent<PaddleScript>();
    script.leftScreenEdge = -kPaddleEdge;
    script.rightScreenEdge = kPaddleEdge;
    script.indicator = indicator.ref();
    script.laserIndicator = laserShot.ref();
    script.laserx0 = pics::kLaserShotNone;
    script.laserx1 = pics::kLaserShotOne;

    engine::GameObject& shield = need(scene, "Paddle/Shield");
    // The collider sits on the shield and not on its parent, so the shield is what needs the
    // paddle tag and layer.
    shield.setTag(Tags::paddle);
    auto& collider = shield.addComponent<engine::BoxCollider2D>();
    collider.setSize(kShieldSize);
    collider.setLayer("paddle");
    collider.setBounciness(1);
    collider.setFriction(0);
    engine::GameObject& aura = child(scene, shield, "Aura", {0, 0});
    sprite(aura, pics::kAura, {1.9f, 0.86f}, kAuraOrder);
    pulse(aura, pics::kAura, pics::kAuraBright, 5);
    // The aura is larger than the shield's collider, 1.9 by 0.86 against 1.4 by 0.42, and stays
    // hidden at first; ShieldScript gets the reference to it.
    aura.setActive(false);
    shield.addComponent<ShieldScript>().invincibleAura = aura.ref();
}

void buildBall(engine::Scene& scene, const BattleSceneSlots& battle, const BrickEffects& drops,
               const engine::ObjectRef& restPoint) {
    engine::GameObject& ball = need(scene, "Ball");
    ball.setTag(Tags::ball);
    ballBody(ball);
    engine::GameObject& glow = child(scene, ball, "BreakGlow", {0, 0});
    sprite(glow, pics::kBreakGlow, {0.62f, 0.62f}, kGlowOrder);
    pulse(glow, pics::kBreakGlow, pics::kBreakGlowBright, 6);
    glow.setActive(false);

    auto& script = ball.addComponent<BallScript>();
    // Despite the field's name, this is the BallPoint child and not the paddle itself, so the
    // script sees the spot above the paddle.
    script.paddle = restPoint;
    script.minimumGapForce = kMinimumGapForce;
    script.explosion = drops.explosion;
    script.dropLife = drops.dropLife;
    script.dropCoin = drops.dropCoin;
    script.dropItem = drops.dropItem;
    script.trail = trail(scene, ball, {255, 248, 220, 200}).ref();
    script.ballBlink = glow.ref();
    script.houseAnimator = houseHitFlash(scene, battle);
}

// Follows buildBall with the same body, tag, rest point and pickups, but adds no break glow and no
// house animator, and its trail is darker.
void buildShadowBall(engine::Scene& scene, const BrickEffects& drops,
                     const engine::ObjectRef& restPoint) {
    engine::GameObject& shadow = need(scene, "ShadowBall");
    shadow.setTag(Tags::ball);
    ballBody(shadow);
    auto& script = shadow.addComponent<BallShadowScript>();
    script.paddle = restPoint;
    script.minimumGapForce = kMinimumGapForce;
    script.explosion = drops.explosion;
    script.dropLife = drops.dropLife;
    script.dropCoin = drops.dropCoin;
    script.dropItem = drops.dropItem;
    script.trail = trail(scene, shadow, {90, 60, 140, 170}).ref();
}

}  // namespace

// Call it once per scene: apart from the DropScript check, nothing here tests whether a component
// or child was added before.
void addPlayerSideActors(engine::Scene& scene) {
    // Pictures are defined first because the sprites below refer to them by key.
    pics::definePlayerSidePictures();
    const BattleSceneSlots& battle = *scene.findObjectOfType<BattleSceneSlots>();
    engine::GameObject& paddle = need(scene, "Paddle");
    // The rest point has to exist before the balls are built, since both scripts store this
    // reference.
    const engine::ObjectRef restPoint = child(scene, paddle, "BallPoint", kRestPoint).ref();
    letPickupsFall(scene);
    const BrickEffects& drops = scene.system<BrickEffects>();
    buildPaddle(scene, paddle);
    buildBall(scene, battle, drops, restPoint);
    buildShadowBall(scene, drops, restPoint);
    auto& walk = need(scene, "Character").addComponent<CharacterWalk>();
    walk.animator = battle.characterAnimator();
    walk.body = battle.armourFigure();
    // The character follows the paddle object itself, not the rest point.
    walk.follow = paddle.ref();
}
