/*
 * Runs one additional ball of the multi-ball card, from its place beside the paddle to its loss at
 * the bottom. An initiate call gives it a slot in totalMulti; until launch, onUpdate() keeps it at
 * that slot's offset from the paddle. Jump or a stored touch sets inPlay, after which physics
 * moves it and collisions damage bricks and monsters. When the last ball is lost, inPlay is
 * cleared, a life is taken and the balls are handed back for the next launch.
 */
#include "battle/actors/extra_ball_script.hpp"
#include "battle/actors/card_slots.hpp"

#include "battle/actors/ball_contact_target.hpp"
#include "battle/actors/battle_events.hpp"
#include "battle/actors/battle_rules.hpp"
#include "battle/actors/brick_script.hpp"
#include "battle/actors/monster_script.hpp"
#include "battle/actors/object_tags.hpp"
#include "battle/actors/percent_roll.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/random.hpp"
#include "engine/platform/runtime.hpp"
#include "engine/render/particle_system.hpp"

namespace {

constexpr int kCoinRoll = 50;
constexpr int kLifeRoll = 5;
constexpr double kCoinSeconds = 1.5;
constexpr double kExplosionSeconds = 1;

engine::GameObject& placeCopy(engine::Scene& scene, const engine::GameObject& original,
                              engine::Vec3 at, float turn) {
    engine::GameObject& copy = scene.instantiate(original, at);
    copy.transform().setRotation(turn);
    return copy;
}

}  // namespace

// The other methods use these pointers unchecked, so the scene has to hold a BattleRules and a
// BattleEvents by now.
void ExtraBallScript::onStart() {
    engine::Scene& s = scene();
    rules = s.findObjectOfType<BattleRules>();
    events = s.findObjectOfType<BattleEvents>();
    rb = gameObject().component<engine::Rigidbody2D>();
}

void ExtraBallScript::onUpdate() {
    if (inPlay) return;
    // Slots count from 1, and 0 means the ball has none, so the range test also guards the index
    // below.
    if (totalMulti >= 1 && totalMulti <= 3) {
        if (auto offset = offsets_[static_cast<std::size_t>(totalMulti - 1)]) {
            const engine::Vec3 rest = paddle->transform().position();
            transform().setPosition({rest.x + *offset, rest.y, 0});
        }
    }
    if (totalMulti > 0 && (engine::Input::of(manager()).buttonDown("Jump") || touchLaunch)) {
        rules->countLaunch();
        inPlay = true;
        speed = rules->launchForce();
        rb->addForce({0, speed});
        // Cleared on a Jump launch too, so a leftover touch cannot fire the ball as soon as it is
        // back on the paddle.
        touchLaunch = false;
    }
}

void ExtraBallScript::touchLaunchBall() {
    if (!inPlay && rules->playerInControl()) touchLaunch = true;
}

// The name counts all balls, the slot only the additional ones, hence one less; onTriggerEnter()
// adds the one back.
void ExtraBallScript::initiateMulti2() {
    initiate(1);
}
void ExtraBallScript::initiateMulti3() {
    initiate(2);
}
void ExtraBallScript::initiateMulti4() {
    initiate(3);
}

void ExtraBallScript::initiate(int total) {
    // Needs a total of 1 to 3. A slot without an offset leaves the ball as it was.
    auto offset = offsets_[static_cast<std::size_t>(total - 1)];
    if (!offset) return;
    totalMulti = total;
    const engine::Vec3 rest = paddle->transform().position();
    transform().setPosition({rest.x + *offset, rest.y, 0});
}

void ExtraBallScript::onCollisionEnter(const engine::Collision2D& collision) {
    if (!collision.other) return;
    if (collision.tag == Tags::brick) {
        // A boss core has the tag "monsterCore" and matches neither branch; only parts tagged
        // "monster" take damage.
        brickHit(*collision.other);
    } else if (collision.tag == Tags::monster) {
        if (auto* monster = contactTarget<MonsterScript>(*collision.other)) {
            monster->MonsterDamage(rules->ballDamage(), "ball");
        }
    }
}

void ExtraBallScript::brickHit(engine::GameObject& touched) {
    BrickScript* brick = contactTarget<BrickScript>(touched);
    // A brick already marked destroyed must not pay out and be counted a second time.
    if (!brick || brick->gameObject().isDestroyed()) return;
    const int damage = rules->ballDamage();
    // Damage equal to the remaining hits destroys: with 3 hits left, 2 only wears the brick down
    // and 3 breaks it.
    if (damage < brick->hitsToBreak) {
        brick->BreakBrick(damage);
        brick->showDamageBoxBrick(damage);
        playOwnSound();
        brick->setCondition();
    } else {
        destroyBrick(*brick);
        // Still uses the brick after destroyBrick(), so Scene::destroy must not free it at once.
        brick->showDamageBoxBrick(damage);
        playOwnSound();
    }
}

void ExtraBallScript::destroyBrick(BrickScript& brick) {
    engine::Scene& s = scene();
    const engine::Vec3 at = brick.transform().position();
    const float turn = brick.transform().rotation();
    if (percentRoll() <= kCoinRoll) {
        // Gold is paid on the roll itself, even with no coin to show; the coin is only a picture
        // that goes after kCoinSeconds.
        events->UpdateGold(brick.points);
        if (dropCoin) s.destroy(placeCopy(s, *dropCoin, at, turn), kCoinSeconds);
    }
    if (percentRoll() <= kLifeRoll && dropLife) placeCopy(s, *dropLife, at, turn);
    if (explosion) {
        engine::GameObject& effect = placeCopy(s, *explosion, at, turn);
        if (auto* particles = effect.getComponent<engine::ParticleSystem>()) {
            particles->setStartColor(rules->getBrickExplodeColor(brick.brickID));
        }
        s.destroy(effect, kExplosionSeconds);
    }
    s.destroy(brick.gameObject());
    events->UpdateNumberOfBricks();
}

void ExtraBallScript::playOwnSound() {
    if (audio) audio->play();
}

void ExtraBallScript::onTriggerEnter(const engine::Trigger2D& trigger) {
    if (trigger.tag != Tags::bottom || !holdsCard(*rules, "multi")) return;
    engine::logger().debug("Ball hit the bottom screen");
    const int ballsLeft = events->ballLeftPlay();
    rb->setVelocity({0, 0});
    // While other balls remain, inPlay stays true, so this one lies still and onUpdate() neither
    // returns it to the paddle nor launches it.
    if (ballsLeft > 0) return;
    inPlay = false;
    events->UpdateLives(-1);
    events->allBallsBackInPlay(totalMulti + 1);
}
