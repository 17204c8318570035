#pragma once
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/contact_handler.hpp"

// One monster projectile on its way down to the character. The monster that fires it writes
// `attack` (and may give its sprite another picture); the rest comes from the attack template
// of the level file. It moves a fixed step per frame by its `type`, and goes (with its whole
// group, when it belongs to one) when it reaches the floor trigger tagged "bottom" or when the
// level it was fired in is cleared away. The character removes it when it is hit
// (ShieldCharScript).
class MonsterAttackScript : public engine::Cloneable<MonsterAttackScript, engine::Behaviour>,
                            public engine::ContactHandler {
  public:
    float atkSpeed = 0;         // fall per frame in world units
    int attack = 0;             // attack of the monster that fired it
    std::string type;           // "wave", "target", "left", "right"; anything else falls straight
    float countimer = 0;        // seconds since the last wave turn
    float waveGap = 0;          // seconds between wave turns
    std::string direction;      // wave direction: "" or "left" moves left, "right" moves right
    bool isFirst = false;       // true until the first leftward wave frame
    float charX = 0;            // paddle x when the projectile was made ("target")
    float targetXSpeed = 0;     // sideways step per frame of a "target" projectile
    bool isHaveParent = false;  // belongs to a group that goes as a whole at the bottom

    // Set-up when the projectile is made: the aim of a "target" projectile, and the level it
    // belongs to.
    void onStart() override;
    // The step of one frame; a projectile whose level has been cleared away goes with it.
    void onUpdate() override;
    void onTriggerEnter(const engine::Trigger2D& other) override;

    // The sideways step per frame of a "target" projectile made `d` to the right of the paddle.
    static float targetSpeedFor(float d);

  private:
    // Removes the projectile, or its whole group when it belongs to one.
    void removeWithGroup();

    engine::ObjectRef level_;  // the level layout standing when the projectile was made
    bool firedInLevel_ = false;
};
