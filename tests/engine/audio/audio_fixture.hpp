#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/app/test_host.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"

// A host whose library holds a 0.1 s "beep" (five frames) and a one-second "tune", with a
// scene "field" of one object "Speaker" carrying a source for the tune.
class AudioFixture : public testing::Test {
  protected:
    static constexpr const char* kSpeaker = "Speaker";

    static engine::SoundRecipe toneOf(double seconds, double frequency) {
        engine::SoundRecipe recipe;
        engine::Tone tone;
        tone.duration = seconds;
        tone.frequency = frequency;
        recipe.tones.push_back(tone);
        recipe.length = seconds;
        return recipe;
    }

    void SetUp() override {
        audio().clips().add("beep", toneOf(0.1, 880));
        audio().clips().add("tune", toneOf(1.0, 440));
        host.registerScene("field", [](engine::Scene& scene) {
            scene.createObject(kSpeaker).addComponent<engine::AudioSource>("tune");
        });
        host.load("field");
    }

    engine::Audio& audio() { return engine::Audio::current(); }
    engine::RecordingAudio& recorder() { return audio().recorder(); }
    engine::AudioSource& speaker() {
        return *host.object(kSpeaker).getComponent<engine::AudioSource>();
    }
    engine::FrameIndex frame() { return host.manager().frameIndex(); }

    engine::TestHost host;
};
