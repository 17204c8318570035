#pragma once
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

// What a level layout says of one monster (or one part of a boss): its kind, its numbers, its
// patrol, the projectile templates it fires and its size. The monster's behaviour reads it when
// the monster is placed.
class MonsterData : public engine::Cloneable<MonsterData, engine::Component> {
  public:
    std::string monsterID;
    int maxhp = 1;
    int atk = 0;
    float spd = 0;  // attack period in half seconds
    int gold = 0;
    int exp = 0;
    int dropChance = 0;
    std::string movementType;  // "leftright_small", "leftright_medium", or standing still
    std::string direction;     // "right" or "left"
    // Templates outside the layout, so copies of the layout share them; unset when not named.
    engine::ObjectRef attackSlow;
    engine::ObjectRef attackNormal;
    engine::ObjectRef attackSpecial;
    engine::Vec2 size;
};
