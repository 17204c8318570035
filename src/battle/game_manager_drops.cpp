#include "battle/game_manager.hpp"

// Chests and rare monsters are placed by the drops; until then third levels hold their layout
// alone and a chest brick gives a tier-1 pickup.
void GameManager::setRareMonsterAndChest() {}
int GameManager::getDropItemfromChest(const std::string&) {
    return 1;
}
