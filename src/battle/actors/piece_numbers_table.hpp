#pragma once
#include <span>

// The rows of the kind table, read by the look-ups of piece_numbers.hpp.
namespace piece_numbers_table {

// A number at stage 1 and at stage 20 of the location; the stages between follow the
// location's ramp.
struct Range {
    float first;
    float last;
};

struct BrickRow {
    const char* location;
    const char* id;
    Range hits;
    Range points;
};

struct MonsterRow {
    const char* location;
    const char* id;
    Range hp;
    Range atk;
    Range spd;
    Range gold;
    Range exp;
    Range drop;
    const char* move;
    const char* slow;
    const char* normal;
    const char* special;
};

// A boss part at one of the stages its boss stands on.
struct BossPartRow {
    const char* location;
    const char* id;
    int stage;
    int hp;
    int atk;
    float spd;
    int gold;
    int exp;
    int drop;
    const char* move;
    const char* slow;
    const char* normal;
    const char* special;
};

// The ramp of a location whose stages do not rise evenly: its value at stages 1, 5, 10, 15, 20.
struct RampRow {
    const char* location;
    float knots[5];
};

std::span<const BrickRow> bricks();
std::span<const MonsterRow> monsters();
std::span<const BossPartRow> bossParts();
std::span<const RampRow> ramps();

}  // namespace piece_numbers_table
