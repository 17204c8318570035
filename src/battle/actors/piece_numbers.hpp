#pragma once
#include <optional>
#include <string>
#include <string_view>

// What a brick kind is worth at a stage of its location.
struct BrickNumbers {
    int hitsToBreak = 1;
    int points = 0;
};

// What a monster kind, or one part of a boss, is at a stage of its location. The attacks name
// the location's projectile templates; empty when the monster has none of that kind.
struct MonsterNumbers {
    int maxhp = 1;
    int atk = 0;
    float spd = 0;  // attacks every 2 x spd seconds; always a whole number of half seconds
    int gold = 0;
    int exp = 0;
    int dropChance = 0;
    std::string movementType;
    std::string slow;
    std::string normal;
    std::string special;
};

// How far a location's stage is along the way from its stage-1 numbers to its stage-20
// numbers: 0 at stage 1, 1 at stage 20.
float stageRamp(std::string_view location, int stage);

// The numbers of a kind at a stage, from the kind table; nothing when the location has no such
// kind (or, for a boss part, no boss of that part at that stage).
std::optional<BrickNumbers> brickNumbers(std::string_view location, std::string_view id, int stage);
std::optional<MonsterNumbers> monsterNumbers(std::string_view location, std::string_view id,
                                             int stage);
std::optional<MonsterNumbers> bossPartNumbers(std::string_view location, std::string_view id,
                                              int stage);
