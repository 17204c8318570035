/*
 * Checks when daily and weekly quests start over, with the clock set by hand. The tests write
 * counters and claimed keys, move the clock and call open(), because the reset happens on entering
 * the screen and not while it stays up. A new week also moves specialItemSeq on by one step, which
 * selects the next prize.
 */
#include <string>

#include "menu/menu_art.hpp"
#include "quest_fixture.hpp"
#include "quest_table.hpp"

namespace {

using QuestResetsTest = QuestFixture;

TEST_F(QuestResetsTest, ADailyClaimStaysClaimedForTheRestOfTheDay) {
    prefs().setInt(PrefKeys::dailyTotalWIN, 5);
    open();
    host.tap(kQuests[0].buttonPath);
    host.runtime().clock().advance(std::chrono::hours(6));
    open();
    EXPECT_EQ(prefs().getInt(PrefKeys::dailyGet1), 1);
    EXPECT_FALSE(task().isEnableDailyReward1);
    EXPECT_TRUE(shown(task().checklistDaily1));
    EXPECT_EQ(task().textDailyQuestProgress1->text(), "5 / 5");
}

TEST_F(QuestResetsTest, YesterdaysUnclaimedQuestIsGoneJustAfterMidnight) {
    prefs().setInt(PrefKeys::dailyTotalWIN, 5);
    prefs().setInt(PrefKeys::dailyGet1, 0);
    setClock(engine::DateTime::at(2026, 12, 24, 0, 0, 5));
    open();
    EXPECT_EQ(task().textDailyQuestProgress1->text(), "0 / 5");
    EXPECT_EQ(picture(task().buttonDailyGet1), menu_art::kButtonGrey);
    EXPECT_FALSE(task().isEnableDailyReward1);
    EXPECT_EQ(prefs().getInt(PrefKeys::dailyGet1), 0);
    int gems = SaveSystem::LoadPlayer().gem;
    // The row is grey, so the tap must pay nothing even though yesterday's five wins were never
    // claimed.
    host.tap(kQuests[0].buttonPath);
    EXPECT_EQ(SaveSystem::LoadPlayer().gem, gems);

    // Today's reset is already done, so this open() keeps the new count of 5 and the claim pays
    // its 20 gems.
    prefs().setInt(PrefKeys::dailyTotalWIN, 5);
    open();
    EXPECT_TRUE(task().isEnableDailyReward1);
    host.tap(kQuests[0].buttonPath);
    EXPECT_EQ(SaveSystem::LoadPlayer().gem, gems + 20);
}

TEST_F(QuestResetsTest, TheWeekHoldsThroughSundayAndStartsOverOnMonday) {
    for (const QuestCase& q : kQuests) {
        prefs().setInt(q.counterKey, q.goal);
        prefs().setInt(q.claimedKey, 1);
    }
    prefs().setInt(PrefKeys::specialItemSeq, 3);
    // 27 December 2026 is a Sunday, so an hour before midnight the old week still holds and step 3
    // keeps item 99.
    setClock(engine::DateTime::at(2026, 12, 27, 23, 0, 0));
    open();
    EXPECT_EQ(prefs().getInt(PrefKeys::weeklyTotalWIN), 20);
    EXPECT_EQ(prefs().getInt(PrefKeys::weeklyGet1), 1);
    EXPECT_TRUE(shown(task().checklistWeekly1));
    EXPECT_EQ(task().getSpecialRewardID, 99);

    // One second into Monday the weekly keys are cleared and the step goes from 3 to 4, whose
    // prize is item 54.
    setClock(engine::DateTime::at(2026, 12, 28, 0, 0, 1));
    open();
    for (const QuestCase& q : kQuests) {
        // rfind with position 0 matches at the start alone, so this skips the quests whose name
        // doesn't begin with "weekly".
        if (std::string(q.name).rfind("weekly", 0) != 0) continue;
        SCOPED_TRACE(q.name);
        EXPECT_EQ(prefs().getInt(q.counterKey), 0);
        EXPECT_EQ(prefs().getInt(q.claimedKey), 0);
        EXPECT_EQ((task().*q.progress)->text(), "0 / " + std::to_string(q.goal));
        EXPECT_FALSE(shown(task().*q.checklist));
    }
    EXPECT_EQ(prefs().getInt(PrefKeys::specialItemSeq), 4);
    EXPECT_EQ(task().getSpecialRewardID, 54);
}

// Step 7 is the last of the eight, so the new week wraps to step 0 and item 53 instead of going on
// to 8.
TEST_F(QuestResetsTest, TheLastWeeksPrizeIsFollowedByTheFirst) {
    prefs().setInt(PrefKeys::specialItemSeq, 7);
    setClock(engine::DateTime::at(2026, 12, 28, 9, 0, 0));
    open();
    EXPECT_EQ(prefs().getInt(PrefKeys::specialItemSeq), 0);
    EXPECT_EQ(task().getSpecialRewardID, 53);
}

TEST_F(QuestResetsTest, AScreenLeftOpenPastMidnightKeepsItsPanelsUntilEnteredAgain) {
    prefs().setInt(PrefKeys::dailyTotalWIN, 5);
    setClock(engine::DateTime::at(2026, 12, 23, 23, 59, 58));
    open();
    setClock(engine::DateTime::at(2026, 12, 24, 0, 0, 2));
    host.step();
    EXPECT_EQ(task().textDailyQuestProgress1->text(), "5 / 5");
    // The countdown follows the clock while the panels don't: two seconds after midnight, 24:00:00
    // less 2 seconds is left.
    EXPECT_EQ(task().textRemainingDaily->text(), "Reset In\n23:59:58");
    int gems = SaveSystem::LoadPlayer().gem;
    // The reward enabled at 23:59:58 can still be claimed, since no new entry has reset it.
    host.tap(kQuests[0].buttonPath);
    EXPECT_EQ(SaveSystem::LoadPlayer().gem, gems + 20);
}

}  // namespace
