#pragma once
#include <optional>
#include <string>

// What a monster fires, by its id: which of its projectile templates, which part of the copy
// is armed with the monster's attack, whether the copy takes the monster's projectile picture,
// and when a second volley follows.
struct MonsterVolley {
    enum class From { Slow, Normal, Special };

    From from = From::Slow;
    int armedChildren = 0;  // 0: the copy itself; 2 or 3: its first children
    bool pictured = true;
};

struct MonsterAttack {
    MonsterVolley volley;
    std::optional<double> secondVolleyAfter;  // seconds until launch2ndAttack
};

// The attack of a monster whose timer ran out; none for a kind that never attacks.
std::optional<MonsterAttack> monsterAttackOf(const std::string& monsterID,
                                             const std::string& location, int stage);

// The second volley; none for a kind that fires nothing then.
std::optional<MonsterVolley> secondVolleyOf(const std::string& monsterID);
