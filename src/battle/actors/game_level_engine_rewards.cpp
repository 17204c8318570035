/*
 * Computes the experience and gold for a level from constant tables. In getExpLevel the location's
 * kind chooses the table: metal pays by level alone, dungeons by stage and level, and world
 * locations multiply a stage's base by the level's position. Arguments are range-checked before
 * any table is indexed, and whatever fails the check yields 0 rather than an error.
 */
#include <array>

#include "battle/actors/battle_location.hpp"
#include "battle/actors/game_level_engine.hpp"

namespace {

// Experience base per stage of the world locations, in the order of battleLocations(): level
// index i awards (i + 1) times the base.
constexpr std::array<std::array<int, 20>, 7> kWorldExpBases{{
    {2, 3, 4, 5, 10, 12, 14, 20, 25, 30, 35, 45, 50, 55, 60, 70, 75, 85, 90, 100},
    {70,  80,  90,  105, 115, 125, 135, 150, 160, 170,
     180, 200, 210, 220, 230, 240, 250, 260, 280, 300},
    {200, 210, 220, 230, 245, 255, 265, 275, 285, 300,
     310, 320, 330, 350, 360, 370, 380, 400, 410, 440},
    {300, 310, 320, 330, 350, 370, 380, 390, 400, 410,
     420, 440, 450, 460, 470, 480, 500, 510, 530, 630},
    {400, 420, 440, 460, 480, 500, 520, 540, 560, 580,
     600, 620, 640, 660, 680, 700, 720, 740, 760, 860},
    {700, 720, 740, 760, 780, 800,  820,  840,  860,  880,
     900, 920, 940, 960, 980, 1000, 1020, 1040, 1060, 1160},
    {1000, 1020, 1040, 1060, 1080, 1100, 1120, 1140, 1160, 1180,
     1200, 1220, 1240, 1260, 1280, 1300, 1320, 1340, 1360, 1460},
}};

// The forest's fifteenth stage pays 960 on its third level instead of three times its base.
constexpr int kForestStage15ThirdLevelExp = 960;

// The four dungeons share one table, a value per stage and level index.
constexpr std::array<std::array<int, 3>, 20> kDungeonExp{{
    {10, 20, 30},       {50, 70, 90},       {120, 150, 180},    {220, 260, 300},
    {400, 500, 600},    {650, 700, 750},    {810, 870, 930},    {1000, 1070, 1140},
    {1220, 1300, 1380}, {1530, 1680, 1830}, {1920, 2010, 2100}, {2200, 2300, 2400},
    {2510, 2620, 2730}, {2850, 2970, 3090}, {3290, 3490, 3690}, {3820, 3950, 4080},
    {4220, 4360, 4500}, {4650, 4800, 4900}, {5060, 5220, 5380}, {5680, 5980, 7500},
}};

constexpr std::array<int, 3> kMetalExp{1000, 2000, 5000};
constexpr std::array<int, 3> kGrasslandStage1Gold{2, 4, 6};

}  // namespace

int GameLevelEngine::getExpLevel(const std::string& location, int stage, int level) const {
    const BattleLocation* where = findBattleLocation(location);
    // The dungeon and world tables hold 20 stages and are indexed without a further check, so
    // where->stages must not exceed 20 for those kinds.
    if (!where || stage < 1 || stage > where->stages || level < 0 || level > 2) return 0;
    const auto s = static_cast<std::size_t>(stage - 1);
    const auto i = static_cast<std::size_t>(level);
    switch (where->kind) {
        case LocationKind::Metal:
            return kMetalExp[i];
        case LocationKind::Dungeon:
            return kDungeonExp[s][i];
        case LocationKind::World:
            break;
    }
    if (location == "forest" && stage == 15 && level == 2) return kForestStage15ThirdLevelExp;
    // The row is the distance of where from the start of battleLocations(). This needs
    // findBattleLocation to return an element of that same sequence, and the world locations to
    // come first in it, in the table's order.
    const auto row = static_cast<std::size_t>(where - battleLocations().data());
    // A base of 10 pays 10, 20 and 30 for the level indexes 0, 1 and 2.
    return kWorldExpBases[row][s] * (level + 1);
}

int GameLevelEngine::getGoldLevel(const std::string& location, int stage, int level) const {
    if (location != "grassland" || stage != 1 || level < 0 || level > 2) return 0;
    return kGrasslandStage1Gold[static_cast<std::size_t>(level)];
}
