/*
 * Picks a damage value's picture and remembers it for later calls.
 */
#include "battle/actors/damage_sprite.hpp"

#include <algorithm>

const std::string& DamageSprite::getDamageBox(int damage) {
    if (damage >= 1) hitSpriteBox = hitSpriteDamage[std::min(damage, kLargestShown) - 1];
    return hitSpriteBox;
}
