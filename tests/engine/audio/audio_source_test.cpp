/*
 * Plays clips through an AudioSource and compares what the recorder noted, event by event, with
 * frame, volume and loop flag. The fixture supplies a looked-up "Speaker" with the one-second
 * "tune" and a 0.1 s "beep". A frame lasts 0.02 s, so they sound for 50 and 5 frames, and most
 * expected frame numbers follow from that. Sounds that end by themselves leave no Stop event;
 * those cut short do.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "audio_fixture.hpp"
#include "engine/platform/log.hpp"

using namespace engine;
using Kind = AudioEventKind;

namespace {
// Fills an event in the order of its fields; the source comes last here so that it can default to
// the fixture's object.
AudioEvent event(FrameIndex frame, Kind kind, const std::string& clip, float volume, bool loop,
                 const std::string& source = "Speaker") {
    return AudioEvent{frame, kind, source, clip, volume, loop};
}
}  // namespace

using AudioSourceTest = AudioFixture;

// Two steps lead to frame 2, and each further step adds one. The one-shot is recorded with its own
// volume times the source's, 0.5 * 0.5 = 0.25. stop() ends the main clip first and then the
// one-shot, and setLoop() records nothing.
TEST_F(AudioSourceTest, PlayVolumeOneShotAndStopAreRecordedInOrderWithTheirFrames) {
    host.step(2);
    speaker().setLoop(true);
    speaker().play();
    host.step();
    speaker().setVolume(0.5f);
    host.step();
    speaker().playOneShot("beep", 0.5f);
    speaker().stop();

    EXPECT_THAT(recorder().events(),
                testing::ElementsAre(event(2, Kind::Play, "tune", 1, true),
                                     event(3, Kind::Volume, "tune", 0.5f, true),
                                     event(4, Kind::PlayOneShot, "beep", 0.25f, false),
                                     event(4, Kind::Stop, "tune", 0.5f, true),
                                     event(4, Kind::Stop, "beep", 0.25f, false)));
}

TEST_F(AudioSourceTest, ALoopingSourcePlaysUntilItIsStopped) {
    speaker().setLoop(true);
    speaker().play();
    // Ten seconds are ten lengths of the tune, so it can only still be playing because it loops.
    host.stepSeconds(10);
    EXPECT_TRUE(speaker().isPlaying());
    speaker().stop();
    EXPECT_FALSE(speaker().isPlaying());
    EXPECT_EQ(recorder().eventsOf(Kind::Stop).size(), 1u);
}

struct OnceCase {
    const char* name;
    std::function<void(AudioSource&)> start;
    int frames;  // how long the clip sounds
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of OnceCase.
// It makes failures show the name of the case.
void PrintTo(const OnceCase& c, std::ostream* out) {
    *out << c.name;
}

// AudioFixture is already a testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class SoundPlayedOnce : public AudioFixture, public testing::WithParamInterface<OnceCase> {};

TEST_P(SoundPlayedOnce, StopsByItselfWhenItsLengthHasPassed) {
    GetParam().start(speaker());
    // Stops one frame short of the end: after 49 of 50 frames for the tune, or 4 of 5 for the
    // beep, the sound must still be there.
    host.step(GetParam().frames - 1);
    EXPECT_TRUE(speaker().isPlaying());
    host.step();
    EXPECT_FALSE(speaker().isPlaying());
    // It ended on its own: stopping afterwards has nothing left to stop.
    speaker().stop();
    EXPECT_TRUE(recorder().eventsOf(Kind::Stop).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sources, SoundPlayedOnce,
    testing::Values(OnceCase{"MainClipWithoutLoop", [](AudioSource& s) { s.play(); }, 50},
                    OnceCase{"OneShot", [](AudioSource& s) { s.playOneShot("beep"); }, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// The volume event carries loop = false because setLoop() comes after it. It is recorded although
// nothing is playing yet.
TEST_F(AudioSourceTest, VolumeZeroPlaysSilentlyButIsRecordedAsPlayed) {
    speaker().setVolume(0);
    speaker().setLoop(true);
    speaker().play();
    speaker().playOneShot("beep");
    EXPECT_TRUE(speaker().isPlaying());
    EXPECT_THAT(recorder().events(),
                testing::ElementsAre(event(0, Kind::Volume, "tune", 0, false),
                                     event(0, Kind::Play, "tune", 0, true),
                                     event(0, Kind::PlayOneShot, "beep", 0, false)));
}

// A restart is recorded as a Stop and a Play in the same frame. The beep ended by itself at frame
// 5 and so has no Stop.
TEST_F(AudioSourceTest, PlayingAgainRestartsTheMainClipButLeavesOneShotsAlone) {
    speaker().playOneShot("beep");
    speaker().play();
    host.step(30);
    speaker().play();
    EXPECT_THAT(recorder().events(),
                testing::ElementsAre(event(0, Kind::PlayOneShot, "beep", 1, false),
                                     event(0, Kind::Play, "tune", 1, false),
                                     event(30, Kind::Stop, "tune", 1, false),
                                     event(30, Kind::Play, "tune", 1, false)));
    // This leads to frame 79. The first play would have ended at 50, while the restart at 30 lasts
    // until 80.
    host.step(49);
    EXPECT_TRUE(speaker().isPlaying()) << "the restart counts its length afresh";
}

TEST_F(AudioSourceTest, VolumeIsClampedAndRejectsNotANumber) {
    speaker().setVolume(1.5f);
    EXPECT_EQ(speaker().volume(), 1.0f);
    speaker().setVolume(-2);
    EXPECT_EQ(speaker().volume(), 0.0f);
    // NaN compares false with both bounds, so clamping alone could not be relied on to catch it.
    // The refused call must leave the volume as it was.
    EXPECT_THROW(speaker().setVolume(std::numeric_limits<float>::quiet_NaN()),
                 std::invalid_argument);
    EXPECT_EQ(speaker().volume(), 0.0f);
    EXPECT_THROW(speaker().playOneShot("beep", std::nanf("")), std::invalid_argument);
    EXPECT_FALSE(speaker().isPlaying());
}

TEST_F(AudioSourceTest, UnknownOrMissingClipsAreRefusedWithTheirNames) {
    // Setting an unknown clip is accepted; the refusal comes when it is played.
    speaker().setClip("nothing");
    try {
        speaker().play();
        FAIL() << "an unknown clip played";
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("'nothing'"));
        EXPECT_THAT(error.what(), testing::HasSubstr("Speaker"));
    }
    EXPECT_THROW(speaker().playOneShot("missing"), std::invalid_argument);
    speaker().setClip("");
    // invalid_argument derives from logic_error, so this line would accept either of them.
    EXPECT_THROW(speaker().play(), std::logic_error);
    EXPECT_TRUE(recorder().events().empty());
}

TEST_F(AudioSourceTest, AnInactiveSourceWarnsAndPlaysNothing) {
    // Has to exist before play() is called, to catch the warning.
    LogCapture log;
    host.object(kSpeaker).setActive(false);
    speaker().play();
    speaker().playOneShot("beep");
    EXPECT_FALSE(speaker().isPlaying());
    EXPECT_TRUE(recorder().events().empty());
    EXPECT_TRUE(log.contains("audio source on 'Speaker' is inactive; 'tune' is not played"));
}

// One way of silencing a source, with the frame in which its stops must be recorded.
struct SilencingCase {
    const char* name;
    std::function<void(TestHost&, GameObject&)> act;
    FrameIndex stopFrame;  // destruction waits for the end of the frame
};

void PrintTo(const SilencingCase& c, std::ostream* out) {
    *out << c.name;
}

class SilencedSource : public AudioFixture, public testing::WithParamInterface<SilencingCase> {};

TEST_P(SilencedSource, StopsEverythingItPlaysAndRecordsTheStops) {
    speaker().setLoop(true);
    speaker().play();
    speaker().playOneShot("beep");
    // The beep lasts 5 frames, so it is still sounding here. A wait beyond its length would let it
    // end by itself, without the Stop that the test expects.
    host.step(2);
    GetParam().act(host, host.object(kSpeaker));
    // Needed for the destroyed object, whose stops come at frame 3; the other two ways stop at
    // once, at frame 2.
    host.step();
    EXPECT_THAT(recorder().eventsOf(Kind::Stop),
                testing::ElementsAre(event(GetParam().stopFrame, Kind::Stop, "tune", 1, true),
                                     event(GetParam().stopFrame, Kind::Stop, "beep", 1, false)));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SilencedSource,
    testing::Values(
        SilencingCase{"ObjectDeactivated", [](TestHost&, GameObject& o) { o.setActive(false); }, 2},
        SilencingCase{
            "SourceDisabled",
            [](TestHost&, GameObject& o) { o.getComponent<AudioSource>()->setEnabled(false); }, 2},
        SilencingCase{"ObjectDestroyed", [](TestHost& h, GameObject& o) { h.scene().destroy(o); },
                      3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, ACopyTakesTheSettingsButNoneOfTheOriginalsSound) {
    speaker().setVolume(0.7f);
    speaker().setLoop(true);
    speaker().play();
    GameObject& copy = host.scene().instantiate(host.object(kSpeaker));
    auto& copied = *copy.getComponent<AudioSource>();
    EXPECT_EQ(copied.clip(), "tune");
    EXPECT_EQ(copied.volume(), 0.7f);
    EXPECT_TRUE(copied.loop());
    EXPECT_FALSE(copied.isPlaying());

    // Drops the events of the original, so that whatever is recorded from here on would come from
    // the copy.
    recorder().clear();
    // Neither stopping nor destroying the copy may record a Stop, since it has no sound of its
    // own.
    copied.stop();
    host.scene().destroy(copy);
    host.step();
    EXPECT_TRUE(recorder().events().empty());
    EXPECT_TRUE(speaker().isPlaying());
}

TEST_F(AudioSourceTest, MusicOnAnObjectKeptAcrossLoadsPlaysOnWhileTheRestStops) {
    host.registerScene("menu", [](Scene& scene) {
        GameObject& bgm = scene.createObject("BGM");
        bgm.addComponent<AudioSource>("tune", 1.0f, true);
        bgm.dontDestroyOnLoad();
        scene.createObject(kSpeaker).addComponent<AudioSource>("beep");
    });
    host.registerScene("battle", [](Scene&) {});
    host.load("menu");
    // The pointer is used again after the next load, which works because dontDestroyOnLoad() keeps
    // its object alive.
    auto* music = host.object("BGM").getComponent<AudioSource>();
    music->play();
    // This is now the menu's "Speaker", which carries the beep; the fixture's scene has been
    // replaced.
    speaker().setLoop(true);
    speaker().play();
    host.step(3);
    recorder().clear();

    host.load("battle");
    // 100 frames are two lengths of the tune, so the music also has to loop across the change of
    // scene.
    host.step(100);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_THAT(recorder().events(), testing::ElementsAre(event(5, Kind::Stop, "beep", 1, true)));
}

TEST_F(AudioSourceTest, EachRuntimeHasItsOwnLibraryAndRecording) {
    speaker().play();
    {
        // A second host makes its own runtime the current one until the block ends. After that
        // Audio::current(), and with it recorder(), leads back to the fixture's.
        TestHost other;
        EXPECT_FALSE(Audio::current().clips().contains("tune"));
        EXPECT_TRUE(Audio::current().recorder().events().empty());
    }
    EXPECT_EQ(recorder().events().size(), 1u);
}
