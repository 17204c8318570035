#pragma once

// The plain parts of the battle's state that GameManager holds; the actors and the screens read
// them by these names.

// The character's stats in the running battle.
struct CharacterStats {
    int maxhp = 0;
    int hp = 0;
    int atk = 0;
    int def = 0;
    int spd = 0;
    int damage = 1;  // damage of one ball hit
};

// What the battle has earned: the running sums, and the parts of them already written to the
// player record (the result page pays only the rest).
struct BattleEarnings {
    int gold = 0;
    int exp = 0;
    int gem = 0;
    int goldSaved = 0;
    int gemSaved = 0;
    int expSaved = 0;
};
