/*
 * Checks the library that keeps sound recipes under string keys and makes their samples. Recipes
 * are compared by value, an add that is refused leaves the library as it was, and errors name the
 * key concerned.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>

#include "engine/audio/clip_library.hpp"
#include "engine/audio/stock_sounds.hpp"
#include "engine/audio/synthesizer.hpp"

using namespace engine;

TEST(ClipLibrary, LooksClipsUpByKeyAndKeepsTheirSamples) {
    AudioClipLibrary clips;
    clips.add("coin", sounds::coin());
    EXPECT_TRUE(clips.contains("coin"));
    EXPECT_EQ(clips.seconds("coin"), sounds::coin().seconds());
    const auto& samples = clips.samples("coin");
    EXPECT_EQ(samples, synthesize(sounds::coin()));
    // Comparing addresses shows that the second call returns the same stored samples and not an
    // equal new set.
    EXPECT_EQ(&clips.samples("coin"), &samples) << "made once, then kept";
}

// Equal recipes make a repeated add harmless, so setup code may run twice. A different recipe
// under a used key throws, and the first one stays.
TEST(ClipLibrary, TheSameRecipeMayBeRegisteredAgainButNotAnotherUnderItsKey) {
    AudioClipLibrary clips;
    clips.add("hit", sounds::hit(600));
    EXPECT_NO_THROW(clips.add("hit", sounds::hit(600)));
    EXPECT_THROW(clips.add("hit", sounds::hit(700)), std::invalid_argument);
    EXPECT_EQ(clips.recipe("hit"), sounds::hit(600));
    EXPECT_EQ(clips.keys(), std::vector<std::string>{"hit"});
}

TEST(ClipLibrary, UnknownKeysAreNamedInTheError) {
    AudioClipLibrary clips;
    // ThrowsMessage runs the call itself, so it has to be wrapped in a lambda.
    EXPECT_THAT([&] { clips.seconds("ghost"); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("'ghost'")));
    EXPECT_THROW(clips.samples("ghost"), std::invalid_argument);
}

// One way to make a valid recipe invalid.
struct BadRecipe {
    const char* name;
    std::function<void(SoundRecipe&)> spoil;
};

void PrintTo(const BadRecipe& c, std::ostream* out) {
    *out << c.name;
}

class InvalidRecipe : public testing::TestWithParam<BadRecipe> {};

TEST_P(InvalidRecipe, IsRefusedWithTheKeyAndNothingIsRegistered) {
    // Starts from a valid stock sound and spoils one thing, so the refusal can have no other
    // cause.
    SoundRecipe recipe = sounds::click();
    GetParam().spoil(recipe);
    AudioClipLibrary clips;
    EXPECT_THAT([&] { clips.add("click", recipe); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("'click'")));
    EXPECT_FALSE(clips.contains("click"));
}

// Some values lie right on a limit and show that the limit itself is refused: a duration of 0, a
// frequency of 0 and a pulse width of 1.
INSTANTIATE_TEST_SUITE_P(
    Recipes, InvalidRecipe,
    testing::Values(
        BadRecipe{"NoTones", [](SoundRecipe& r) { r.tones.clear(); }},
        BadRecipe{"NegativeLength", [](SoundRecipe& r) { r.length = -1; }},
        BadRecipe{"ZeroDuration", [](SoundRecipe& r) { r.tones[0].duration = 0; }},
        BadRecipe{"ZeroFrequency", [](SoundRecipe& r) { r.tones[0].frequency = 0; }},
        BadRecipe{
            "NotANumber",
            [](SoundRecipe& r) { r.tones[0].gain = std::numeric_limits<double>::quiet_NaN(); }},
        BadRecipe{"SustainAboveOne", [](SoundRecipe& r) { r.tones[0].envelope.sustain = 2; }},
        BadRecipe{"PulseWidthOne", [](SoundRecipe& r) { r.tones[0].pulseWidth = 1; }},
        BadRecipe{"NegativeRelease", [](SoundRecipe& r) { r.tones[0].envelope.release = -0.1; }},
        BadRecipe{"TooLong", [](SoundRecipe& r) { r.length = 301; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClipLibrary, AnEmptyKeyIsRefused) {
    AudioClipLibrary clips;
    EXPECT_THROW(clips.add("", sounds::click()), std::invalid_argument);
}
