/*
 * Checks what the world map shares with the services around it: the menu music, the resource bar
 * and the two ad engines. Preferences are stored before openReady, so that the opening map meets
 * them, and the tests then look at the live objects through tm() or the tagged music object.
 */
#include "data/load_game_info.hpp"
#include "data/music_script.hpp"
#include "services/fallback_ad_engine.hpp"
#include "services/primary_ad_engine.hpp"
#include "world_fixture.hpp"

namespace {

struct ScreenServicesTest : WorldFixture {
    void SetUp() override {
        WorldFixture::SetUp();
        prefs().setInt(PrefKeys::tutorialSeq, 5);
    }
    engine::AudioSource& music() {
        // Both lookups are dereferenced unchecked, so call this only once the map has been opened
        // and the tagged object exists.
        return *host.scene().findWithTag(MusicScript::kTag)->getComponent<engine::AudioSource>();
    }
};

TEST_F(ScreenServicesTest, TheMenuMusicPlaysByTheMusicSetting) {
    for (auto [setting, playing] : {std::pair{1, true}, {0, false}}) {
        SCOPED_TRACE(setting);
        prefs().setInt(PrefKeys::musicEnable, setting);
        openReady();
        EXPECT_EQ(music().isPlaying(), playing);
        // The music object outlives a reload of the map, so music left playing here would still
        // sound in the second round, which expects silence.
        if (playing) music().stop();
    }
}

TEST_F(ScreenServicesTest, TheVideoMusicCallsStopAndStartTheMenuMusicWhateverTheSetting) {
    prefs().setInt(PrefKeys::musicEnable, 0);
    openReady();
    tm().startMusic();
    EXPECT_TRUE(music().isPlaying());
    tm().stopMusic();
    EXPECT_FALSE(music().isPlaying());
}

TEST_F(ScreenServicesTest, TheMusicGoesOnAcrossAReloadOfTheMap) {
    prefs().setInt(PrefKeys::musicEnable, 1);
    openReady();
    engine::AudioSource* before = &music();
    host.tap("Canvas/NavBar/MapButton");
    host.step();
    EXPECT_EQ(&music(), before);
    EXPECT_TRUE(music().isPlaying());
    // A second tagged object would mean that the reloaded map had added its own music beside the
    // surviving one.
    EXPECT_EQ(host.scene().findObjectsWithTag(MusicScript::kTag).size(), 1u);
}

TEST_F(ScreenServicesTest, TheResourceBarIsRefreshedThroughTheController) {
    openReady();
    ASSERT_TRUE(tm().loadGameInfo);
    // The amounts are added to what is stored: 1234 gold shows as 1334 because 100 was already
    // there, while 7 gems show as 7.
    SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 1234, 7, 0, 0, false, false);
    tm().loadGameInfoData();
    EXPECT_EQ(tm().loadGameInfo->textGold->text(), "1334");
    EXPECT_EQ(tm().loadGameInfo->textGem->text(), "7");
}

TEST_F(ScreenServicesTest, TheMapsAdEnginesFindItsController) {
    openReady();
    ASSERT_TRUE(tm().primaryAdEngine);
    ASSERT_TRUE(tm().fallbackAdEngine);
    WorldMapVideoActions* self = &tm();
    EXPECT_EQ(tm().primaryAdEngine->touchControllerMenuStage.get(), self);
    EXPECT_EQ(tm().fallbackAdEngine->touchControllerMenuStage.get(), self);
}

}  // namespace
