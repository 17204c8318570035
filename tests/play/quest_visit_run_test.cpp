#include <gtest/gtest.h>

#include <vector>

#include "data/save_system.hpp"
#include "meta/quest_scene.hpp"
#include "play_run.hpp"

namespace {

using play_test::PlayRun;

// A player past the tutorial with five wins today goes from the world map to the quests, takes
// the daily reward and returns to the map.
TEST(QuestVisitRun, TheDailyWinRewardIsTakenFromTheMapsQuestButton) {
    PlayRun run;
    registerQuestScene(run.host.manager());
    run.prefs().setInt(PrefKeys::tutorialSeq, 5);
    run.prefs().setString(PrefKeys::previousScreen, "stage");
    run.host.load(kWorldSceneName);
    run.host.step(15);
    run.prefs().setInt(PrefKeys::dailyTotalWIN, 5);
    const PlayerData before = SaveSystem::LoadPlayer();

    run.host.tap("Canvas/NavBar/QuestButton");
    run.host.step();
    ASSERT_TRUE(run.on(kQuestSceneName));
    run.host.tap("Canvas/DailyPanel/Daily1/ButtonGet");
    run.host.tap("Canvas/PopUpGetReward/Panel/ButtonOK");
    run.host.tap("Canvas/NavBar/WorldButton");
    run.host.step();
    ASSERT_TRUE(run.on(kWorldSceneName));

    const PlayerData after = SaveSystem::LoadPlayer();
    EXPECT_EQ(after.gem, before.gem + 20);
    EXPECT_EQ(after.gold, before.gold);
    EXPECT_EQ(run.prefs().getInt(PrefKeys::dailyGet1), 1);
    EXPECT_EQ(run.prefs().getInt(PrefKeys::dailyTotalWIN), 5);
    EXPECT_EQ(run.prefs().getString(PrefKeys::previousScreen), "task");
    const play_test::RunRecord record = run.record();
    EXPECT_EQ(play_test::eventsNamed(record, "reward"),
              (std::vector<engine::AnalyticsData>{{{"type", "daily"}, {"misc", 1}}}));
}

}  // namespace
