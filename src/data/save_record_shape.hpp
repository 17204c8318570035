#pragma once
#include <cstddef>

#include "data/save_records.hpp"

// The shapes of the save records that the game's code relies on. The arrays whose elements the
// game reads or writes keep the length of the first-run record: the stars of the seven world
// locations, the achievement claims and rare-monster counters, the Halloween prize claims, and
// the two lists of redeemed codes. A longer one is fine and is kept as it was read; the arrays
// that are only carried along may have any length. The pet list always holds the six pets.

inline constexpr std::size_t kStageArrayLength = 20;
inline constexpr std::size_t kQuestProgressLength = 60;
inline constexpr std::size_t kQuestOtherLength = 20;
inline constexpr std::size_t kQuestEventLength = 10;
inline constexpr std::size_t kCodeArrayLength = 20;
inline constexpr std::size_t kPetCount = 6;

// Each throws SaveShapeError, naming the field, when an array the game uses is shorter than its
// length above.
void checkStageShape(StageData& stages);
void checkQuestShape(QuestData& quests);
void checkQuestEventShape(QuestEventData& events);
void checkCodeShape(CodeData& codes);

// Throws SaveShapeError unless the list holds exactly the six pets, each with its position as id.
void checkPetShape(PetData& pets);

// Gives every item its position as id, logging how many differed; a read inventory is never
// refused for its ids.
void renumberInventory(ItemData& items);
