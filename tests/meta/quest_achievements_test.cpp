/*
 * Tests the 42 achievement rows of the quest screen, from the saved stars and kill counters that
 * unlock them to the reward paid and the claim recorded. Rows come in seven locations of six: n /
 * 6 gives the location and n % 6 the tier, where tiers 0 to 3 ask for a star on stage 5, 10, 15 or
 * 20 and tiers 4 and 5 for five kills. Test data goes into the save files before open(), since the
 * screen works out its rows from them. A claim then changes two files, the player's for the reward
 * and the quest file for the mark.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "achievement_files.hpp"
#include "data/stage_stars.hpp"
#include "engine/platform/log.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "menu/menu_art.hpp"
#include "quest_fixture.hpp"

namespace {

using namespace achievement_files;

// The quest screen with the achievements' fixtures, and the list scrolled to whichever row a
// test taps.
struct AchievementsTest : QuestFixture {
    // Scrolls before tapping, because the tap goes to a place on the screen and the row may lie
    // outside the visible part of the list.
    void tapRow(int n) {
        scrollToRow(host, n);
        host.tap(rowPath(n) + "/ButtonGet");
    }

    // at() throws for a row outside the controller's list, so a test that shortens the list must
    // not ask for the removed rows here.
    const AchievementRow& row(int n) { return task().achievements.at(static_cast<std::size_t>(n)); }
    // The button's picture is the only sign of a claimable row that these helpers use: green means
    // it can be claimed.
    bool claimable(int n) { return picture(row(n).button) == menu_art::kButtonGreen; }
    // A claimed row shows its check mark and has lost the green button; a visible mark alone is
    // not enough.
    bool claimed(int n) { return shown(row(n).checklist) && !claimable(n); }
};

// Stars and kill counters, then the rows they make claimable and the labels they show.
struct RowCase {
    const char* name;
    int world;  // 0 for a kill counter
    int stage;
    int stars;
    int counter;
    int kills;
    // The row the data should affect. Forest is world 2, so its stage 5 is row (2 - 1) * 6 + 0 =
    // 6. Kill counters come in pairs per location: counter 13 is location 6, second counter, hence
    // row 6 * 6 + 4 + 1 = 41.
    int n;
    bool claimable;
    // The label keeps counting kills past the goal, as in "9 / 5", but shows "1 / 1" for one, two
    // or three stars.
    const char* progress;
};

TEST_F(AchievementsTest, StarsAndKillCountersDecideWhichRowsCanBeClaimed) {
    const RowCase cases[] = {
        {"one star on forest stage 5", 2, 5, 1, 0, 0, 6, true, "1 / 1"},
        {"two stars on forest stage 5", 2, 5, 2, 0, 0, 6, true, "1 / 1"},
        {"three stars on forest stage 5", 2, 5, 3, 0, 0, 6, true, "1 / 1"},
        {"a star on cave stage 20", 7, 20, 1, 0, 0, 39, true, "1 / 1"},
        {"a star on desert stage 14, not 15", 4, 14, 3, 0, 0, 20, false, "0 / 1"},
        {"nine mandrakes", 0, 0, 0, 13, 9, 41, true, "9 / 5"},
        {"five big slimes", 0, 0, 0, 0, 5, 4, true, "5 / 5"},
        {"four walruses", 0, 0, 0, 8, 4, 28, false, "4 / 5"},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears claims, kill counters and all 7 * 20 stages, because the files of the previous
        // case are still there and could unlock a second row.
        saveQuest(zeros(60), zeros(20));
        for (int w = 1; w <= 7; ++w) {
            for (int s = 1; s <= 20; ++s) saveStar(w, s, 0);
        }
        if (c.world > 0)
            saveStar(c.world, c.stage, c.stars);
        else
            saveKills(c.counter, c.kills);
        open();
        for (int n = 0; n < 42; ++n) {
            // Compares all the rows, so data that unlocks a neighbour as well fails the case.
            EXPECT_EQ(claimable(n), c.claimable && n == c.n) << n;
            EXPECT_FALSE(shown(row(n).checklist)) << n;
        }
        EXPECT_EQ(row(c.n).progress->text(), c.progress);
        EXPECT_EQ(task().CheckAchievementCondition(c.n), c.claimable);
    }
}

TEST_F(AchievementsTest, AFreshGameShowsEveryRowLockedAndCreatesTheQuestFile) {
    const auto file = host.runtime().dataDir() / SaveSystem::kQuestFile;
    ASSERT_FALSE(std::filesystem::exists(file));
    open();
    EXPECT_TRUE(std::filesystem::exists(file));
    for (int n = 0; n < 42; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(picture(row(n).button), menu_art::kButtonGrey);
        EXPECT_FALSE(shown(row(n).checklist));
        // The goal follows the tier: one star for the first four rows of a location, five kills
        // for the last two.
        EXPECT_EQ(row(n).progress->text(), n % 6 < 4 ? "0 / 1" : "0 / 5");
    }
}

using ObjectField = engine::ObjectRef TouchControllerTask::*;
using TextField = engine::Ref<engine::Text> TouchControllerTask::*;

// One claim per tier, each on a row of its own location.
struct ClaimCase {
    // Each step of 7 moves to the next location and the next tier: row 14 is location 2, tier 2.
    // The last case is row 41, the cave's tier 5.
    int n;
    int energy;
    int gems;
    int gold;
    ObjectField box;
    TextField amount;
    const char* amountText;
};

TEST_F(AchievementsTest, EachTierPaysOnceShowsItsBoxAndIsRecordedForGood) {
    const ClaimCase cases[] = {
        {0, 10, 0, 0, &TouchControllerTask::getRewardEnergy, &TouchControllerTask::textGetEnergy,
         "10 Energy"},
        {7, 0, 20, 0, &TouchControllerTask::getRewardGem, &TouchControllerTask::textGetGem,
         "20 Gems"},
        {14, 0, 0, 5000, &TouchControllerTask::getRewardGold, &TouchControllerTask::textGetGold,
         "5000 Golds"},
        {21, 0, 25, 0, &TouchControllerTask::getRewardGem, &TouchControllerTask::textGetGem,
         "25 Gems"},
        {28, 0, 30, 0, &TouchControllerTask::getRewardGem, &TouchControllerTask::textGetGem,
         "30 Gems"},
        {41, 0, 30, 0, &TouchControllerTask::getRewardGem, &TouchControllerTask::textGetGem,
         "30 Gems"},
    };
    meetAll();
    for (const ClaimCase& c : cases) {
        SCOPED_TRACE(c.n);
        // Starts each case from the same energy, so row 0 has to end at 20 + 10 = 30 and the other
        // rows at 20.
        saveEnergy(20);
        open();
        TouchControllerTask& t = task();
        // A text the screen would not write itself; its disappearance proves that the claim
        // refreshed the label.
        t.loadGameInfo->textEnergy->setText("stale");
        const PlayerData before = SaveSystem::LoadPlayer();
        const QuestData questBefore = SaveSystem::LoadQuest();
        // Drops the sounds and events of opening the screen, so that what is left belongs to the
        // tap.
        audio().clear();
        host.runtime().analytics().clear();

        tapRow(c.n);

        const PlayerData after = SaveSystem::LoadPlayer();
        EXPECT_EQ(after.energy, before.energy + c.energy);
        EXPECT_EQ(after.gem - before.gem, c.gems);
        EXPECT_EQ(after.gold - before.gold, c.gold);
        EXPECT_NE(t.loadGameInfo->textEnergy->text(), "stale");
        EXPECT_TRUE(t.popUpGetReward->activeSelf());
        // The last child of the canvas is drawn in front, so the popup covers the list.
        EXPECT_EQ(host.object("Canvas").children().back(), t.popUpGetReward.get());
        EXPECT_EQ(t.popup, "no");
        for (ObjectField box :
             {&TouchControllerTask::getRewardGem, &TouchControllerTask::getRewardGold,
              &TouchControllerTask::getRewardEnergy, &TouchControllerTask::getRewardItemBox}) {
            // Exactly the box of this reward may be visible; one left open by another reward fails
            // here.
            EXPECT_EQ(shown(t.*box), box == c.box);
        }
        EXPECT_EQ((t.*c.amount)->text(), c.amountText);
        EXPECT_EQ(plays(), std::vector<std::string>{kReward});
        EXPECT_TRUE(host.runtime().analytics().events().empty());
        QuestData expected = questBefore;
        expected.progress[static_cast<std::size_t>(c.n)] = 1;
        // Compares the whole quest file, so a claim that alters another row or a kill counter is
        // caught too.
        EXPECT_EQ(SaveSystem::LoadQuest(), expected);
        EXPECT_TRUE(claimed(c.n));
        EXPECT_EQ(row(c.n).progress->text(), c.n % 6 < 4 ? "1 / 1" : "5 / 5");

        host.tap("Canvas/PopUpGetReward/Panel/ButtonOK");
        // The popup has to be closed first, or it would take this tap and the claimed row would
        // never be tried.
        tapRow(c.n);
        EXPECT_EQ(SaveSystem::LoadPlayer(), after);
        EXPECT_EQ(plays(), std::vector<std::string>{kReward});
    }
}

TEST_F(AchievementsTest, EveryClaimButtonRecordsItsOwnAchievement) {
    // The number in a handler's name is the tier plus one: row 6 is the forest's tier 0, row 41
    // the cave's tier 5.
    EXPECT_EQ(TouchControllerTask::achievementHandler(6),
              &TouchControllerTask::buttonGetAchieve1Forest);
    EXPECT_EQ(TouchControllerTask::achievementHandler(41),
              &TouchControllerTask::buttonGetAchieve6Cave);
    meetAll();
    open();
    for (int n = 0; n < 42; ++n) {
        SCOPED_TRACE(n);
        const QuestData before = SaveSystem::LoadQuest();
        tapRow(n);
        // The screen stays open for all 42 rows, so each popup must be dismissed before the next
        // row can be reached.
        host.tap("Canvas/PopUpGetReward/Panel/ButtonOK");
        QuestData expected = before;
        expected.progress[static_cast<std::size_t>(n)] = 1;
        EXPECT_EQ(SaveSystem::LoadQuest(), expected);
    }
}

TEST_F(AchievementsTest, AnUnknownClaimedValueLocksTheRowAndLeavesItsMarkAlone) {
    meetAll();
    // 2 is neither unclaimed (0) nor claimed (1). The row's goal is met, so only this value can
    // keep it locked.
    saveClaimed(3, 2);
    open();
    EXPECT_FALSE(claimable(3));
    EXPECT_FALSE(shown(row(3).checklist));
    // Shows the mark by hand: if the check requested for row 0 reset row 3's mark, it would be
    // hidden again.
    row(3).checklist->transform().setLocalScale(1);
    task().CheckAchievementCondition(0);
    EXPECT_TRUE(shown(row(3).checklist));
    const PlayerData before = SaveSystem::LoadPlayer();
    tapRow(3);
    EXPECT_EQ(SaveSystem::LoadPlayer(), before);
    EXPECT_EQ(SaveSystem::LoadQuest().progress[3], 2);
}

TEST_F(AchievementsTest, RowsBeyondAShortListCanNeverBeClaimed) {
    meetAll();
    open();
    TouchControllerTask& t = task();
    // Leaves rows 0 to 39 in the controller's list, while the objects of rows 40 and 41 stay in
    // the scene.
    t.achievements.resize(40);
    // Looked up by its path, since row(40) would now throw.
    engine::Text& cut = *host.object(rowPath(40) + "/Progress").getComponent<engine::Text>();
    cut.setText("untouched");
    EXPECT_FALSE(t.CheckAchievementCondition(40));
    EXPECT_FALSE(t.CheckAchievementCondition(41));
    EXPECT_TRUE(t.CheckAchievementCondition(39));
    EXPECT_EQ(row(39).progress->text(), "1 / 1");
    EXPECT_EQ(cut.text(), "untouched");
    const PlayerData before = SaveSystem::LoadPlayer();
    // Calls the handlers of rows 40 and 41 directly. Their goals are met, so only the missing list
    // entries can hold back the reward.
    t.buttonGetAchieve5Cave();
    t.buttonGetAchieve6Cave();
    EXPECT_EQ(SaveSystem::LoadPlayer(), before);
    EXPECT_EQ(SaveSystem::LoadQuest().progress[40], 0);
    EXPECT_EQ(SaveSystem::LoadQuest().progress[41], 0);
}

TEST_F(AchievementsTest, AFailedRecordStillPaysAndLeavesTheRowClaimable) {
    // A star on stage 10 of the first world meets row 1, whose reward is 20 gems.
    saveStar(1, 10, 1);
    open();
    const int gems = SaveSystem::LoadPlayer().gem;
    host.runtime().failWrites(SaveSystem::kQuestFile);
    // Has to exist before the tap to catch the message about the failed write.
    engine::LogCapture log;
    tapRow(1);
    host.runtime().clearFailures(SaveSystem::kQuestFile);
    EXPECT_EQ(SaveSystem::LoadPlayer().gem, gems + 20);
    EXPECT_TRUE(task().popUpGetReward->activeSelf());
    EXPECT_TRUE(log.contains(SaveSystem::kQuestFile));
    // The claim never reached the quest file, so the row still counts as unclaimed.
    EXPECT_TRUE(task().CheckAchievementCondition(1));
}

}  // namespace
