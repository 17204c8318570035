/*
 * Drives the music player through screen loads on a test host whose audio back end records events,
 * so an unwanted restart shows up as a second Play event. The fixture registers its screens and
 * sets the music preference to 1 before a test loads WorldScene, which creates the player. The
 * tests then reach it through its static instance and compare its playing state with the recorded
 * Play and Stop events.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/menu_music.hpp"
#include "data/music_script.hpp"
#include "data/pref_keys.hpp"
#include "engine/app/test_host.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/platform/log.hpp"

namespace {

using engine::AudioEventKind;

// Two screens that both hold the music object, and one without it.
class MusicPlayer : public testing::Test {
  protected:
    void SetUp() override {
        host.registerScene("WorldScene", [](engine::Scene& scene) { MenuMusic::create(scene); });
        host.registerScene("StatusScene", [](engine::Scene& scene) {
            scene.createObject("Panel");
            MenuMusic::create(scene);
        });
        host.registerScene("BattleScene",
                           [](engine::Scene& scene) { scene.createObject("Field"); });
        host.runtime().prefs().setInt(PrefKeys::musicEnable, 1);
    }

    engine::RecordingAudio& recorder() { return engine::Audio::current().recorder(); }
    // Throws when there is no instance, so a test that asks for the player too early fails with a
    // message instead of dereferencing null.
    MusicScript& player() {
        MusicScript* instance = MusicScript::Instance();
        if (!instance) throw std::runtime_error("no music player");
        return *instance;
    }
    bool playing() {
        return player().gameObject().getComponent<engine::AudioSource>()->isPlaying();
    }
    // Destroyed objects are left out, because a duplicate that has been marked destroyed can still
    // stand in the scene's list.
    int musicObjects() {
        int count = 0;
        for (const auto& object : host.scene().objects()) {
            if (object->compareTag(MusicScript::kTag) && !object->isDestroyed()) ++count;
        }
        return count;
    }

    engine::TestHost host;
};

TEST_F(MusicPlayer, SceneLoadsKeepOneMusicObjectAndTheMusicPlaysOnWithoutARestart) {
    EXPECT_EQ(MusicScript::Instance(), nullptr);
    host.load("WorldScene");
    MusicScript* first = &player();
    player().PlayMusic();
    host.step();

    host.load("StatusScene");
    host.load("WorldScene");
    host.step();
    host.load("BattleScene");
    host.step();

    // BattleScene creates no music object of its own, so the one found here must have been carried
    // over from the first load. The same pointer shows that the later copies gave way to it.
    EXPECT_EQ(MusicScript::Instance(), first);
    EXPECT_EQ(musicObjects(), 1);
    EXPECT_TRUE(playing());
    EXPECT_EQ(recorder().eventsOf(AudioEventKind::Play).size(), 1u);
    EXPECT_TRUE(recorder().eventsOf(AudioEventKind::Stop).empty());
    const auto plays = recorder().eventsOf(AudioEventKind::Play);
    EXPECT_EQ(plays.front().clip, MenuMusic::kClip);
    EXPECT_TRUE(plays.front().loop);
}

TEST_F(MusicPlayer, PlayingAgainWhilePlayingDoesNotRestartAndAfterAStopPlaysAgain) {
    host.load("WorldScene");
    player().PlayMusic();
    host.step();
    player().PlayMusic();
    EXPECT_EQ(recorder().eventsOf(AudioEventKind::Play).size(), 1u);

    player().StopMusic();
    EXPECT_FALSE(playing());
    player().PlayMusic();
    EXPECT_TRUE(playing());
    EXPECT_EQ(recorder().eventsOf(AudioEventKind::Play).size(), 2u);
}

TEST_F(MusicPlayer, WithMusicOffPlayPlaysNothingAndStopStillStops) {
    host.load("WorldScene");
    player().PlayMusic();
    engine::LogCapture log;
    // Turning the preference off does not stop the music by itself; the StopMusic call below does,
    // hence exactly one Stop event.
    host.runtime().prefs().setInt(PrefKeys::musicEnable, 0);

    player().StopMusic();
    player().PlayMusic();

    EXPECT_FALSE(playing());
    EXPECT_EQ(recorder().eventsOf(AudioEventKind::Stop).size(), 1u);
    EXPECT_EQ(recorder().eventsOf(AudioEventKind::Play).size(), 1u);
    EXPECT_TRUE(log.contains("play?"));
    // The line with the value is logged only once playing is allowed, while "play?" appears even
    // when the preference refuses it.
    EXPECT_FALSE(log.contains("test music enable:"));

    host.runtime().prefs().setInt(PrefKeys::musicEnable, 1);
    player().PlayMusic();
    EXPECT_TRUE(playing());
    EXPECT_TRUE(log.contains("test music enable:1"));
}

TEST_F(MusicPlayer, OnlyOneMeansOn) {
    host.load("WorldScene");
    // A plain non-zero check would let 2 through; the player must compare with 1.
    host.runtime().prefs().setInt(PrefKeys::musicEnable, 2);
    player().PlayMusic();
    EXPECT_FALSE(playing());
}

TEST_F(MusicPlayer, AStoppedPlayerStaysSilentAcrossScreensUntilAScreenPlaysIt) {
    host.load("WorldScene");
    player().PlayMusic();
    player().StopMusic();
    host.load("StatusScene");
    host.step();
    EXPECT_FALSE(playing());
    // StatusScene creates a music object again, yet the count stays at the one Play from before
    // the stop.
    EXPECT_EQ(recorder().eventsOf(AudioEventKind::Play).size(), 1u);
}

}  // namespace
