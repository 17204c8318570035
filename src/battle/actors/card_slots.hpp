#pragma once
#include <string>

class GameManager;

// How many of the three ability card slots hold the card.
int countCardSlots(const GameManager& gm, const std::string& card);
// Whether any of the three slots holds the card.
bool holdsCard(const GameManager& gm, const std::string& card);
