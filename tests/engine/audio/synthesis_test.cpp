/*
 * Checks the synthesizer in two ways. Stock clips are compared with pinned hashes of their whole
 * output, which catches any change at all, while small recipes built with single are measured for
 * loudness and pitch, which tells what went wrong. The measuring helpers take ranges of sample
 * indices with the end left out. One second is 22050 samples, so index 2205 stands for 0.1 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/oscillator.hpp"
#include "engine/audio/stock_music.hpp"
#include "engine/audio/stock_sounds.hpp"
#include "engine/audio/synthesizer.hpp"

using namespace engine;

namespace {
// FNV-1a over 64 bits. Each sample is fed low byte first by shifting, so the hash does not depend
// on the byte order of the machine.
std::uint64_t fnv1a(const std::vector<std::int16_t>& samples) {
    std::uint64_t hash = 14695981039346656037ull;
    for (std::int16_t s : samples) {
        auto u = static_cast<std::uint16_t>(s);
        for (int byte = 0; byte < 2; ++byte) {
            hash ^= (u >> (8 * byte)) & 0xff;
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

SoundRecipe single(Tone tone, double length = 0) {
    SoundRecipe recipe;
    recipe.tones.push_back(tone);
    recipe.length = length;
    return recipe;
}

// A steady tone passes from negative to non-negative once a cycle, so the count divided by the
// range's time is its frequency.
int risingZeroCrossings(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    int count = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        if (s[i - 1] < 0 && s[i] >= 0) ++count;
    }
    return count;
}

// Scaled so that a constant signal at 32767 gives 1. The range must not be empty, or the division
// is 0 / 0.
double rms(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(to - from)) / 32767;
}
}  // namespace

struct PinnedClip {
    const char* name;
    SoundRecipe recipe;
    std::uint64_t hash;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PinnedClip. Without it a failure would print the struct's raw bytes.
void PrintTo(const PinnedClip& clip, std::ostream* out) {
    *out << clip.name;
}

class StockClip : public testing::TestWithParam<PinnedClip> {};

// The samples of these clips are pinned: a change to the synthesiser that alters any of them
// shows here, and two runs (or two builds) that disagree fail the same way.
TEST_P(StockClip, SynthesisesToTheSameSamplesEveryTime) {
    const PinnedClip& clip = GetParam();
    auto first = synthesize(clip.recipe);
    auto second = synthesize(clip.recipe);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.size(), clipSampleCount(clip.recipe));
    EXPECT_EQ(fnv1a(first), clip.hash) << std::hex << "got 0x" << fnv1a(first);
}

// The last argument turns the clip names into test names, so they must be unique and hold only
// characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(
    Pinned, StockClip,
    testing::Values(PinnedClip{"Click", sounds::click(), 0xbd918b8a24115bc3ull},
                    PinnedClip{"Break", sounds::breakSound(300), 0xe0b5c3920e4911d4ull},
                    PinnedClip{"Sparkle", sounds::sparkle(), 0x049e9502b83a8d83ull},
                    PinnedClip{"Fanfare", sounds::fanfare(), 0x4f73f1dd2c41251eull},
                    PinnedClip{"AdventureTheme", music::adventureTheme(), 0x52adb5bace7c004aull}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Synthesizer, ToneSoundsAtItsFrequencyForItsLengthThenFallsSilent) {
    SoundRecipe recipe = single(Tone{.start = 0.1,
                                     .duration = 0.5,
                                     .frequency = 441,
                                     .gain = 0.8,
                                     .envelope = {0.01, 0.05, 0.8, 0.05}},
                                1.0);
    auto s = synthesize(recipe);
    ASSERT_EQ(s.size(), 22050u);
    EXPECT_EQ(rms(s, 0, 2205), 0) << "silent before its start";
    // 0.2 s in the held part: 441 Hz gives 88 or 89 cycles.
    int cycles = risingZeroCrossings(s, 4410, 8820);
    EXPECT_GE(cycles, 87);
    EXPECT_LE(cycles, 89);
    // A sine's RMS is its peak divided by the square root of 2. The peak here is gain times
    // sustain level, 0.8 * 0.8 = 0.64, which gives about 0.45.
    EXPECT_NEAR(rms(s, 4410, 8820), 0.8 * 0.8 / std::sqrt(2.0), 0.02);
    // The tone ends at 0.1 + 0.5 = 0.6 s and its release takes 0.05 s more, so sound stops near
    // sample 14333.
    EXPECT_EQ(rms(s, 14400, 22050), 0) << "silent after its release";
}

TEST(Synthesizer, ASlideEndsAtItsTargetFrequency) {
    auto s = synthesize(
        single(Tone{.duration = 1.0, .frequency = 220, .slide = 2, .envelope = {0, 0, 1, 0}}));
    // Over the last 0.1 s the pitch is within 5 % of 440 Hz.
    int cycles = risingZeroCrossings(s, 19845, 22050);
    // A slide of 2 doubles 220 Hz to 440 Hz. At 440 Hz the 2205 samples would hold 44 cycles, and
    // slightly fewer while the pitch is still rising.
    EXPECT_GE(cycles, 41);
    EXPECT_LE(cycles, 45);
}

TEST(Synthesizer, LoudMixesAreClippedNotWrappedAround) {
    SoundRecipe recipe;
    for (int i = 0; i < 4; ++i) {
        recipe.tones.push_back(Tone{.duration = 0.1,
                                    .frequency = 100,
                                    .wave = Waveform::Square,
                                    .gain = 1,
                                    .envelope = {0, 0, 1, 0}});
    }
    auto s = synthesize(recipe);
    // The square's jump is smoothed over its first sample; the rest of its first half-cycle
    // adds up far past full scale and must stay at the top.
    int atTop = 0;
    // At 100 Hz a half-cycle is about 110 samples, so indices 2 to 99, 98 in all, lie inside the
    // first one.
    for (std::size_t i = 2; i < 100; ++i) atTop += s[i] == 32767;
    EXPECT_EQ(atTop, 98);
}

TEST(Synthesizer, NoiseFollowsTheRecipesSeed) {
    SoundRecipe recipe = single(Tone{
        .duration = 0.05, .frequency = 22050, .wave = Waveform::Noise, .envelope = {0, 0, 1, 0}});
    auto first = synthesize(recipe);
    // The first run used the default seed, so this test needs that default to be something other
    // than 2.
    recipe.seed = 2;
    auto reseeded = synthesize(recipe);
    EXPECT_NE(first, reseeded);
    EXPECT_GT(rms(first, 0, first.size()), 0.2);
}

TEST(Synthesizer, AWrappedTailSoundsAtTheStartOfTheLoop) {
    Tone late{.start = 0.9, .duration = 0.3, .frequency = 440, .envelope = {0, 0, 1, 0}};
    SoundRecipe cut = single(late, 1.0);
    SoundRecipe wrapped = cut;
    wrapped.wrapTail = true;
    auto plain = synthesize(cut);
    auto looped = synthesize(wrapped);
    // The tone runs from 0.9 s to 1.2 s in a clip of 1 s. Without wrapping the last 0.2 s are
    // dropped; with it they land on samples 0 to 4410.
    EXPECT_EQ(rms(plain, 0, 2205), 0);
    EXPECT_GT(rms(looped, 0, 2205), 0.3);
    // Between 0.3 s and 0.9 s there is neither tail nor tone.
    EXPECT_EQ(rms(looped, 6615, 19845), 0);
}

TEST(Synthesizer, OwnSineMatchesTheLibrarySine) {
    for (int i = 0; i < 1000; ++i) {
        double turn = i / 1000.0;
        // The argument is in turns, so 0.25 is a quarter circle, and std::sin needs it multiplied
        // by two pi.
        EXPECT_NEAR(sineOfTurn(turn), std::sin(turn * 6.283185307179586), 1e-6) << turn;
    }
}
