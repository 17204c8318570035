#include "battle/game_manager.hpp"

// HP changes are counted by the battle counters; until then a change leaves HP as it is.
void GameManager::UpdateLives(int changeInLives) {
    (void)changeInLives;
}
