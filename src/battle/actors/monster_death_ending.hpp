#pragma once
#include <string>
#include <vector>

// How a monster's death ends it, by its id, the way it died and the battle's stage: a plain
// monster goes, a boss's ending part ends the boss level, a dungeon boss's limb stays beaten on
// the field.
struct MonsterDeathEnding {
    enum class Cause { Hit, Burn };

    bool endsBossNow = false;  // BattleEvents::gameOverBossDefeat at once
    bool coreFlees = false;    // "isFlee" on the boss core's animation
    bool coreGoes = false;     // the boss core is destroyed 0.5 s later
    bool selfGoes = false;     // the monster is destroyed 0.5 s later
    bool disables = false;     // a dungeon limb: switched off, left standing
    // Seconds after the death at which the boss's ending is reported to the battle.
    std::vector<double> bossEndingCalls;

    static MonsterDeathEnding of(const std::string& monsterID, Cause cause, int gameStage);
};
