/*
 * Checks the numbers given to monsters, boss parts and bricks for a location, kind and stage. The
 * first tests pin sample values of the stage ramp and of the lookups, including combinations that
 * must yield nothing. The last walks the whole tables and holds their rows to general rules, so
 * newly added rows are checked as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/actors/battle_location.hpp"
#include "battle/actors/piece_numbers.hpp"
#include "battle/actors/piece_numbers_table.hpp"

namespace {

namespace table = piece_numbers_table;

// Outside grassland the ramp is (stage - 1) / 19, so forest stage 10 gives 9 / 19. Grassland stage
// 5 reaches only 0.12, where an even rise would give 4 / 19, about 0.21. Stages outside 1 to 20
// are held at the ends: cave 25 gives 1 and cave 0 gives 0.
TEST(PieceNumbers, GrasslandStartsSlowlyAndTheOtherLocationsRiseEvenly) {
    struct Case {
        const char* location;
        int stage;
        float ramp;
    } cases[] = {
        {"grassland", 1, 0.0f},  {"grassland", 5, 0.12f}, {"grassland", 3, 0.06f},
        {"grassland", 20, 1.0f}, {"forest", 1, 0.0f},     {"forest", 10, 9.0f / 19},
        {"leviathan", 20, 1.0f}, {"cave", 25, 1.0f},      {"cave", 0, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(stageRamp(c.location, c.stage), c.ramp, 1e-5) << c.location << c.stage;
    }
}

TEST(PieceNumbers, AKindsNumbersFollowItsLocationsStage) {
    const auto slime1 = monsterNumbers("grassland", "slime", 1);
    ASSERT_TRUE(slime1);
    EXPECT_EQ(slime1->maxhp, 4);
    EXPECT_EQ(slime1->atk, 2);
    EXPECT_FLOAT_EQ(slime1->spd, 3.5f);
    EXPECT_EQ(slime1->movementType, "leftright_small");
    EXPECT_EQ(slime1->slow, "slimeBlob");
    const auto slime20 = monsterNumbers("grassland", "slime", 20);
    ASSERT_TRUE(slime20);
    EXPECT_EQ(slime20->maxhp, 37);
    // spd is a time between attacks, so its fall from 3.5 to 2.0 makes the later slime attack more
    // often while its hp rises from 4 to 37.
    EXPECT_FLOAT_EQ(slime20->spd, 2.0f);

    const auto grass1 = brickNumbers("grassland", "grass", 1);
    ASSERT_TRUE(grass1);
    EXPECT_EQ(grass1->hitsToBreak, 1);
    // The same kind name in two locations has each location's numbers.
    EXPECT_NE(brickNumbers("grassland", "woodenBox", 5)->hitsToBreak,
              brickNumbers("forest", "woodenBox", 5)->hitsToBreak);

    // A lookup comes back empty when nothing matches exactly: names are case sensitive, a kind
    // belongs to its location, and a boss part exists only at its own stage.
    EXPECT_FALSE(brickNumbers("grassland", "Grass", 1));
    EXPECT_FALSE(monsterNumbers("forest", "slime", 1));
    EXPECT_TRUE(bossPartNumbers("grassland", "golemBody", 5));
    EXPECT_FALSE(bossPartNumbers("grassland", "golemBody", 4));
}

// Attack timers count whole 0.02 s frames up to 2 x spd seconds; HP and hits only rise along a
// location, so no later stage is easier than an earlier one.
TEST(PieceNumbers, EveryKindAttacksOnWholeHalfSecondsAndNeverWeakensAlongItsLocation) {
    // Doubling turns half seconds into whole numbers: 3.5 becomes 7 and passes, while 2.2 becomes
    // 4.4 and fails.
    auto wholeHalves = [](float spd) { return std::fabs(spd * 2 - std::round(spd * 2)) < 1e-6f; };
    for (const table::MonsterRow& row : table::monsters()) {
        int previousHp = 0;
        for (int stage = 1; stage <= 20; ++stage) {
            const auto n = monsterNumbers(row.location, row.id, stage);
            ASSERT_TRUE(n);
            EXPECT_TRUE(wholeHalves(n->spd) && n->spd > 0) << row.id << " " << stage;
            EXPECT_GE(n->maxhp, previousHp) << row.location << " " << row.id << " " << stage;
            EXPECT_LE(n->dropChance, 100) << row.id;
            previousHp = n->maxhp;
        }
    }
    for (const table::BossPartRow& row : table::bossParts()) {
        EXPECT_TRUE(wholeHalves(row.spd) && row.spd > 0) << row.location << " " << row.id;
        // Boss parts stand at every fifth stage except in dungeons, where other stages are
        // allowed. The location is looked up only for those other stages.
        EXPECT_TRUE(row.stage == 5 || row.stage == 10 || row.stage == 15 || row.stage == 20 ||
                    findBattleLocation(row.location)->kind == LocationKind::Dungeon)
            << row.location << " " << row.id << " " << row.stage;
    }
    for (const table::BrickRow& row : table::bricks()) {
        // Starting from 0 lets stage 1 pass with any count that is not negative. Equal neighbours
        // pass too, because only a drop is forbidden.
        int previous = 0;
        for (int stage = 1; stage <= 20; ++stage) {
            const int hits = brickNumbers(row.location, row.id, stage)->hitsToBreak;
            EXPECT_GE(hits, previous) << row.location << " " << row.id << " " << stage;
            previous = hits;
        }
    }
}

}  // namespace
