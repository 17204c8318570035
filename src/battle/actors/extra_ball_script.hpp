#pragma once
#include <array>
#include <optional>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/contact_handler.hpp"

namespace engine {
class AudioSource;
class GameObject;
class Rigidbody2D;
}  // namespace engine

class BattleEvents;
class BattleRules;
class BrickScript;

// One extra ball of a multi-ball throw: it rests at its own offset beside the paddle, leaves
// straight up with a launch and hits with the hero's plain attack. The three balls differ only
// in their offsets by the number of extra balls in the throw.
class ExtraBallScript : public engine::Behaviour, public engine::ContactHandler {
  public:
    engine::Ref<engine::Rigidbody2D> rb;
    bool inPlay = false;
    engine::ObjectRef paddle;
    float speed = 100;
    engine::ObjectRef explosion;
    engine::ObjectRef dropLife;
    engine::ObjectRef dropCoin;
    int totalMulti = 0;
    engine::Ref<BattleRules> rules;
    engine::Ref<BattleEvents> events;
    bool touchLaunch = false;
    engine::Ref<engine::AudioSource> audio;

    void touchLaunchBall();
    void initiateMulti2();
    void initiateMulti3();
    void initiateMulti4();

    void onStart() override;
    void onUpdate() override;
    void onCollisionEnter(const engine::Collision2D& collision) override;
    void onTriggerEnter(const engine::Trigger2D& trigger) override;

  protected:
    // x offsets from the rest point for one, two and three extra balls (none: not in the throw).
    using Offsets = std::array<std::optional<float>, 3>;
    explicit ExtraBallScript(Offsets offsets) : offsets_(offsets) {}
    ExtraBallScript(const ExtraBallScript&) = default;

  private:
    void initiate(int total);
    void brickHit(engine::GameObject& brick);
    void destroyBrick(BrickScript& brick);
    void playOwnSound();
    Offsets offsets_;
};

class Ball2Script : public engine::Cloneable<Ball2Script, ExtraBallScript> {
  public:
    Ball2Script() : Cloneable(Offsets{0.1f, 0.0f, -0.1f}) {}
};

class Ball3Script : public engine::Cloneable<Ball3Script, ExtraBallScript> {
  public:
    Ball3Script() : Cloneable(Offsets{std::nullopt, 0.2f, 0.1f}) {}
};

class Ball4Script : public engine::Cloneable<Ball4Script, ExtraBallScript> {
  public:
    Ball4Script() : Cloneable(Offsets{std::nullopt, std::nullopt, 0.3f}) {}
};
