#pragma once
#include <string>

class BattleRules;

// How many of the three ability card slots hold the card.
int countCardSlots(const BattleRules& battle, const std::string& card);
// Whether any of the three slots holds the card.
bool holdsCard(const BattleRules& battle, const std::string& card);
