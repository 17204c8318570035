#pragma once
#include "engine/core/ref.hpp"

class BrickScript;
class BattleEvents;
class BattleRules;

// The pickups a destroyed brick leaves, shared by every actor that destroys bricks (the balls,
// the pet's shots, the laser, a burning brick's last tick).
struct BrickDropTemplates {
    engine::ObjectRef dropCoin;
    engine::ObjectRef dropLife;
    engine::ObjectRef dropItem;
};

// A chest brick grants its item (through BattleEvents::getDropItemfromChest) and shows the item
// pickup for 3 s with its grade; any other brick rolls its coin (at most 50 of 100: the brick's
// points as gold, the coin shown 1.5 s) and its extra life (at most 5 of 100, once past the
// tutorial or on a third level), and a pumpkin gives one event shard. Returns the chest's tier,
// or 0 for a brick that is no chest.
int dropBrickLoot(const BattleRules& rules, BattleEvents& events, const BrickScript& brick,
                  const BrickDropTemplates& drops);

// The brick's explosion where it stands, its particles coloured at random between a dusky
// violet and the brick kind's colour, gone after `seconds`.
void showBrickExplosion(const BattleRules& rules, const BrickScript& brick,
                        const engine::ObjectRef& effect, double seconds);

// "chestNormal", "chestSilver" or "chestGold".
bool isChestBrick(const BrickScript& brick);
