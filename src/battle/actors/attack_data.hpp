#pragma once
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

// What a level file says of one projectile of a monster's attack template: how it moves and
// whether it belongs to a group that goes as a whole when one member reaches the bottom.
class AttackData : public engine::Cloneable<AttackData, engine::Component> {
  public:
    float atkSpeed = 0;  // fall per frame in world units
    std::string type;    // "wave", "target", "left", "right", anything else falls straight
    float waveGap = 0;   // seconds between the turns of a "wave"
    std::string direction;
    bool isHaveParent = false;
    engine::Vec2 size;
};
