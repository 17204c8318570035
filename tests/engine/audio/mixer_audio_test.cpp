/*
 * Checks that audio can play through a real mixer, falls back to its recorder when the mixer
 * cannot open a device, and can be switched back again. Each test sets SDL_AUDIODRIVER before it
 * calls useMixer, since SDL reads that variable when it opens the audio device. LogCapture starts
 * before that call too where the tests search the log afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio_fixture.hpp"
#include "engine/audio/mixer_audio.hpp"
#include "engine/platform/env_override.hpp"
#include "engine/platform/log.hpp"

using namespace engine;

namespace {
bool anyWarningOrError(const LogCapture& log) {
    for (const auto& line : log.lines()) {
        if (line.find("[warning]") != std::string::npos ||
            line.find("[error]") != std::string::npos)
            return true;
    }
    return false;
}
}  // namespace

using MixerAudioTest = AudioFixture;

TEST_F(MixerAudioTest, OpensOnTheDummyDriverAndPlaysStopsAndSetsVolume) {
    EnvOverride driver("SDL_AUDIODRIVER", "dummy");
    LogCapture log;
    audio().useMixer();
    speaker().setLoop(true);
    speaker().play();
    MixerAudio* mixer = audio().mixer();
    ASSERT_NE(mixer, nullptr);
    EXPECT_TRUE(mixer->isOpen());
    EXPECT_TRUE(speaker().isPlaying());
    // While the mixer is in use, asking for the recorder is an error.
    EXPECT_THROW(audio().recorder(), std::logic_error);

    // The first voice of a fresh mixer is number 1.
    EXPECT_TRUE(mixer->isSounding(1));
    EXPECT_EQ(mixer->mixerVolume(1), 128);
    speaker().setVolume(0.5f);
    EXPECT_EQ(mixer->mixerVolume(1), 64);
    speaker().playOneShot("beep", 0.5f);
    // The speaker's volume and the shot's own volume multiply: 128 * 0.5 * 0.5 = 32.
    EXPECT_EQ(mixer->mixerVolume(2), 32);
    speaker().stop();
    EXPECT_FALSE(mixer->isSounding(1));
    EXPECT_FALSE(mixer->isSounding(2));
    EXPECT_FALSE(anyWarningOrError(log)) << testing::PrintToString(log.lines());
}

TEST_F(MixerAudioTest, WithoutASoundCardItSaysSoOnceAndRecordsInstead) {
    EnvOverride driver("SDL_AUDIODRIVER", "no-such-driver");
    LogCapture log;
    audio().useMixer();
    speaker().play();
    speaker().playOneShot("beep");
    audio().useMixer();
    speaker().playOneShot("beep");
    EXPECT_EQ(audio().mixer(), nullptr);
    // One play and two one-shots make three events, so the second useMixer must not clear the
    // list.
    EXPECT_EQ(audio().recorder().events().size(), 3u);
    int notices = 0;
    for (const auto& line : log.lines()) notices += line.find("no sound card") != std::string::npos;
    EXPECT_EQ(notices, 1);
}

TEST_F(MixerAudioTest, SwitchingBackEndsSilencesWhatTheOldOnePlayed) {
    EnvOverride driver("SDL_AUDIODRIVER", "dummy");
    audio().useMixer();
    speaker().setLoop(true);
    speaker().play();
    ASSERT_NE(audio().mixer(), nullptr);
    audio().useRecorder();
    EXPECT_FALSE(speaker().isPlaying());
    speaker().play();
    EXPECT_TRUE(speaker().isPlaying());
    // The first play went to the mixer, so only the one after the switch is recorded.
    EXPECT_EQ(audio().recorder().events().size(), 1u);
}
