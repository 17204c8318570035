#pragma once
#include <optional>
#include <string>
#include <utility>

#include "engine/render/color.hpp"

// What the monster ids decide beyond a monster's numbers: which family animation it plays,
// which kinds are boss parts or rare monsters, the gems of a kill and the colours of the death
// particles.
namespace monster_kinds {

// The family whose hit animation the monster plays ("slime", "graveyard" ...); nullptr for a
// kind without a hit animation.
const char* animationFamily(const std::string& monsterID);

// The parts of the world and dungeon bosses, which the Killer skill cannot kill outright.
bool isBossPart(const std::string& monsterID);
// The fourteen rare monsters of the world locations.
bool isRareMonster(const std::string& monsterID);
bool isMetalSlime(const std::string& monsterID);
// The four dungeon bosses' wings, which also sway on the boss's second animation.
bool isDungeonWing(const std::string& monsterID);

// Gems of a kill: by a hit, or by a burn tick (which pays two more kinds).
int gemsForKill(const std::string& monsterID, bool byBurn);

// The range the death particles' colours are drawn from; none keeps the effect's own colour.
std::optional<std::pair<engine::Color, engine::Color>> deathParticleColours(
    const std::string& monsterID);

}  // namespace monster_kinds
