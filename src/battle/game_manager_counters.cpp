#include <string>

#include "battle/game_manager.hpp"

void GameManager::UpdateGold(int golds) {
    earnedGold += golds;
    goldText->setText(std::to_string(earnedGold));
    playGetCoin();
}

void GameManager::UpdateExp(int exp) {
    earnedExp += exp;
}

void GameManager::UpdateGem(int gem) {
    earnedGem += gem;
}

void GameManager::updateGetItemID(int itemID) {
    for (int* slot : {&itemIDGet1, &itemIDGet2, &itemIDGet3}) {
        if (*slot < 0) {
            *slot = itemID;
            return;
        }
    }
    if (itemIDGet4 >= 0) {
        itemIDGet1 = itemIDGet2;
        itemIDGet2 = itemIDGet3;
        itemIDGet3 = itemIDGet4;
    }
    itemIDGet4 = itemID;
}
