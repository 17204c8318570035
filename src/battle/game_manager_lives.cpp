#include "battle/game_manager.hpp"

// HP changes are counted by the battle counters; until they stand a change leaves HP as it is.
void GameManager::UpdateLives(int) {}
