/*
 * Checks the path from written notes to sound: names become note numbers and frequencies, a line
 * of text becomes steps with beats, and steps become timed tones, which musicLoop joins into a
 * repeating recipe.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/audio/melody.hpp"
#include "engine/audio/music_loop.hpp"

using namespace engine;

struct NoteCase {
    const char* name;
    int midi;
    double hz;
};

class NoteName : public testing::TestWithParam<NoteCase> {};

TEST_P(NoteName, GivesItsNumberAndFrequency) {
    EXPECT_EQ(parseNoteName(GetParam().name), GetParam().midi);
    EXPECT_NEAR(noteFrequency(GetParam().midi), GetParam().hz, 0.01);
}

// A4 is 69 at 440 Hz, and each semitone multiplies by 2^(1/12), so C4, nine lower, is 261.63. Cb4
// is C4 minus one, 59, although it sounds like a B of the octave below.
INSTANTIATE_TEST_SUITE_P(Names, NoteName,
                         testing::Values(NoteCase{"A4", 69, 440.0}, NoteCase{"C4", 60, 261.63},
                                         NoteCase{"F#5", 78, 739.99}, NoteCase{"Bb3", 58, 233.08},
                                         NoteCase{"Cb4", 59, 246.94}, NoteCase{"A0", 21, 27.5},
                                         NoteCase{"C8", 108, 4186.01}));

TEST(Melody, StepsCarryTheirBeatsAndRestsAndSkipBarLines) {
    auto steps = parseMelody("C5 E5:2 | -:0.5  G5");
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[1].note, 76);
    EXPECT_EQ(steps[1].beats, 2);
    EXPECT_TRUE(steps[2].rest);
    EXPECT_EQ(steps[2].beats, 0.5);
    // 1 + 2 + 0.5 + 1: a step without a number lasts one beat, and rests count as well.
    EXPECT_EQ(melodyBeats(steps), 4.5);
}

TEST(Melody, NotesStartOnTheirBeatsAndAreHeldPartOfThem) {
    SoundRecipe recipe;
    // The melody starts at 1 s with beats of 0.5 s. Its 4 beats end at 1 + 4 * 0.5 = 3, and A5
    // starts after two of them, at 2. It is held for half of its one second. The rest adds no
    // tone.
    double end = addMelody(recipe, parseMelody("A4 - A5:2"), 0.5, Tone{}, 1.0, 0.5);
    EXPECT_EQ(end, 3.0);
    ASSERT_EQ(recipe.tones.size(), 2u);
    EXPECT_EQ(recipe.tones[1].start, 2.0);
    EXPECT_EQ(recipe.tones[1].duration, 0.5);
    EXPECT_EQ(recipe.tones[1].frequency, 880.0);
}

class BadMelody : public testing::TestWithParam<const char*> {};

TEST_P(BadMelody, IsRefusedNamingTheStep) {
    std::string line = GetParam();
    try {
        parseMelody(line);
        FAIL() << "accepted " << line;
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("melody step"));
    }
}

// Covers a wrong letter, a missing or two-digit octave, lower case, and beats that are empty,
// zero, negative or no number. "E5 X" shows that steps after a good one are checked too.
INSTANTIATE_TEST_SUITE_P(Lines, BadMelody,
                         testing::Values("H4", "C", "C#", "C10", "c4", "C4:", "C4:0", "C4:-1",
                                         "C4:two", "C4:nan", "E5 X"));

// Eight melody beats of 0.5 s make 4 s. The bass turn lasts 1.5 s and so starts at 0, 1.5 and 3,
// and the next start, 4.5, would lie past the end.
TEST(MusicLoop, LastsItsLongestLineWhichShorterLinesFill) {
    MusicLoop loop;
    loop.beatSeconds = 0.5;
    loop.melody = "C5 D5 E5 F5 G5 A5 B5 C6";
    loop.bass = "C3:3";  // 3 beats: two full turns and a cut third
    SoundRecipe recipe = musicLoop(loop);
    EXPECT_EQ(recipe.seconds(), 4.0);
    EXPECT_TRUE(recipe.wrapTail);
    int bassNotes = 0;
    // C3 is about 131 Hz and the melody starts at C5, about 523 Hz, so 200 separates the two
    // lines.
    for (const Tone& t : recipe.tones) bassNotes += t.frequency < 200;
    EXPECT_EQ(bassNotes, 3);
    for (const Tone& t : recipe.tones) EXPECT_LT(t.start, 4.0);
}

TEST(MusicLoop, RefusesBadDrumsAndAnEmptyLoop) {
    MusicLoop loop;
    EXPECT_THROW(musicLoop(loop), std::invalid_argument);
    loop.melody = "C5";
    loop.drums = "k x";
    EXPECT_THROW(musicLoop(loop), std::invalid_argument);
    // The same loop passes once the unknown letter is gone, so "x" alone caused the refusal.
    loop.drums = "k s h -";
    EXPECT_EQ(musicLoop(loop).seconds(), 1.0);
}
