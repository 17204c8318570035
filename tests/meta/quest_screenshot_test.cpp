#include <string>

#include "achievement_files.hpp"
#include "data/item_pictures.hpp"
#include "quest_fixture.hpp"
#include "quest_table.hpp"
#include "support/screenshot_shooter.hpp"

namespace {

// Draws the quest screen as a player sees it and writes the pictures under the build folder
// ("screenshots/"), to be looked at; the test itself checks that every picture the screen shows
// is painted, none a placeholder.
struct QuestScreenshotTest : QuestFixture {
    void SetUp() override {
        QuestFixture::SetUp();
        registerItemPictures();
    }
    void shoot(const std::string& name) { ScreenshotShooter(host).shoot(name); }
};

TEST_F(QuestScreenshotTest, TheQuestScreenAndItsRewardPopupAreFullyPainted) {
    // Daily 1 claimed, daily 2 claimable, weekly 1 in progress, weekly 3 claimable.
    prefs().setInt(PrefKeys::dailyTotalWIN, 5);
    prefs().setInt(PrefKeys::dailyGet1, 1);
    prefs().setInt(PrefKeys::dailyTotalDungeon, 3);
    prefs().setInt(PrefKeys::weeklyTotalWIN, 12);
    prefs().setInt(PrefKeys::weeklyTotalDungeon, 10);
    prefs().setInt(PrefKeys::weeklyGet2, 1);
    prefs().setInt(PrefKeys::weeklyTotalRare, 15);
    prefs().setInt(PrefKeys::specialItemSeq, 2);
    setClock(engine::DateTime::at(2026, 12, 23, 18, 55, 57));
    markPeriodsSeen();
    open();
    host.step(5);
    shoot("quest_screen.png");

    host.tap(kQuests[1].buttonPath);
    shoot("quest_reward_gold.png");
    host.tap("Canvas/PopUpGetReward/Panel/ButtonOK");
    prefs().setInt(PrefKeys::weeklyTotalWIN, 20);
    task().setweeklyData();
    host.tap(kQuests[2].buttonPath);
    shoot("quest_reward_gem.png");
    host.tap("Canvas/PopUpGetReward/Panel/ButtonOK");
    host.tap(kQuests[4].buttonPath);
    shoot("quest_reward_item.png");
}

TEST_F(QuestScreenshotTest, TheAchievementListAndItsEnergyRewardAreFullyPainted) {
    using namespace achievement_files;
    // In the middle of the list: river stage 5 claimed, stage 10 claimable, the rest of the river
    // and the desert locked but for desert's big worms, four of five.
    saveStar(3, 5, 3);
    saveStar(3, 10, 1);
    saveStar(4, 5, 2);
    Stars claimed = zeros(60);
    claimed[12] = 1;
    Stars kills = zeros(20);
    kills[4] = 7;
    kills[6] = 4;
    saveQuest(claimed, kills);
    open();
    scrollToRow(host, 13);
    host.step(2);
    shoot("achievements_list.png");

    scrollToRow(host, 18);
    host.tap(rowPath(18) + "/ButtonGet");
    ASSERT_TRUE(task().popUpGetReward->activeSelf());
    shoot("achievements_reward_energy.png");
}

}  // namespace
