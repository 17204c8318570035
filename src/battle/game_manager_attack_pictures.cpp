/*
 * Leaves the choice of a monster's attack picture to projectilePictureOf.
 */
#include "battle/game_manager.hpp"
#include "battle/projectile_pictures.hpp"

std::string GameManager::getAttackMonster(const std::string& monster) const {
    return projectilePictureOf(monster);
}
