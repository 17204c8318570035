#include <gtest/gtest.h>

#include "ad_stand_ins.hpp"
#include "engine/platform/log.hpp"
#include "engine/ui/text.hpp"
#include "services/first_ad_network.hpp"
#include "services/second_ad_network.hpp"

namespace {

using Journal = std::vector<std::string>;

// Works only while the overlay is up, since it reads the title object inside it.
std::string overlayTitle(AdTestScene& ads) {
    return ads.host.object("AdOverlay/Title").getComponent<engine::Text>()->text();
}

TEST(AdSettings, TheIdentifiersHaveTheirBuiltInValues) {
    engine::TestRuntime runtime;
    const engine::Settings& settings = runtime.runtime().settings();
    EXPECT_EQ(settings.getString("ads_first_app_id"), "ca-app-pub-0000000000000000~0000000001");
    EXPECT_EQ(settings.getString("ads_first_interstitial_unit_id"),
              "ca-app-pub-0000000000000000/0000000002");
    EXPECT_EQ(settings.getString("ads_first_video_unit_id"),
              "ca-app-pub-0000000000000000/0000000003");
    EXPECT_EQ(settings.getString("ads_second_play_store_game_id"), "1000001");
    EXPECT_EQ(settings.getString("ads_second_app_store_game_id"), "1000002");
    EXPECT_EQ(settings.getString("ads_second_placement"), "Rewarded_Android");
    // The built-in values must also pass the networks' own form checks, or neither network would
    // start with the default settings.
    EXPECT_TRUE(FirstAdNetwork::isApplicationId(settings.getString("ads_first_app_id")));
    EXPECT_TRUE(FirstAdNetwork::isUnitId(settings.getString("ads_first_video_unit_id")));
    EXPECT_TRUE(SecondAdNetwork::isGameId(settings.getString("ads_second_app_store_game_id")));
}

TEST(AdSettings, NoIdentifierReachesTheLogOnAnyPath) {
    const char* first[] = {"ca-app-pub-1234567890123456~1111111111",
                           "ca-app-pub-1234567890123456/2222222222",
                           "ca-app-pub-1234567890123456/3333333333"};
    for (bool wellFormed : {true, false}) {
        SCOPED_TRACE(wellFormed ? "good identifiers" : "malformed identifiers");
        AdTestScene ads;
        engine::LogCapture log;
        std::vector<std::string> ids;
        // The added letter spoils the form but leaves the publisher number intact, so the search
        // for that number further down works in both rounds.
        for (const char* id : first) ids.push_back(wellFormed ? id : std::string(id) + "x");
        ids.push_back(wellFormed ? "7654321" : "76543x1");
        ads.set(AdSettingKeys::firstAppId, ids[0]);
        ads.set(AdSettingKeys::firstInterstitialUnitId, ids[1]);
        ads.set(AdSettingKeys::firstVideoUnitId, ids[2]);
        ads.set(AdSettingKeys::secondPlayStoreGameId, ids[3]);
        ads.load(ScreenKind::Battle);
        ads.ask("BattleRevive");
        // With malformed identifiers no video may appear, so watching is conditional and the test
        // goes on with the other paths.
        if (ads.overlayShown()) ads.watchToTheEnd();
        ads.primary().ShowInterstitialAd();
        ads.host.stepSeconds(10);

        // An empty log would pass the search below without showing anything.
        EXPECT_FALSE(log.lines().empty());
        for (const std::string& line : log.lines()) {
            for (const std::string& id : ids) EXPECT_EQ(line.find(id), std::string::npos) << line;
            // Also catches a message that prints only part of an identifier.
            EXPECT_EQ(line.find("1234567890123456"), std::string::npos) << line;
        }
    }
}

TEST(FirstAdNetworkStandIn, LoadsOnlyOnceStartedAndForAUnitIdentifierOfItsForm) {
    struct Case {
        const char* name;
        bool started;
        const char* appId;
        const char* unitId;
        const char* failure;  // empty: the video loads
    };
    const char* goodApp = "ca-app-pub-0000000000000000~0000000001";
    const char* goodUnit = "ca-app-pub-0000000000000000/0000000003";
    // Each failing row differs from the good one in a single respect, so the expected message can
    // be put down to it. A bad application id gives the same message as no start at all, because
    // the network then stays unstarted.
    for (const Case& c : {
             Case{"started", true, goodApp, goodUnit, ""},
             Case{"never started", false, goodApp, goodUnit,
                  "The ad network has not been started."},
             Case{"application id with a slash", true, "ca-app-pub-0000000000000000/0000000001",
                  goodUnit, "The ad network has not been started."},
             Case{"short publisher number", true, "ca-app-pub-000000000000000~0000000001", goodUnit,
                  "The ad network has not been started."},
             Case{"unit id with a tilde", true, goodApp, "ca-app-pub-0000000000000000~0000000003",
                  "The ad unit identifier is not valid."},
             Case{"unit id of another prefix", true, goodApp, "pub-0000000000000000/0000000003",
                  "The ad unit identifier is not valid."},
         }) {
        SCOPED_TRACE(c.name);
        engine::TestHost host;
        engine::LogCapture log;
        host.registerScene("s", [](engine::Scene& scene) { engine::Canvas::create(scene); });
        host.load("s");
        if (c.started) FirstAdNetwork::of(host.manager()).initialize(c.appId);
        auto video = std::make_shared<NetworkRewardedVideo>(host.manager(), c.unitId);
        // A start value other than the empty string tells "no failure reported" apart from a
        // failure with an empty message.
        std::string failure = "none";
        int loaded = 0;
        video->loaded.subscribe([&](const NetworkRewardedVideo&) { ++loaded; });
        video->failedToLoad.subscribe(
            [&](const NetworkRewardedVideo&, const std::string& message) { failure = message; });
        video->loadAd(AdRequest{});
        // Load results are checked after the load time has passed, for failures as well as
        // successes.
        host.stepSeconds(AdTestScene::kLoadSeconds);

        bool loads = std::string(c.failure).empty();
        EXPECT_EQ(video->isLoaded(), loads);
        // Counts the notices, so a load announced twice would fail as well.
        EXPECT_EQ(loaded, loads ? 1 : 0);
        EXPECT_EQ(failure, loads ? "none" : c.failure);
        // Holds after a failed load too: a second attempt needs a new video object.
        EXPECT_THROW(video->loadAd(AdRequest{}), std::logic_error) << "a video loads once";
    }
}

TEST(FirstAdNetworkStandIn, AWatchedVideoEarnsOnceBeforeItCloses) {
    AdTestScene ads;
    ads.load(ScreenKind::None);
    auto& manager = ads.host.manager();
    // A video of the test's own, separate from the one the engine holds, so only these subscribers
    // hear its notices.
    auto video = std::make_shared<NetworkRewardedVideo>(manager, ads.primary().Video_AD_ID);
    Journal notices;
    video->opening.subscribe([&](const NetworkRewardedVideo&) { notices.emplace_back("opening"); });
    video->earnedReward.subscribe([&](const NetworkRewardedVideo&, const NetworkReward& r) {
        // The cast gives "1" instead of a number with decimals in the notice.
        notices.push_back("earned " + std::to_string(static_cast<int>(r.amount)) + " " + r.type);
    });
    video->closed.subscribe([&](const NetworkRewardedVideo&) { notices.emplace_back("closed"); });
    video->loadAd(AdRequest{});
    ads.host.stepSeconds(AdTestScene::kLoadSeconds);
    video->show();
    EXPECT_FALSE(video->isLoaded()) << "a shown video is spent";
    // Three seconds past the end there is still no "closed": a watched video stays on screen until
    // the player taps close.
    ads.host.stepSeconds(NetworkRewardedVideo::kVideoSeconds + 3);
    EXPECT_EQ(notices, (Journal{"opening", "earned 1 Reward"})) << "earned while still showing";
    ads.host.tap("AdOverlay/Close");
    ads.host.step();
    // The reward is not repeated by closing; the whole list is compared, so order and count both
    // matter.
    EXPECT_EQ(notices, (Journal{"opening", "earned 1 Reward", "closed"}));
}

TEST(FirstAdNetworkStandIn, ALoadTakesTheSetTime) {
    AdTestScene ads;
    ads.set(AdSettingKeys::firstLoadMs, 4000);
    ads.load(ScreenKind::None);  // two seconds pass
    EXPECT_FALSE(ads.primary().rewardedAd->isLoaded());
    // Now 2 + 1.9 = 3.9 seconds have passed, just short of the 4000 ms set.
    ads.host.stepSeconds(1.9);
    EXPECT_FALSE(ads.primary().rewardedAd->isLoaded());
    // This brings the total to 4.1 seconds, just over the limit. The interstitial is bound by the
    // same setting.
    ads.host.stepSeconds(0.2);
    EXPECT_TRUE(ads.primary().rewardedAd->isLoaded());
    EXPECT_TRUE(ads.primary().interstitial->isLoaded());
}

TEST(FirstAdNetworkStandIn, AnUnknownBehaviourIsReportedAndTakenAsLoad) {
    AdTestScene ads;
    engine::LogCapture log;
    ads.set(AdSettingKeys::firstVideo, "sometimes");
    ads.load(ScreenKind::None);
    // The message has to name both the setting and the rejected value, and the video still loads
    // as usual.
    EXPECT_TRUE(log.contains("setting \"ads_first_video\" = \"sometimes\" is none of"));
    EXPECT_TRUE(ads.primary().rewardedAd->isLoaded());
}

TEST(SecondAdNetworkStandIn, TheStoreFlagChoosesTheGameIdentifier) {
    // The flag is set before the scene loads, because the game identifier is chosen when the
    // network is started.
    for (bool playStore : {true, false}) {
        AdTestScene ads;
        ads.set(AdSettingKeys::secondTargetPlayStore, playStore);
        ads.load(ScreenKind::None);
        EXPECT_EQ(SecondAdNetwork::of(ads.host.manager()).gameId(),
                  playStore ? "1000001" : "1000002");
    }
}

TEST(SecondAdNetworkStandIn, TestModeShowsTestVideos) {
    for (bool testMode : {false, true}) {
        AdTestScene ads;
        // Keeps the first network out of the way, so the title read below belongs to the second
        // network's overlay.
        ads.set(AdSettingKeys::firstVideo, "fail_load");
        ads.set(AdSettingKeys::secondTestMode, testMode);
        ads.load(ScreenKind::Battle);
        ads.ask("BattleRevive");
        EXPECT_EQ(overlayTitle(ads), testMode ? "Test video" : "Sponsored video");
        EXPECT_TRUE(SecondAdNetwork::of(ads.host.manager()).testMode() == testMode);
    }
}

TEST(SecondAdNetworkStandIn, AMalformedGameIdentifierLeavesItWithoutVideos) {
    AdTestScene ads;
    engine::LogCapture log;
    ads.set(AdSettingKeys::firstVideo, "fail_load");
    // Six digits, one fewer than the built-in identifier, which is enough for it to be refused.
    ads.set(AdSettingKeys::secondPlayStoreGameId, "100001");
    ads.load(ScreenKind::Battle);
    EXPECT_TRUE(log.contains("the second ad network did not start"));
    ads.ask("BattleRevive");
    // With the first network failing and the second not started, the ask ends in the notice.
    EXPECT_TRUE(ads.screen().noticeShown);
}

TEST(SecondAdNetworkStandIn, EveryListenerHearsTheNoticesUntilItIsRemoved) {
    // Writes each notice down as text in order of arrival, so one comparison checks kind,
    // placement, order and count.
    struct Listener : SecondAdNetworkListener {
        Journal heard;
        void OnAdsReady(const std::string& p) override { heard.push_back("ready " + p); }
        void OnAdsDidError(const std::string& m) override { heard.push_back("error " + m); }
        void OnAdsDidStart(const std::string& p) override { heard.push_back("start " + p); }
        void OnAdsDidFinish(const std::string& p, ShowResult r) override {
            heard.push_back("finish " + p + " " + std::to_string(static_cast<int>(r)));
        }
    };
    engine::TestHost host;
    host.registerScene("s", [](engine::Scene& scene) { engine::Canvas::create(scene); });
    host.load("s");
    SecondAdNetwork& network = SecondAdNetwork::of(host.manager());
    Listener a;
    Listener b;
    network.addListener(a);
    // Added twice on purpose: the lists below show that a listener still hears each notice once.
    network.addListener(a);
    network.addListener(b);
    network.initialize("1000001", false);
    // The repeated start must not load or announce the video again, so "ready" appears once.
    network.initialize("1000001", false);  // again, as each scene does
    host.stepSeconds(AdTestScene::kLoadSeconds);
    // Readiness belongs to a placement; an unknown name is not ready even though the network has a
    // video.
    EXPECT_FALSE(network.isReady("Another_Placement"));
    ASSERT_TRUE(network.isReady("Rewarded_Android"));
    // Removed between "ready" and "start", so b must have heard the first notice and nothing after
    // it.
    network.removeListener(b);
    network.show("Rewarded_Android");
    // Slightly past the end, so the tap on close counts as a finished video and not a skipped one.
    host.stepSeconds(SecondAdNetwork::kVideoSeconds + 0.1);
    host.tap("AdOverlay/Close");
    host.step();

    // The trailing 2 is the number of the ShowResult value for a video watched through.
    EXPECT_EQ(a.heard, (Journal{"ready Rewarded_Android", "start Rewarded_Android",
                                "finish Rewarded_Android 2"}));
    EXPECT_EQ(b.heard, Journal{"ready Rewarded_Android"});
    // The network belongs to the host's manager, and a is destroyed before the host; removing it
    // first keeps the network from holding a dead listener.
    network.removeListener(a);
}

}  // namespace
