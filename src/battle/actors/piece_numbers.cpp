/*
 * Turns a location, an id and a stage into concrete numbers by scanning the tables in order and
 * taking the first matching row. Bricks and monsters store a range, which stageRamp's share blends
 * and whole or halves rounds. Boss parts skip the ramp and are copied as written. An unknown
 * location and id give nullopt.
 */
#include "battle/actors/piece_numbers.hpp"

#include <algorithm>
#include <cmath>

#include "battle/actors/piece_numbers_table.hpp"

namespace {

namespace table = piece_numbers_table;

constexpr int kKnotStages[5] = {1, 5, 10, 15, 20};

int whole(table::Range range, float ramp, int minimum) {
    // The ramp is a share of the range: {4, 37} at 0.4 gives 17.2, rounded to 17. A range may also
    // fall.
    const float value = range.first + (range.last - range.first) * ramp;
    return std::max(minimum, static_cast<int>(std::lround(value)));
}

// Attack periods keep to whole half seconds.
float halves(table::Range range, float ramp) {
    const float value = range.first + (range.last - range.first) * ramp;
    // Doubling, rounding and halving snaps to 0.5 steps: 2.9 becomes 5.8, 6, then 3.0. The floor
    // keeps a period from reaching zero.
    return std::max(0.5f, std::round(value * 2) / 2);
}

}  // namespace

float stageRamp(std::string_view location, int stage) {
    // Stages outside 1 to 20 take the nearest end, so the knot loop always finds a segment.
    const int s = std::clamp(stage, 1, 20);
    for (const table::RampRow& row : table::ramps()) {
        if (location != row.location) continue;
        for (int i = 0; i < 4; ++i) {
            // Stage 7 skips the segment ending at 5 and lies 2/5 into 5 to 10; with knots 0.12 and
            // 0.40 that gives 0.232.
            if (s > kKnotStages[i + 1]) continue;
            const float t = static_cast<float>(s - kKnotStages[i]) /
                            static_cast<float>(kKnotStages[i + 1] - kKnotStages[i]);
            return row.knots[i] + (row.knots[i + 1] - row.knots[i]) * t;
        }
    }
    // A location without a ramp row rises by 1/19 a stage.
    return static_cast<float>(s - 1) / 19.0f;
}

std::optional<BrickNumbers> brickNumbers(std::string_view location, std::string_view id,
                                         int stage) {
    for (const table::BrickRow& row : table::bricks()) {
        if (location != row.location || id != row.id) continue;
        const float ramp = stageRamp(location, stage);
        return BrickNumbers{whole(row.hits, ramp, 1), whole(row.points, ramp, 0)};
    }
    return std::nullopt;
}

std::optional<MonsterNumbers> monsterNumbers(std::string_view location, std::string_view id,
                                             int stage) {
    for (const table::MonsterRow& row : table::monsters()) {
        if (location != row.location || id != row.id) continue;
        const float ramp = stageRamp(location, stage);
        return MonsterNumbers{whole(row.hp, ramp, 1),
                              whole(row.atk, ramp, 0),
                              halves(row.spd, ramp),
                              whole(row.gold, ramp, 0),
                              whole(row.exp, ramp, 0),
                              std::min(100, whole(row.drop, ramp, 0)),
                              row.move,
                              row.slow,
                              row.normal,
                              row.special};
    }
    return std::nullopt;
}

std::optional<MonsterNumbers> bossPartNumbers(std::string_view location, std::string_view id,
                                              int stage) {
    for (const table::BossPartRow& row : table::bossParts()) {
        // The stage must match exactly, with no clamping or blending between boss stages.
        if (location != row.location || id != row.id || stage != row.stage) continue;
        return MonsterNumbers{row.hp,   row.atk,  row.spd,  row.gold,   row.exp,
                              row.drop, row.move, row.slow, row.normal, row.special};
    }
    return std::nullopt;
}
