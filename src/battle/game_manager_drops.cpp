#include "battle/game_manager.hpp"

// Chests and rare monsters are placed by the drops; until then third levels hold their layout
// alone.
void GameManager::setRareMonsterAndChest() {}
