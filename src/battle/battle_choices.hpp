#pragma once
#include "battle/game_manager.hpp"
#include "engine/core/scene.hpp"

// Completes the battle scene for the player's choices: the pair of ad engines, the card faces
// and turning cards of the card choice, the item cards of the dungeon gear draft, and the
// buttons of the cards, the draft, the result page and its small popups bound to the controller.
void buildBattleChoices(engine::Scene& scene, GameManager& gm);
