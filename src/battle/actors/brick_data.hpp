#pragma once
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

// What a level layout says of one brick: its kind, the hits it takes to break, the gold its coin
// is worth and its size on the field. The brick's behaviour reads it when the brick is placed.
class BrickData : public engine::Cloneable<BrickData, engine::Component> {
  public:
    std::string brickID;
    int hitsToBreak = 1;
    int points = 0;
    engine::Vec2 size;
};
