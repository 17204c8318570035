/*
 * Tests claiming the five daily and weekly quests, from the tap on a button to the saved reward,
 * the popup, the sounds and the analytics event. Counters and claimed marks live in the
 * preferences, gems and gold in the player file, and items in the item file. Opening the screen
 * compares the counters with their goals and sets the flags a claim relies on, so a test writes
 * its counters before open(). The last two tests make one file fail and check that neither reward
 * nor claimed mark is left behind.
 */
#include <string>
#include <vector>

#include "data/item_master_data.hpp"
#include "engine/platform/log.hpp"
#include "menu/menu_art.hpp"
#include "quest_fixture.hpp"
#include "quest_table.hpp"

namespace {

// The popup's OK button. The popup covers the quest rows, so a test must tap this before it can
// reach another one.
constexpr const char* kOk = "Canvas/PopUpGetReward/Panel/ButtonOK";

struct QuestClaimsTest : QuestFixture {
    // Makes every quest claimable.
    void reachEveryGoal() {
        // Writes the goal itself, the lowest count that is enough. Call it before open(), which
        // turns the counts into claimable quests.
        for (const QuestCase& q : kQuests) prefs().setInt(q.counterKey, q.goal);
    }
    // Reads the item file anew on each call, so it counts what was saved and not what the screen
    // holds in memory.
    std::size_t inventorySize() { return SaveSystem::LoadItemOwn().itemOwn.size(); }
};

using ObjectField = engine::ObjectRef TouchControllerTask::*;
using TextField = engine::Ref<engine::Text> TouchControllerTask::*;

// One expected claim per quest. type and misc are the analytics values; misc numbers the rewards
// within the type, so it starts again at 1 for the weekly ones.
struct ClaimCase {
    int quest;  // index in kQuests
    int gems;
    int gold;
    ObjectField box;
    // The item's case holds a null member pointer here, which must not be applied to the
    // controller; the test reads it only in the branch for gems and gold.
    TextField amount;  // none for the item
    const char* amountText;
    const char* type;
    int misc;
};

// The amounts are compared letter by letter: the weekly gold is written "10.000" with a dot, the
// daily gold "1000" without one.
const ClaimCase kClaims[] = {
    {0, 20, 0, &TouchControllerTask::getRewardGem, &TouchControllerTask::textGetGem, "20 Gems",
     "daily", 1},
    {1, 0, 1000, &TouchControllerTask::getRewardGold, &TouchControllerTask::textGetGold,
     "1000 Golds", "daily", 2},
    {2, 100, 0, &TouchControllerTask::getRewardGem, &TouchControllerTask::textGetGem, "100 Gems",
     "weekly", 1},
    {3, 0, 10000, &TouchControllerTask::getRewardGold, &TouchControllerTask::textGetGold,
     "10.000 Golds", "weekly", 2},
    {4, 0, 0, &TouchControllerTask::getRewardItemBox, nullptr, "", "weekly", 3},
};

TEST_F(QuestClaimsTest, EachClaimPaysOnceAndShowsItsRewardInThePopup) {
    for (const ClaimCase& c : kClaims) {
        const QuestCase& q = kQuests[c.quest];
        SCOPED_TRACE(q.name);
        reachEveryGoal();
        // Takes back the claims of earlier cases, which the shared preferences still hold, so that
        // each case opens with five unclaimed quests.
        for (const QuestCase& other : kQuests) prefs().setInt(other.claimedKey, 0);
        open();
        TouchControllerTask& t = task();
        // Marker texts: a claim of gems or gold has to replace its own label, while the item claim
        // must leave the gem label as it is.
        t.loadGameInfo->textGem->setText("stale");
        t.loadGameInfo->textGold->setText("stale");
        PlayerData before = SaveSystem::LoadPlayer();
        std::size_t items = inventorySize();
        // Sounds and events from opening the screen would otherwise mix with those of the claim.
        audio().clear();
        host.runtime().analytics().clear();

        host.tap(q.buttonPath);

        PlayerData after = SaveSystem::LoadPlayer();
        EXPECT_EQ(after.gem - before.gem, c.gems);
        EXPECT_EQ(after.gold - before.gold, c.gold);
        EXPECT_EQ(prefs().getInt(q.claimedKey), 1);
        if (c.quest == 4) {
            // Ends the test when nothing was added, because the next lines take the last item of
            // the list.
            ASSERT_EQ(inventorySize(), items + 1);
            const ItemData inventory = SaveSystem::LoadItemOwn();
            const ItemOwn& got = inventory.itemOwn.items().back();
            // The new item's id is its position: with items entries before the claim, the added
            // one gets the id items.
            EXPECT_EQ(got.id, static_cast<int>(items));
            EXPECT_EQ(got.itemId, 53);
            EXPECT_FALSE(got.isEquip);
            EXPECT_EQ(got.plusStat, 0);
            EXPECT_EQ(t.loadGameInfo->textGem->text(), "stale");
        } else {
            EXPECT_EQ(inventorySize(), items);
            // Gems and gold never come together in the table, so a nonzero gem amount is enough to
            // choose the label.
            EXPECT_NE((c.gems ? t.loadGameInfo->textGem : t.loadGameInfo->textGold)->text(),
                      "stale");
            EXPECT_EQ((t.*c.amount)->text(), c.amountText);
        }
        // The popup is in front, with only the reward's box.
        EXPECT_TRUE(t.popUpGetReward->activeSelf());
        EXPECT_EQ(host.object("Canvas").children().back(), t.popUpGetReward.get());
        for (ObjectField box :
             {&TouchControllerTask::getRewardGem, &TouchControllerTask::getRewardGold,
              &TouchControllerTask::getRewardEnergy, &TouchControllerTask::getRewardItemBox}) {
            // The reward's box is the one visible; the other three must be hidden.
            EXPECT_EQ(shown(t.*box), box == c.box);
        }
        EXPECT_EQ(t.popup, "no");
        EXPECT_TRUE(shown(t.*q.checklist));
        EXPECT_EQ(picture(t.*q.button), menu_art::kButtonGrey);
        // The order counts: the reward sound comes first, then the click.
        EXPECT_EQ(plays(), (std::vector<std::string>{kReward, kClick}));
        auto sent = rewards();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].data, (engine::AnalyticsData{{"type", c.type}, {"misc", c.misc}}));

        // A second tap gives nothing more: neither through the popup's backdrop nor after OK.
        host.tap(q.buttonPath);
        host.tap(kOk);
        EXPECT_FALSE(t.popUpGetReward->activeSelf());
        host.tap(q.buttonPath);
        PlayerData again = SaveSystem::LoadPlayer();
        EXPECT_EQ(again.gem, after.gem);
        EXPECT_EQ(again.gold, after.gold);
        EXPECT_EQ(inventorySize(), items + (c.quest == 4 ? 1 : 0));
        EXPECT_EQ(rewards().size(), 1u);
        EXPECT_EQ(plays(), (std::vector<std::string>{kReward, kClick}));
    }
}

TEST_F(QuestClaimsTest, AClaimLeavesTheOtherQuestsClaimable) {
    reachEveryGoal();
    open();
    int gems = SaveSystem::LoadPlayer().gem;
    host.tap(kQuests[2].buttonPath);
    host.tap(kOk);
    // This second tap on the weekly quest must pay nothing, so the total stays at 100 and the
    // daily quest then brings it to 120.
    host.tap(kQuests[2].buttonPath);
    host.tap(kOk);
    EXPECT_EQ(SaveSystem::LoadPlayer().gem, gems + 100);
    EXPECT_TRUE(task().isEnableDailyReward1);
    host.tap(kQuests[0].buttonPath);
    EXPECT_EQ(SaveSystem::LoadPlayer().gem, gems + 120);
    EXPECT_EQ(prefs().getInt(PrefKeys::weeklyGet1), 1);
    EXPECT_EQ(prefs().getInt(PrefKeys::dailyGet1), 1);
}

TEST_F(QuestClaimsTest, TheOpenPopupTakesTheTouchesMeantForTheRowsBeneath) {
    reachEveryGoal();
    open();
    int gems = SaveSystem::LoadPlayer().gem;
    host.tap(kQuests[2].buttonPath);
    // The daily quest is claimable too, so only the popup lying over it can keep this tap from
    // paying 20 more.
    host.tap(kQuests[0].buttonPath);
    EXPECT_EQ(SaveSystem::LoadPlayer().gem, gems + 100);
    EXPECT_EQ(prefs().getInt(PrefKeys::dailyGet1), 0);
}

TEST_F(QuestClaimsTest, ThePopupsOkClosesItAndStaysOnTheScreen) {
    reachEveryGoal();
    open();
    host.tap(kQuests[0].buttonPath);
    host.tap(kOk);
    EXPECT_FALSE(task().popUpGetReward->activeSelf());
    EXPECT_EQ(task().popup, "no");
    EXPECT_TRUE(onQuests());
}

TEST_F(QuestClaimsTest, AClaimTrustsTheLastRefreshNotTheCounterNow) {
    // Five wins meet the goal, and open() sets the flag from them; the counter is lowered only
    // afterwards.
    prefs().setInt(PrefKeys::dailyTotalWIN, 5);
    open();
    prefs().setInt(PrefKeys::dailyTotalWIN, 0);
    // A refresh shows the lower count but does not take the claim back.
    task().setDailyData();
    EXPECT_EQ(task().textDailyQuestProgress1->text(), "0 / 5");
    // The refresh rewrites the label but leaves a flag that is already set, and the claim goes by
    // the flag.
    EXPECT_TRUE(task().isEnableDailyReward1);
    int gems = SaveSystem::LoadPlayer().gem;
    host.tap(kQuests[0].buttonPath);
    EXPECT_EQ(SaveSystem::LoadPlayer().gem, gems + 20);
}

TEST_F(QuestClaimsTest, WithTheLeviathanWeekTheRareQuestGivesTheLeviathanBall) {
    // The special item in force decides what the rare quest gives: 3 yields item 99 here, where
    // the claim in the table test yields item 53. It has to be set before the screen opens.
    prefs().setInt(PrefKeys::specialItemSeq, 3);
    prefs().setInt(PrefKeys::weeklyTotalRare, 15);
    open();
    host.tap(kQuests[4].buttonPath);
    EXPECT_EQ(SaveSystem::LoadItemOwn().itemOwn.items().back().itemId, 99);
    EXPECT_EQ(picture(task().getRewardItem), ItemMasterData::itemPictureKey(99, "icon"));
}

TEST_F(QuestClaimsTest, AFailingPlayerSaveGrantsNothingAndTheNextVisitOffersTheQuestAgain) {
    prefs().setInt(PrefKeys::dailyTotalWIN, 5);
    open();
    int gems = SaveSystem::LoadPlayer().gem;
    // The player file holds the gems. When it cannot be written, the mark must stay 0 and no
    // reward event may be sent, or the quest would be lost without payment.
    host.runtime().failWrites(SaveSystem::kPlayerFile);
    engine::LogCapture log;
    host.tap(kQuests[0].buttonPath);
    // Lifts the failure again so that the claim on the next visit can be saved.
    host.runtime().clearFailures(SaveSystem::kPlayerFile);
    EXPECT_EQ(SaveSystem::LoadPlayer().gem, gems);
    EXPECT_EQ(prefs().getInt(PrefKeys::dailyGet1), 0);
    EXPECT_TRUE(log.contains(SaveSystem::kPlayerFile));
    EXPECT_TRUE(rewards().empty());

    // A new visit works the flags out again from the counter, still 5, and the mark, still 0.
    open();
    EXPECT_TRUE(task().isEnableDailyReward1);
    host.tap(kQuests[0].buttonPath);
    EXPECT_EQ(SaveSystem::LoadPlayer().gem, gems + 20);
}

TEST_F(QuestClaimsTest, AFailingItemSaveAppendsNothingAndRecordsNoClaim) {
    prefs().setInt(PrefKeys::weeklyTotalRare, 15);
    open();
    std::size_t items = inventorySize();
    // Same rule for the item reward: the inventory keeps its size and the weekly mark stays 0.
    host.runtime().failWrites(SaveSystem::kItemFile);
    engine::LogCapture log;
    host.tap(kQuests[4].buttonPath);
    host.runtime().clearFailures(SaveSystem::kItemFile);
    EXPECT_EQ(inventorySize(), items);
    EXPECT_EQ(prefs().getInt(PrefKeys::weeklyGet3), 0);
    EXPECT_TRUE(log.contains(SaveSystem::kItemFile));
}

}  // namespace
