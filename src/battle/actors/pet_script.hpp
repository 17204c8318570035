#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

class BattleEvents;
class BattleRules;
class FieldPaddle;

// The battle companion: it walks to and fro along the bottom of the field while the player
// controls the paddle and, every `spd` seconds, fires a shot straight up. Its numbers are those
// of the equipped pet at its level; without an equipped pet its object stays inactive.
class PetScript : public engine::Cloneable<PetScript, engine::Behaviour> {
  public:
    float rightScreenEdge = 0;  // right turning point (x)
    float leftScreenEdge = 0;   // left turning point (x)
    float speed = 0;            // distance walked per frame
    std::int32_t level = 0;
    std::int32_t maxHP = 0;
    std::int32_t hp = 0;
    std::int32_t atk = 0;  // damage of each shot
    std::int32_t def = 0;
    std::int32_t spd = 0;  // whole seconds between shots
    std::int32_t petID = 0;
    float countWalk = 0;          // seconds since the last shot
    engine::ObjectRef attackPet;  // the shot template, carrying a PetAttackScript and a sprite
    std::string attackFalcon;     // the shot picture of the pet with id 1
    enum class Heading { Left, Right };
    Heading direction = Heading::Left;
    engine::Ref<BattleRules> rules;
    engine::Ref<BattleEvents> events;
    engine::Ref<FieldPaddle> ps;

    // Finds the controller and the paddle and takes the equipped pet's numbers.
    void onStart() override;
    // Walk and shot timer, while the paddle is controllable.
    void onUpdate() override;
    // Fires one shot.
    void petAttackFire();

    // The id of the pet that goes into battle (the last equipped one in the list), if any: the
    // pet object joins the battle only then. A pet list that cannot be read counts as none.
    static std::optional<std::int32_t> equippedPetID();
};
