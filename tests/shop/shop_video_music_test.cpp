#include <string>
#include <vector>

#include "data/menu_music.hpp"
#include "data/music_script.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/recording_audio.hpp"
#include "engine/platform/log.hpp"
#include "menu/background_music.hpp"
#include "services/ad_overlay.hpp"
#include "services/ad_settings.hpp"
#include "services/network_rewarded_video.hpp"
#include "shop_fixture.hpp"

namespace {

using engine::AudioEventKind;
using Kinds = std::vector<AudioEventKind>;

// The shop with the ad networks running and the menu music, entered from a map that started it.
struct ShopVideoFixture : ShopFixture {
    static constexpr const char* kMap = "MapWithMusic";

    void SetUp() override {
        ShopFixture::SetUp();
        host.registerScene(kMap, [](engine::Scene& scene) { MenuMusic::create(scene); });
    }
    void adSetting(const char* key, const char* value) {
        host.runtime().settings().set(key, value);
    }
    // The player is saved as one record, so the other fields are read and written back unchanged.
    // setBalance does the same for this flag, which lets the two be called in either order.
    static void setFreeAds(bool freeAds) {
        PlayerData p = SaveSystem::LoadPlayer();
        SaveSystem::SavePlayer(p.exp, p.hp, p.atk, p.def, p.spd, p.totalPoint, p.remainingPoint,
                               p.gold, p.gem, p.energy, p.maxSlot, freeAds, p.isFreeEnergy);
    }
    engine::RecordingAudio& audio() { return engine::Audio::current().recorder(); }
    // Reduces the recorded events of the menu music object to their kinds, oldest first, so that a
    // test can compare the whole history. It reaches back to the map unless audio().clear() was
    // called in between.
    Kinds music() {
        Kinds kinds;
        for (const auto& e : audio().eventsOn(MenuMusic::kObjectName)) kinds.push_back(e.kind);
        return kinds;
    }
    // The map starts the music, then the player walks into the shop; the networks have had
    // time to load a video each.
    void enterFromTheMap() {
        // Tests write their ad settings before this call, so that they are in place when the
        // network starts and loads its videos.
        startFirstAdNetwork(host.manager());
        host.load(kMap);
        host.step();
        playBackgroundMusic(host.scene());
        host.step();
        open();
        host.stepSeconds(2);
    }
    bool overlayShown() { return host.scene().findByPath(AdOverlay::kObjectName) != nullptr; }
    // Runs just past the video's length before pressing Close, so the video counts as finished;
    // the last step lets the shop act on the reward.
    void watchToTheEnd() {
        host.stepSeconds(NetworkRewardedVideo::kVideoSeconds + 0.1);
        host.tap(std::string(AdOverlay::kObjectName) + "/Close");
        host.step();
    }
    // A date equal to now counts as due, which is what setDue(key, {}) writes. A text that does
    // not parse counts as not due.
    bool due(const char* key) {
        auto date = engine::parseDateText(prefs().getString(key));
        return date && *date <= now();
    }
};

enum class Video { Watched, ClosedEarly, NoAdsFlag };

struct VideoCase {
    const char* name;
    bool gem;
    Video video;
    bool overlay;  // a video is shown when the chest is pressed
    bool draws;
};

// Six cases: each chest with a watched video, with one closed early and with the free-ads flag.
// The two chests differ in their button and in the key of their date.
class DueFreeDraw : public ShopVideoFixture, public testing::WithParamInterface<VideoCase> {};

TEST_P(DueFreeDraw, AsksForAVideoAndDrawsOnlyWhenItIsWatched) {
    const VideoCase& c = GetParam();
    const char* key = c.gem ? PrefKeys::nextR : PrefKeys::nextN;
    // With no gold and no gems to spend, the draw cannot be paid from the balance.
    setBalance(0, 0);
    setDue(key, {});
    if (c.video == Video::ClosedEarly) adSetting(AdSettingKeys::firstVideo, "close_early");
    setFreeAds(c.video == Video::NoAdsFlag);
    enterFromTheMap();
    script(50, 0);
    host.tap(c.gem ? kGemButton : kGoldButton);
    host.step();

    EXPECT_EQ(overlayShown(), c.overlay);
    if (c.overlay) {
        EXPECT_FALSE(shown(tm().popupOpenChest)) << "nothing is drawn before the reward";
        EXPECT_EQ(bagSize(), 0u);
        if (c.video == Video::Watched) {
            watchToTheEnd();
        } else {
            // No Close button is pressed here: the overlay has to go away by itself within the
            // video's length plus a second.
            host.stepSeconds(NetworkRewardedVideo::kVideoSeconds + 1);
        }
        EXPECT_FALSE(overlayShown());
    }
    EXPECT_EQ(shown(tm().popupOpenChest), c.draws);
    EXPECT_FALSE(shown(tm().popupCostInsufficient));
    EXPECT_EQ(bagSize(), c.draws ? 1u : 0u);
    // A draw moves the date into the future. A video closed early leaves it as it was, so the free
    // draw is still waiting.
    EXPECT_EQ(due(key), !c.draws);
    const PlayerData player = SaveSystem::LoadPlayer();
    EXPECT_EQ(player.gold, 0);
    EXPECT_EQ(player.gem, 0);
    auto chests = host.runtime().analytics().eventsNamed("chest");
    // The size is asserted, not just expected, because the first element is read below.
    ASSERT_EQ(chests.size(), c.draws ? 1u : 0u);
    if (c.draws) {
        EXPECT_EQ(chests[0].data.at("isFree"), engine::AnalyticsValue{true});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Videos, DueFreeDraw,
    testing::Values(VideoCase{"GoldWatched", false, Video::Watched, true, true},
                    VideoCase{"GoldClosedEarly", false, Video::ClosedEarly, true, false},
                    VideoCase{"GoldNoAdsFlag", false, Video::NoAdsFlag, false, true},
                    VideoCase{"GemWatched", true, Video::Watched, true, true},
                    VideoCase{"GemClosedEarly", true, Video::ClosedEarly, true, false},
                    VideoCase{"GemNoAdsFlag", true, Video::NoAdsFlag, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A restart in the shop would add a Stop or a second Play, so a single Play over both scenes
// proves that the music went on.
TEST_F(ShopVideoFixture, TheMapsMusicPlaysOnIntoTheShopWithoutRestarting) {
    enterFromTheMap();
    EXPECT_EQ(music(), Kinds{AudioEventKind::Play});
    EXPECT_TRUE(tm().menuMusic->isPlaying());
}

TEST_F(ShopVideoFixture, ASecondNetworkGemVideoStopsTheMusicAndBringsItBackAfterTheChest) {
    // A failed load in the first network leaves the video to the second one, whose videos stop the
    // music while they run.
    adSetting(AdSettingKeys::firstVideo, "fail_load");
    setBalance(0, 0);
    setDue(PrefKeys::nextR, {});
    enterFromTheMap();
    // Drops the Play recorded in the map, so that the history below starts with the tap on the
    // chest.
    audio().clear();
    script(50, 0);
    host.tap(kGemButton);
    host.step();
    ASSERT_TRUE(overlayShown());
    EXPECT_EQ(music(), Kinds{AudioEventKind::Stop});
    watchToTheEnd();

    EXPECT_TRUE(shown(tm().popupOpenChest));
    EXPECT_EQ(music(), (Kinds{AudioEventKind::Stop, AudioEventKind::Play}));
    // The chest opens first, then the music comes back.
    const auto& events = audio().events();
    // Gives the index of the first matching event, or the size of the list when there is none. A
    // missing chest sound therefore yields the largest value and fails the comparison below; that
    // the music's Play exists is checked above.
    auto at = [&events](const std::string& source, AudioEventKind kind) {
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i].source == source && events[i].kind == kind) return i;
        }
        return events.size();
    };
    EXPECT_LT(at("Shop/ChestOpenSound", AudioEventKind::Play),
              at(MenuMusic::kObjectName, AudioEventKind::Play));
}

TEST_F(ShopVideoFixture, WithMusicOffOnlyAFinishedSecondNetworkVideoStartsItAndItPlaysOn) {
    prefs().setInt(PrefKeys::musicEnable, 0);
    adSetting(AdSettingKeys::firstVideo, "fail_load");
    setBalance(0, 0);
    setDue(PrefKeys::nextN, {});
    enterFromTheMap();
    EXPECT_EQ(music(), Kinds{}) << "nothing plays on entry";

    script(50, 0);
    host.tap(kGoldButton);
    host.step();
    ASSERT_TRUE(overlayShown());
    watchToTheEnd();
    ASSERT_TRUE(shown(tm().popupOpenChest));
    // back() on an empty vector is undefined, so the test has to stop here if nothing was
    // recorded.
    ASSERT_FALSE(music().empty());
    EXPECT_EQ(music().back(), AudioEventKind::Play);

    // The music is the persistent player, so it plays on over the map.
    host.pressBack();
    host.step();
    ASSERT_EQ(arrivals, (std::vector<SceneArrival>{{"WorldScene", "shop"}}));
    host.step(3);
    // The last event is still Play, so leaving the shop added no Stop. The player is then found by
    // its tag in the scene that is now loaded.
    EXPECT_EQ(music().back(), AudioEventKind::Play);
    engine::ObjectRef bgm = host.scene().findWithTag(MusicScript::kTag);
    ASSERT_TRUE(bgm);
    EXPECT_TRUE(bgm->component<engine::AudioSource>()->isPlaying());
}

}  // namespace
