/*
 * Checks the random sources by drawing from them: integers through range, whose top is included or
 * excluded on request, and floats through rangeFloat, which may return either end. The seeded
 * tests loop over many draws and compare bounds, spread and repeatability, while the scripted ones
 * queue values that are handed out first and then fall through to the stream of the seed. The
 * runtime tests show that logic and cosmetic draws come from separate streams. Seeds are fixed, so
 * the statistical limits see the same draws on each run.
 */
#include "engine/platform/random.hpp"
#include "engine/platform/runtime_factory.hpp"
#include "engine/platform/scripted_random.hpp"
#include "engine/platform/seeded_random.hpp"
#include "engine/platform/test_runtime.hpp"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <stdexcept>
#include <vector>

namespace {
using engine::ScriptedRandom;
using engine::SeededRandom;
using engine::Upper;

TEST(SeededRandom, UpperBoundIsIncludedOrExcludedAsAsked) {
    SeededRandom random(7);
    bool sawLowIncluded = false, sawTopIncluded = false, sawLowExcluded = false,
         saw99Excluded = false;
    // With 100 possible values, 100000 draws make it practically impossible to miss an end by
    // chance, so a flag that stays false means the end cannot come up. Both kinds of call share
    // one generator and take turns on its stream.
    for (int i = 0; i < 100000; ++i) {
        int included = random.range(1, 100, Upper::Included);
        ASSERT_GE(included, 1);
        ASSERT_LE(included, 100);
        sawLowIncluded |= included == 1;
        sawTopIncluded |= included == 100;

        int excluded = random.range(1, 100, Upper::Excluded);
        ASSERT_GE(excluded, 1);
        ASSERT_LT(excluded, 100) << "an excluded upper bound came up";
        sawLowExcluded |= excluded == 1;
        saw99Excluded |= excluded == 99;
    }
    EXPECT_TRUE(sawLowIncluded);
    EXPECT_TRUE(sawTopIncluded);
    EXPECT_TRUE(sawLowExcluded);
    EXPECT_TRUE(saw99Excluded);
}

TEST(SeededRandom, DrawsAreEvenAndRepeatForTheSameSeed) {
    // The first two share a seed and must agree draw by draw. The third has a neighbouring seed
    // and needs to differ only once, since two dice streams often agree on single draws.
    SeededRandom first(42), second(42), other(43);
    std::array<int, 6> counts{};
    bool differs = false;
    for (int i = 0; i < 60000; ++i) {
        int a = first.range(1, 6, Upper::Included);
        ASSERT_EQ(a, second.range(1, 6, Upper::Included));
        differs |= a != other.range(1, 6, Upper::Included);
        ++counts[static_cast<std::size_t>(a - 1)];
    }
    EXPECT_TRUE(differs);
    // 60000 draws over six faces give 10000 expected per face. The standard deviation is about 91,
    // so the margin of 500 is wide for an even source but catches a lopsided one.
    for (int count : counts) {
        EXPECT_GT(count, 9500);
        EXPECT_LT(count, 10500);
    }
}

TEST(SeededRandom, ExtremeAndSingleValueRanges) {
    SeededRandom random(1);
    EXPECT_EQ(random.range(5, 5, Upper::Included), 5);
    // An excluded top of 6 leaves 5 as the one possible value, the same as 5 to 5 included.
    EXPECT_EQ(random.range(5, 6, Upper::Excluded), 5);
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        // The full int range holds 2^32 values, so its width does not fit in an int. Seeing both
        // signs shows that the width was not cut short on the way.
        int v = random.range(INT_MIN, INT_MAX, Upper::Included);
        negative |= v < 0;
        positive |= v > 0;
        int w = random.range(INT_MIN, INT_MAX, Upper::Excluded);
        EXPECT_NE(w, INT_MAX);
    }
    EXPECT_TRUE(negative);
    EXPECT_TRUE(positive);
}

TEST(Random, EmptyOrBackwardRangesThrow) {
    SeededRandom random(1);
    EXPECT_THROW(random.range(5, 5, Upper::Excluded), std::invalid_argument);
    EXPECT_THROW(random.range(6, 5, Upper::Included), std::invalid_argument);
    // Nothing lies below INT_MIN, so the range is empty. Working out the last allowed value as top
    // minus one would overflow here, so the check has to come before such a step.
    EXPECT_THROW(random.range(INT_MIN, INT_MIN, Upper::Excluded), std::invalid_argument);
    EXPECT_THROW(random.rangeFloat(1.0f, 0.0f), std::invalid_argument);
    // Comparisons with NaN are false, so a plain test for "top below bottom" would let this one
    // through.
    EXPECT_THROW(random.rangeFloat(0.0f, std::nanf("")), std::invalid_argument);
}

TEST(SeededRandom, FloatsStayWithinBothEnds) {
    SeededRandom random(3);
    double sum = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = random.rangeFloat(-0.5f, 0.5f);
        ASSERT_GE(v, -0.5f);
        ASSERT_LE(v, 0.5f);
        sum += v;
    }
    // An even spread over a width of 1 has a standard error of about 0.002 for 20000 draws, so
    // 0.02 allows roughly ten times that.
    EXPECT_NEAR(sum / 20000, 0.0, 0.02);
    EXPECT_EQ(random.rangeFloat(2.5f, 2.5f), 2.5f);
}

TEST(ScriptedRandom, ReturnsQueuedValuesThenFallsBackToItsSeed) {
    ScriptedRandom random(9);
    // Integers and floats wait in separate queues: 42 is still next in line after the two float
    // draws below.
    random.queueInts({100, 1, 42});
    random.queueFloats({0.0f, 1.0f});
    EXPECT_EQ(random.range(1, 100, Upper::Included), 100);
    EXPECT_EQ(random.range(1, 100, Upper::Excluded), 1);
    EXPECT_EQ(random.rangeFloat(0.0f, 1.0f), 0.0f);
    EXPECT_EQ(random.rangeFloat(0.0f, 1.0f), 1.0f) << "a float range includes its upper end";
    EXPECT_EQ(random.range(0, 50, Upper::Included), 42);
    EXPECT_EQ(random.queuedInts(), 0u);

    // Five queued values have been handed out by now, yet the scripted source matches a fresh
    // generator from its first draw on. Queued values must not use up draws of the seed.
    SeededRandom same(9);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(random.range(1, 100, Upper::Included), same.range(1, 100, Upper::Included));
    }
}

TEST(ScriptedRandom, QueuedValueOutsideTheAskedRangeThrowsAndStaysQueued) {
    ScriptedRandom random(1);
    random.queueInts({100});
    // 100 is legal for an included top but not for an excluded one. The refusal must leave it
    // queued, so the next call with the included top still gets it.
    EXPECT_THROW(random.range(1, 100, Upper::Excluded), std::logic_error);
    EXPECT_EQ(random.queuedInts(), 1u);
    EXPECT_EQ(random.range(1, 100, Upper::Included), 100);

    random.queueFloats({1.5f});
    EXPECT_THROW(random.rangeFloat(0.0f, 1.0f), std::logic_error);
}

TEST(RuntimeRandom, CosmeticDrawsDoNotShiftLogicDraws) {
    // The same seed with and without cosmetic draws in between gives the same logic draws.
    engine::TestRuntimeOptions options;
    options.seed = 77;
    std::vector<int> quiet, busy;
    {
        // Each block ends its runtime before the next begins, so both start again from seed 77.
        engine::TestRuntime rt(options);
        for (int i = 0; i < 50; ++i) {
            quiet.push_back(rt.runtime().logicRandom().range(1, 100, Upper::Included));
        }
    }
    {
        engine::TestRuntime rt(options);
        for (int i = 0; i < 50; ++i) {
            rt.runtime().cosmeticRandom().rangeFloat(-1.0f, 1.0f);
            rt.runtime().cosmeticRandom().range(0, 10, Upper::Excluded);
            busy.push_back(rt.runtime().logicRandom().range(1, 100, Upper::Included));
        }
    }
    EXPECT_EQ(quiet, busy);
}

TEST(RuntimeRandom, LogicAndCosmeticSourcesDrawDifferently) {
    SeededRandom logic(5), cosmetic(engine::cosmeticSeed(5));
    int same = 0;
    for (int i = 0; i < 100; ++i) {
        same += logic.range(1, 100, Upper::Included) == cosmetic.range(1, 100, Upper::Included);
    }
    // Two unrelated streams over 100 values agree about once in 100 draws. Ten or more matches
    // would mean that the cosmetic seed follows the logic seed too closely.
    EXPECT_LT(same, 10);
}

}  // namespace
