/*
 * Plays one visit to the quest scene through real taps and compares the saves, preferences and
 * analytics around it. The map is started first, then the wins and the star are planted, then the
 * records are copied, so the differences checked at the end come from the visit alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/save_system.hpp"
#include "meta/quest_scene.hpp"
#include "play_run.hpp"

namespace {

using play_test::PlayRun;

// A player past the tutorial with five wins today and a star on grassland stage 5 goes from the
// world map to the quests, takes the daily reward and the first achievement, and returns to the
// map.
TEST(QuestVisitRun, TheDailyWinRewardAndAnAchievementAreTakenFromTheMapsQuestButton) {
    PlayRun run;
    // PlayRun registers only the title, the map and the battle.
    registerQuestScene(run.host.manager());
    run.prefs().setInt(PrefKeys::tutorialSeq, 5);
    run.prefs().setString(PrefKeys::previousScreen, "stage");
    run.host.load(kWorldSceneName);
    run.host.step(15);
    // Set after the map has started, so its work on arrival, the day reset included, is already
    // done.
    run.prefs().setInt(PrefKeys::dailyTotalWIN, 5);
    StageData stars = SaveSystem::LoadStage();
    stars.stage1.at(4) = 1;
    // The save takes every stage list at once, so the loaded ones are passed back with only stage
    // 5 of the first changed.
    SaveSystem::SaveStage(stars.stage1, stars.stage2, stars.stage3, stars.stage4, stars.stage5,
                          stars.stage6, stars.stage7, stars.stage8, stars.stage9, stars.stage10,
                          stars.stage11, stars.stage12, stars.stage13, stars.stage14, stars.stage15,
                          stars.stage16, stars.stage17, stars.stage18, stars.stage19, stars.stage20,
                          stars.stageEvent1, stars.stageEvent2, stars.stageEvent3,
                          stars.stageEvent4, stars.stageEvent5);
    const QuestData questBefore = SaveSystem::LoadQuest();
    const PlayerData before = SaveSystem::LoadPlayer();

    run.host.tap("Canvas/NavBar/QuestButton");
    run.host.step();
    ASSERT_TRUE(run.on(kQuestSceneName));
    run.host.tap("Canvas/DailyPanel/Daily1/ButtonGet");
    run.host.tap("Canvas/PopUpGetReward/Panel/ButtonOK");
    run.host.tap("Canvas/Achievements/Content/AchievementGrass1/ButtonGet");
    run.host.tap("Canvas/PopUpGetReward/Panel/ButtonOK");
    run.host.tap("Canvas/NavBar/WorldButton");
    run.host.step();
    ASSERT_TRUE(run.on(kWorldSceneName));

    const PlayerData after = SaveSystem::LoadPlayer();
    EXPECT_EQ(after.gem, before.gem + 20);
    EXPECT_EQ(after.gold, before.gold);
    EXPECT_EQ(after.energy, before.energy + 10);
    // Comparing with a full copy changed in one entry also catches progress written anywhere else.
    QuestData questAfter = questBefore;
    questAfter.progress.at(0) = 1;
    EXPECT_EQ(SaveSystem::LoadQuest(), questAfter);
    EXPECT_EQ(run.prefs().getInt(PrefKeys::dailyGet1), 1);
    // Taking the reward does not use up the wins.
    EXPECT_EQ(run.prefs().getInt(PrefKeys::dailyTotalWIN), 5);
    EXPECT_EQ(run.prefs().getString(PrefKeys::previousScreen), "task");
    const play_test::RunRecord record = run.record();
    EXPECT_EQ(play_test::eventsNamed(record, "reward"),
              (std::vector<engine::AnalyticsData>{{{"type", "daily"}, {"misc", 1}}}));
}

}  // namespace
