#pragma once
#include <string>

#include "engine/core/component.hpp"

// Marks a boss's core (the object tagged "monsterCore" that holds the parts) with its kind.
class BossData : public engine::Cloneable<BossData, engine::Component> {
  public:
    std::string bossID;
};
