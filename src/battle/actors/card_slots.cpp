/*
 * Compares the card with slots 1 to 3 one by one, so a card held in two slots counts twice.
 */
#include "battle/actors/card_slots.hpp"

#include "battle/actors/battle_rules.hpp"

int countCardSlots(const BattleRules& battle, const std::string& card) {
    return (battle.cardInSlot(1) == card ? 1 : 0) + (battle.cardInSlot(2) == card ? 1 : 0) +
           (battle.cardInSlot(3) == card ? 1 : 0);
}

bool holdsCard(const BattleRules& battle, const std::string& card) {
    return countCardSlots(battle, card) > 0;
}
