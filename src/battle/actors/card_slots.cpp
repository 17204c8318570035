#include "battle/actors/card_slots.hpp"

#include "battle/game_manager.hpp"

int countCardSlots(const GameManager& gm, const std::string& card) {
    return (gm.ability1 == card ? 1 : 0) + (gm.ability2 == card ? 1 : 0) +
           (gm.ability3 == card ? 1 : 0);
}

bool holdsCard(const GameManager& gm, const std::string& card) {
    return countCardSlots(gm, card) > 0;
}
