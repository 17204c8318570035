/*
 * Checks the title's start-up frame by frame: which way it takes for a new or a returning player,
 * and what it creates, repairs and starts on the way. The timing tests step to the frame just
 * before an event, check that nothing has happened, then step once more and check that it has. The
 * saved tutorial step picks the path: 2 and 5 lead to the map, while a missing value, 0 and 1 lead
 * through the story to the dialog. The other tests look at the files, reports and advertising
 * state after the first frame.
 */
#include <cstdint>
#include <limits>

#include "cover_fixture.hpp"
#include "data/save_system.hpp"
#include "engine/platform/runtime.hpp"
#include "services/ad_settings.hpp"
#include "services/first_ad_network.hpp"
#include "support/event_shapes.hpp"

namespace {

// Frames are counted from the load: the start-up runs in frame 1 and waits 1.5 s (75 frames).
constexpr int kFirstStepFrame = 76;
// 150 frames are 3 s at 50 frames a second, so the picture is due in frame 76 + 150 = 226 and the
// dialog in frame 376.
constexpr int kStoryPictureFrame = kFirstStepFrame + 150;
constexpr int kDialogFrame = kStoryPictureFrame + 150;

using StartUpTest = CoverFixture;

TEST_F(StartUpTest, AReturningPlayerReachesTheMapAfterTwoWaitsOfOneAndAHalfSeconds) {
    for (int step : {2, 5}) {
        SCOPED_TRACE(step);
        // The host and this list outlive the loop pass, so the arrival of the previous step would
        // otherwise be counted again.
        worldArrivals.clear();
        host.runtime().prefs().setInt(PrefKeys::tutorialSeq, step);
        open();
        host.step(kFirstStepFrame - 1);
        EXPECT_FALSE(cover().loadingWindowAnimator->getBool("isClose"));
        host.step();
        EXPECT_TRUE(cover().loadingWindowAnimator->getBool("isClose"));
        EXPECT_FALSE(cover().popupFirstStory->activeSelf());
        // The second wait also takes 75 frames: after 74 the title is still there, and the next
        // frame, 151 from the load, brings the map.
        host.step(74);
        EXPECT_TRUE(onTitle());
        host.step();
        EXPECT_EQ(worldArrivals, std::vector<std::string>{"cover"});
    }
}

TEST_F(StartUpTest, ANewPlayerSeesTheTypedStoryThePictureWithMusicAndThenTheDialog) {
    // -1 stands for a preference that was never written. It must come first, since the later
    // passes store a value on the same host.
    for (int step : {-1, 0, 1}) {
        SCOPED_TRACE(step);
        if (step >= 0) host.runtime().prefs().setInt(PrefKeys::tutorialSeq, step);
        open();
        audio().clear();
        host.step(kFirstStepFrame);
        EXPECT_TRUE(cover().popupFirstStory->activeSelf());
        EXPECT_EQ(cover().textFirstStory->text(), "O");
        // Runs 226 - 76 - 1 = 149 frames, up to frame 225, the last one before the picture
        // replaces the text.
        host.step(kStoryPictureFrame - kFirstStepFrame - 1);
        EXPECT_EQ(cover().textFirstStory->text(), "Once upon a time\non Clatterfall World . .");
        EXPECT_FALSE(cover().tutorialStoryScene->activeSelf());
        EXPECT_EQ(playsOn("Cover/StoryMusic"), 0);
        host.step();
        EXPECT_EQ(cover().textFirstStory->text(), "");
        EXPECT_TRUE(cover().tutorialStoryScene->activeSelf());
        EXPECT_EQ(playsOn("Cover/StoryMusic"), 1);
        host.step(kDialogFrame - kStoryPictureFrame - 1);
        EXPECT_FALSE(cover().popupTutorial->activeSelf());
        host.step();
        EXPECT_FALSE(cover().popupFirstStory->activeSelf());
        EXPECT_TRUE(cover().popupTutorial->activeSelf());
        EXPECT_EQ(cover().chatSeq, 2);
        EXPECT_TRUE(cover().char1Animator->getBool("isShow"));
        EXPECT_EQ(cover().dialogName->text(), "Hero");
        EXPECT_TRUE(cover().isType);
        EXPECT_EQ(playsOn("Cover/ClickSound"), 1);
        EXPECT_TRUE(onTitle());
        EXPECT_TRUE(worldArrivals.empty());
    }
}

TEST_F(StartUpTest, TheStartButtonLeadsToTheMapAtAnyMomentAndTheTitleNeverWritesTheStep) {
    open();
    host.step(10);
    host.tap("Canvas/StartButton");
    EXPECT_TRUE(cover().loadingWindowAnimator->getBool("isClose"));
    // Frame 76, where a new player's story would otherwise begin, falls within this wait; the map
    // must still come on time and only once.
    host.step(74);
    EXPECT_TRUE(onTitle());
    host.step();
    EXPECT_EQ(worldArrivals, std::vector<std::string>{"cover"});
    // An absent preference reads as 0, so this shows that no step was stored on the way.
    EXPECT_EQ(host.runtime().prefs().getInt(PrefKeys::tutorialSeq), 0);
}

TEST_F(StartUpTest, TheFirstRunCreatesThePlayerAndItemFilesWithTheirPreferences) {
    open();
    host.step();
    auto folder = host.runtime().dataDir();
    EXPECT_TRUE(std::filesystem::exists(folder / SaveSystem::kPlayerFile));
    EXPECT_TRUE(std::filesystem::exists(folder / SaveSystem::kItemFile));
    auto& prefs = host.runtime().prefs();
    EXPECT_EQ(prefs.getInt(PrefKeys::musicEnable), 1);
    EXPECT_EQ(prefs.getInt(PrefKeys::soundEnable), 1);
    PlayerData player = SaveSystem::LoadPlayer();
    EXPECT_EQ(player.gold, 100);
    EXPECT_EQ(player.energy, 20);
    EXPECT_TRUE(host.runtime().analytics().eventsNamed("bugs").empty());
}

// A balance as saved, the balance expected after the title has run, and the text of the report.
struct GoldCase {
    std::int32_t saved;
    std::int32_t repaired;
    const char* reported;  // nullptr: no report
};

TEST_F(StartUpTest, ANegativeGoldBalanceIsReportedAndBecomesItsAbsoluteValue) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    const GoldCase cases[] = {
        {0, 0, nullptr},
        {250, 250, nullptr},
        {-1, 1, "minus gold current:-1"},
        {-120, 120, "minus gold current:-120"},
        {-kMax, kMax, "minus gold current:-2147483647"},
        // The lowest balance has no positive counterpart in 32 bits: it stops at the highest.
        {kMin, kMax, "minus gold current:-2147483648"},
    };
    for (const GoldCase& c : cases) {
        SCOPED_TRACE(c.saved);
        // Reports of earlier cases stay in the shared runtime and would spoil the count of one
        // below.
        host.runtime().analytics().clear();
        // 7 is the experience and 5 the gems. Both are read back later to show that the repair
        // touches the gold alone.
        SaveSystem::SavePlayer(7, 20, 1, 1, 1, 0, 0, c.saved, 5, 20, 60, false, false);
        open();
        host.step();
        PlayerData player = SaveSystem::LoadPlayer();
        EXPECT_EQ(player.gold, c.repaired);
        EXPECT_EQ(player.gem, 5);
        EXPECT_EQ(player.exp, 7);
        auto reports = host.runtime().analytics().eventsNamed("bugs");
        if (!c.reported) {
            EXPECT_TRUE(reports.empty());
            // Balances of zero or more end here, as there is no report to inspect.
            continue;
        }
        // An assertion that ends the test on failure, because the next lines index the first
        // report.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].data,
                  (engine::AnalyticsData{{"bugType", "goldMinus"}, {"bugDesc", c.reported}}));
        event_shapes::expectLandedShape(reports[0], host.runtime().dataDir());
    }
}

}  // namespace

namespace {

TEST_F(StartUpTest, TheTitleStartsTheFirstAdvertisingNetwork) {
    const std::string unit = adText(AdSettingKeys::firstVideoUnitId);
    // The failure reported before the title opens gives the second check its meaning: the same
    // request stops failing once the first frame has run.
    EXPECT_TRUE(FirstAdNetwork::of(host.manager()).loadFailure(unit, false).has_value());
    open();
    host.step();
    EXPECT_FALSE(FirstAdNetwork::of(host.manager()).loadFailure(unit, false).has_value());
}

}  // namespace
