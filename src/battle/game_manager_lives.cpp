#include <string>

#include "battle/game_manager.hpp"

// HP changes, the floating numbers and the camera shake are built with the battle counters;
// until they stand a change leaves HP as it is and nothing floats.
void GameManager::UpdateLives(int) {}
void GameManager::showDamageReceived(int, bool) {}
void GameManager::respawnSkillIcon(const std::string&) {}
void GameManager::showDamageMiss() {}
void GameManager::cameraShaked() {}
