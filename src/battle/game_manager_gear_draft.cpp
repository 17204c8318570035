#include "battle/game_manager.hpp"

// The dungeon gear draft's offers are built with the draft; until then its popup opens empty.
void GameManager::setDungeonRandomEquip() {}
