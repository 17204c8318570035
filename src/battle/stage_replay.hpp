#pragma once
#include <optional>
#include <string>

// What the result page's retry and next stage cost in energy and which stage the next one is.

// A stage of a location, as the battle scene reads it from the selection preferences.
struct StagePick {
    std::string location;
    int stage = 0;
};

// The energy a retry costs: 4 in the four dungeons and the metal dungeon, 3 at a 20th world
// stage, else 2; nothing with free energy.
int retryCost(const std::string& location, int stage, bool freeEnergy);

// The energy the next stage costs: 3 when it is a 20th stage, else 2; nothing with free energy.
int nextStageCost(int stage, bool freeEnergy);

// The stage after this one: the next stage of a world location, or after its 20th the first of
// the next location on the map. None after the dungeons, the metal dungeon and the last world
// location's 20th stage.
std::optional<StagePick> nextStageAfter(const std::string& location, int stage);

// Makes the stage the one the next battle scene plays.
void selectStage(const StagePick& pick);
