#include "battle/game_manager.hpp"

// The ability-card deal and its animation are built with the card choice; until then a level
// opens its card popup with nothing dealt.
void GameManager::setAnimationAbility() {}
