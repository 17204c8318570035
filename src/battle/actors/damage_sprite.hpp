#pragma once
#include <array>
#include <string>

#include "engine/core/component.hpp"

// The battle scene's store of damage-number pictures, one per value from 1 to 255. Bricks,
// monsters and the battle controller find it by type and ask it for the picture of each hit.
class DamageSprite : public engine::Cloneable<DamageSprite, engine::Component> {
  public:
    static constexpr int kLargestShown = 255;

    // The picture returned last; empty before the first call.
    std::string hitSpriteBox;
    // hitSpriteDamage[n - 1] is the picture of the value n.
    std::array<std::string, kLargestShown> hitSpriteDamage;

    // The picture for a damage value: values above 255 show as 255; a value of 0 or less
    // gives the picture returned last.
    const std::string& getDamageBox(int damage);
};
