/*
 * Pins the experience curves for players and pets and the registers that level queries leave
 * behind. getLevel and getPetLevel find a level and record where it starts and how long it is; the
 * next, remaining and stat calls then answer from those values. The order of calls therefore
 * matters, and a remaining query even changes its own register. Player and pet registers are
 * separate and start at zero with each runtime.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "data/save_system.hpp"
#include "engine/platform/test_runtime.hpp"
#include "save_record_calls.hpp"
#include "support/save_record_samples.hpp"

namespace {

constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();

// Where player level L begins: the sum of the steps i^3 + 5 below it.
std::int32_t playerLevelStart(std::int64_t level) {
    // The cubes from 1 to n add up to (n(n+1)/2) squared. For level 3, n is 2, which gives 9 + 10
    // = 19. The product n * level is even, so the division is exact, and 64-bit arithmetic
    // precedes the final narrowing.
    const std::int64_t n = level - 1;
    return static_cast<std::int32_t>((n * level / 2) * (n * level / 2) + 5 * n);
}

// Pet levels begin at the sums of the steps ceil(4 i^4 / 3) + 5 (exact below step 52).
constexpr std::int32_t kPetLevelStart10 = 20493;
constexpr std::int32_t kPetLevelStart25 = 2350824;
// Level 25 lasts 520834 + 5 = 520839 points, the distance between these two starts.
constexpr std::int32_t kPetLevelStart26 = 2871663;

// A fresh runtime per test matters here because the registers outlive a single call.
class Levels : public ::testing::Test {
  protected:
    engine::TestRuntime runtime_;
};

TEST_F(Levels, PlayerLevelFollowsTheExperienceCurve) {
    struct Case {
        std::int32_t exp;
        std::int32_t level;
    };
    const std::int32_t cap = playerLevelStart(100);
    ASSERT_EQ(cap, 24502995);
    const Case cases[] = {
        {kMinInt, 1}, {-1, 1},       {0, 1},     {5, 1},         {6, 2},   {18, 2},
        {19, 3},      {50, 3},       {51, 4},    {119, 4},       {120, 5}, {249, 5},
        {250, 6},     {cap - 1, 99}, {cap, 100}, {kMaxInt, 100},
    };
    for (const Case& c : cases) EXPECT_EQ(SaveSystem::getLevel(c.exp), c.level) << c.exp;
    // Checks both sides of every boundary: the exact start gives the level, and one point less
    // still gives the level before. Experience below zero stays at level 1, and anything past the
    // cap stays at 100.
    for (std::int32_t level = 2; level <= 100; ++level) {
        EXPECT_EQ(SaveSystem::getLevel(playerLevelStart(level)), level);
        EXPECT_EQ(SaveSystem::getLevel(playerLevelStart(level) - 1), level - 1);
    }
}

TEST_F(Levels, NextAndRemainingExperienceAnswerForTheLastLevelQuery) {
    struct Case {
        std::int32_t exp;
        std::int32_t next;
        std::int32_t remaining;
    };
    const std::int32_t cap = playerLevelStart(100);
    const Case cases[] = {
        {0, 6, 0},
        {5, 6, 5},
        {6, 13, 0},
        {20, 32, 1},
        {250, 221, 0},
        {300, 221, 50},
        {cap - 1, 99 * 99 * 99 + 5, 99 * 99 * 99 + 4},
        {cap, 1, 0},
        {cap + 10, 1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        // Sets the registers for this case. For 20 points the level is 3, which starts at 19 and
        // lasts 27 + 5 = 32, so one point is remaining. At the cap the next span is reported as 1.
        SaveSystem::getLevel(c.exp);
        EXPECT_EQ(SaveSystem::getRemainingExp(c.exp), c.remaining);
        EXPECT_EQ(SaveSystem::getNextExp(0), c.next);
    }
}

TEST_F(Levels, RepeatedRemainingQueriesSubtractFromTheirOwnLastAnswer) {
    SaveSystem::getLevel(20);
    EXPECT_EQ(SaveSystem::getNextExp(20), 32);
    // The first answer is 20 - 19 = 1 and replaces the stored start, so the second is 20 - 1 = 19
    // and the third 20 - 19 = 1 again. A caller needs a new level query before each remaining
    // query.
    EXPECT_EQ(SaveSystem::getRemainingExp(20), 1);
    EXPECT_EQ(SaveSystem::getRemainingExp(20), 19);
    EXPECT_EQ(SaveSystem::getRemainingExp(20), 1);
    // The next span ignores its argument and is untouched by the remaining queries.
    EXPECT_EQ(SaveSystem::getNextExp(999), 32);
}

TEST_F(Levels, BeforeAnyQueryNextIsZeroAndRemainingIsTheArgument) {
    EXPECT_EQ(SaveSystem::getNextExp(50), 0);
    // The stored start is zero at this point, so nothing is subtracted.
    EXPECT_EQ(SaveSystem::getRemainingExp(77), 77);
    EXPECT_EQ(SaveSystem::getPetNextExp(50), 0);
    EXPECT_EQ(SaveSystem::getPetRemainingExp(77), 77);
    EXPECT_EQ(SaveSystem::getPetRealStat("hp", 30), 30);
}

TEST_F(Levels, RemainingNeverWrapsAround) {
    SaveSystem::getLevel(kMaxInt);
    // Subtracting the start from the lowest integer would leave the 32-bit range; the result stops
    // at -2147483647, one above the minimum.
    EXPECT_EQ(SaveSystem::getRemainingExp(kMinInt), -2147483647);
    SaveSystem::getPetLevel(kMaxInt);
    EXPECT_EQ(SaveSystem::getPetRemainingExp(kMinInt), -2147483647);
}

TEST_F(Levels, CountOfNewLevelsLeavesTheRegistersAfterTheGain) {
    PlayerData player = firstRunPlayer();
    player.exp = 19;  // level 3
    saveRecord(player);

    EXPECT_EQ(SaveSystem::getCountNewLevel(0), 0);
    // Counts from the saved 19 points each time without storing the gain: 19 + 32 = 51 is level 4,
    // one level up. The huge last gain stops at the integer maximum, so level 3 rises to 100.
    EXPECT_EQ(SaveSystem::getCountNewLevel(32), 1);
    EXPECT_EQ(SaveSystem::getCountNewLevel(101), 2);  // 120: level 5
    EXPECT_EQ(SaveSystem::getNextExp(0), 130);        // the span of level 5
    EXPECT_EQ(SaveSystem::getCountNewLevel(kMaxInt), 97);
}

TEST_F(Levels, PetLevelFollowsItsOwnCurve) {
    struct Case {
        std::int32_t exp;
        std::int32_t level;
    };
    const Case cases[] = {
        {-5, 1},
        {6, 1},
        {7, 2},
        {33, 2},
        {34, 3},
        {147, 4},
        {494, 5},
        {kPetLevelStart10, 10},
        {kPetLevelStart25, 25},
        {kPetLevelStart26 - 1, 25},
        {kPetLevelStart26, 26},
        // From step 52 on the single-precision step is one below the exact value.
        {106324925, 53},
        // The running sum passes the 32-bit range during level 96; it stops at its top.
        {2118097800, 95},
        {2118097801, 96},
        {kMaxInt - 1, 96},
        {kMaxInt, 100},
    };
    // The starts of levels 97 to 100 all stop at the integer maximum. One point less therefore
    // stays at 96, while the maximum itself meets all of them and gives 100.
    for (const Case& c : cases) EXPECT_EQ(SaveSystem::getPetLevel(c.exp), c.level) << c.exp;
}

TEST_F(Levels, PetNextAndRemainingExperience) {
    SaveSystem::getPetLevel(10);
    EXPECT_EQ(SaveSystem::getPetNextExp(0), 27);
    EXPECT_EQ(SaveSystem::getPetRemainingExp(10), 3);
    // As with the player, the answer becomes the value to subtract: 10 - 7 = 3 first, then 10 - 3
    // = 7.
    EXPECT_EQ(SaveSystem::getPetRemainingExp(10), 7);

    SaveSystem::getPetLevel(kMaxInt);
    EXPECT_EQ(SaveSystem::getPetNextExp(0), 1);
    EXPECT_EQ(SaveSystem::getPetRemainingExp(kMaxInt), 0);
}

TEST_F(Levels, PetStatsGrowWithTheLevelOfTheLastPetQuery) {
    struct Case {
        std::int32_t exp;
        const char* type;
        std::int32_t base;
        std::int32_t stat;
    };
    // The expected stats grow in whole steps per level above 1: hp 30 gains 6 a level, so level 10
    // gives 30 + 9 * 6 = 84. Small bases round down to no gain, unknown or differently cased types
    // give 0, and extreme results stop at the integer limits.
    const Case cases[] = {
        {kPetLevelStart10, "hp", 30, 84},  // Talos at level 10
        {kPetLevelStart25, "atk", 2, 26},  // Slime Falcon at level 25
        {kPetLevelStart25, "atk", 1, 1},   // a base of 1 never grows
        {kPetLevelStart25, "hp", 4, 4},
        {kPetLevelStart25, "def", 3, 27},
        {kPetLevelStart25, "hp", 15, 87},
        {0, "def", 4, 4},
        {kPetLevelStart10, "spd", 5, 0},
        {kPetLevelStart10, "HP", 30, 0},
        {kPetLevelStart10, "", 30, 0},
        {kMaxInt, "atk", kMaxInt, kMaxInt},
        {kMaxInt, "hp", -2147483647, -2147483647},
    };
    for (const Case& c : cases) {
        SaveSystem::getPetLevel(c.exp);
        EXPECT_EQ(SaveSystem::getPetRealStat(c.type, c.base), c.stat)
            << c.type << " " << c.base << " at " << c.exp;
    }
}

TEST_F(Levels, PlayerAndPetQueriesKeepSeparateRegisters) {
    SaveSystem::getLevel(20);
    SaveSystem::getPetLevel(kPetLevelStart10);
    EXPECT_EQ(SaveSystem::getNextExp(0), 32);
    // A player query between the pet query and the stat must not disturb the pet level, which is
    // still 10.
    SaveSystem::getLevel(kMaxInt);
    EXPECT_EQ(SaveSystem::getPetRealStat("hp", 30), 84);
}

TEST(LevelRegisters, StartOverWithEveryRuntime) {
    {
        engine::TestRuntime first;
        SaveSystem::getLevel(20);
        EXPECT_EQ(SaveSystem::getNextExp(0), 32);
    }
    engine::TestRuntime second;
    EXPECT_EQ(SaveSystem::getNextExp(0), 0);
}

}  // namespace
