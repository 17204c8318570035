/*
 * Adds battle earnings to running totals and keeps the latest four item ids in arrival order; only
 * gold refreshes its text and plays a sound.
 */
#include <algorithm>
#include <string>

#include "battle/game_manager.hpp"

void GameManager::UpdateGold(int golds) {
    earnings.gold += golds;
    screen.hud.goldText->setText(std::to_string(earnings.gold));
    playGetCoin();
}

void GameManager::UpdateExp(int exp) {
    earnings.exp += exp;
}

void GameManager::UpdateGem(int gem) {
    earnings.gem += gem;
}

void GameManager::updateGetItemID(int itemID) {
    // A negative id marks a free place; with 5, 6, 7, 8 kept, adding 9 leaves 6, 7, 8, 9.
    const auto last = itemIDGet.end() - 1;
    const auto empty = std::find_if(itemIDGet.begin(), last, [](int id) { return id < 0; });
    if (empty != last) {
        *empty = itemID;
        return;
    }
    // With all four kept, the oldest makes room.
    if (*last >= 0) std::rotate(itemIDGet.begin(), itemIDGet.begin() + 1, itemIDGet.end());
    *last = itemID;
}
