/*
 * Checks what the quest screen displays for given stored values: the rows of the five quests, the
 * prize of the week and the list of achievements. The quest tests loop over kQuests and reach the
 * widgets through its member pointers, so one body covers daily and weekly rows alike. Values are
 * stored before open(); one test instead calls setweeklyData() on a screen that is already up, to
 * see what a refresh changes.
 */
#include <string>

#include "data/item_master_data.hpp"
#include "engine/ui/button.hpp"
#include "menu/menu_art.hpp"
#include "meta/quest_pictures.hpp"
#include "quest_fixture.hpp"
#include "quest_table.hpp"

namespace {

using QuestRowsTest = QuestFixture;

// A combination of counter and claimed key, with the look the row must then have. The counter is
// kept relative to the goal so that the same states fit quests with different goals.
struct RowState {
    const char* name;
    int counterAboveGoal;  // the counter, as goal plus this
    int claimed;
    bool claimable;
    bool markShown;
};

// A row is claimable when the counter has reached the goal and the claimed key is 0, and it
// carries the check mark when the goal is reached and the key is 1. The last state shows that the
// key alone is not enough: below the goal a claimed quest has neither green button nor mark.
TEST_F(QuestRowsTest, EachQuestShowsItsProgressAndStateFromItsCounterAndClaimedKey) {
    const RowState states[] = {
        {"in progress", -1, 0, false, false},
        {"claimable above the goal", 2, 0, true, false},
        {"claimable at the goal", 0, 0, true, false},
        {"claimed", 0, 1, false, true},
        {"in progress though claimed", -1, 1, false, false},
    };
    for (const RowState& state : states) {
        for (const QuestCase& q : kQuests) {
            SCOPED_TRACE(std::string(q.name) + ", " + state.name);
            // For weekly 3, with a goal of 15, the states give 14, 17, 15, 15 and 14; the second
            // must read "17 / 15" with a green button.
            int count = q.goal + state.counterAboveGoal;
            prefs().setInt(q.counterKey, count);
            prefs().setInt(q.claimedKey, state.claimed);
            open();
            // Fetched again after open(), which puts up a new screen with its own controller.
            TouchControllerTask& t = task();
            EXPECT_EQ((t.*q.progress)->text(),
                      std::to_string(count) + " / " + std::to_string(q.goal));
            EXPECT_EQ(picture(t.*q.button),
                      state.claimable ? menu_art::kButtonGreen : menu_art::kButtonGrey);
            EXPECT_EQ(t.*q.flag, state.claimable);
            EXPECT_EQ(shown(t.*q.checklist), state.markShown);
        }
    }
}

TEST_F(QuestRowsTest, ProgressIsShownUnclamped) {
    prefs().setInt(PrefKeys::dailyTotalWIN, 7);
    prefs().setInt(PrefKeys::weeklyTotalWIN, 23);
    open();
    EXPECT_EQ(task().textDailyQuestProgress1->text(), "7 / 5");
    EXPECT_EQ(task().textWeeklyQuestProgress1->text(), "23 / 20");
}

// Runs on a bare host so that the test itself stores no preference. Missing counters read as zero,
// and a missing prize step gives the same item as step 0, which is 53.
TEST(QuestFirstRun, WithNoPreferencesEveryQuestIsAtZeroAndThePrizeIsTheBoltDragonSoul) {
    engine::TestHost host;
    registerQuestScene(host.manager());
    host.load(kQuestSceneName);
    host.step();
    auto& t = *host.scene().findObjectOfType<TouchControllerTask>();
    for (const QuestCase& q : kQuests) {
        SCOPED_TRACE(q.name);
        EXPECT_EQ((t.*q.progress)->text(), "0 / " + std::to_string(q.goal));
        EXPECT_EQ((t.*q.button)->getComponent<engine::Image>()->picture(), menu_art::kButtonGrey);
        EXPECT_FALSE(t.*q.flag);
    }
    EXPECT_EQ(t.getSpecialRewardID, 53);
    EXPECT_EQ(t.weeklyItem->getComponent<engine::Image>()->picture(),
              ItemMasterData::itemPictureKey(53, "icon"));
    EXPECT_EQ(t.weeklyItemType->getComponent<engine::Image>()->picture(),
              quest_pictures::kTypeSoul);
}

TEST_F(QuestRowsTest, TheFixedLabelsReadTheirTexts) {
    open();
    TouchControllerTask& t = task();
    const std::pair<engine::Ref<engine::Text>, const char*> labels[] = {
        {t.textTitleDaily, "Daily Quest"},
        {t.textTitleWeekly, "Weekly Quest"},
        {t.textDailyQuest1, "WIN 5 World Stages"},
        {t.textDailyQuest2, "Play 2 Dungeon Stages"},
        {t.textWeeklyQuest1, "WIN 20 World Stages"},
        {t.textWeeklyQuest2, "Play 10 Dungeon Stages"},
        {t.textWeeklyQuest3, "Defeat 15 Rare Monster"},
        {t.textPopUpGetTitle, "You Receive"},
        {t.textButtonOK, "OK"},
    };
    for (const auto& [label, text] : labels) EXPECT_EQ(label->text(), text);
}

struct PrizeCase {
    int seq;
    int itemId;
    const char* typeIcon;
};

// Steps 0 to 7 make up the cycle of prizes. The item's icon and its type icon must agree in two
// places, the weeklyItem pair and the getRewardItem pair, so a change to one has to be made to the
// other.
TEST_F(QuestRowsTest, TheWeeksPrizeFollowsTheSpecialItemStep) {
    const PrizeCase cases[] = {
        {0, 53, quest_pictures::kTypeSoul},    {1, 52, quest_pictures::kTypeSoul},
        {2, 100, quest_pictures::kTypeShield}, {3, 99, quest_pictures::kTypeBall},
        {4, 54, quest_pictures::kTypeSoul},    {5, 51, quest_pictures::kTypeSoul},
        {6, 98, quest_pictures::kTypeBall},    {7, 101, quest_pictures::kTypeShield},
    };
    for (const PrizeCase& c : cases) {
        SCOPED_TRACE(c.seq);
        prefs().setInt(PrefKeys::specialItemSeq, c.seq);
        open();
        TouchControllerTask& t = task();
        std::string icon = ItemMasterData::itemPictureKey(c.itemId, "icon");
        EXPECT_EQ(t.getSpecialRewardID, c.itemId);
        EXPECT_EQ(picture(t.weeklyItem), icon);
        EXPECT_EQ(picture(t.getRewardItem), icon);
        EXPECT_EQ(picture(t.weeklyItemType), c.typeIcon);
        EXPECT_EQ(picture(t.getRewardItemType), c.typeIcon);
    }
}

TEST_F(QuestRowsTest, AStepOutsideTheWeekTableChangesNoPictureAndKeepsThePrize) {
    prefs().setInt(PrefKeys::specialItemSeq, 3);
    open();
    TouchControllerTask& t = task();
    // Step 9 lies past the last step, 7. The refresh finds no entry for it, so the open screen
    // keeps item 99 and the pictures of step 3.
    prefs().setInt(PrefKeys::specialItemSeq, 9);
    t.setweeklyData();
    EXPECT_EQ(t.getSpecialRewardID, 99);
    EXPECT_EQ(picture(t.weeklyItem), ItemMasterData::itemPictureKey(99, "icon"));
    EXPECT_EQ(picture(t.weeklyItemType), quest_pictures::kTypeBall);

    // A new controller has no earlier prize to keep: with step 9 still stored its ID stays 0, and
    // the picture is the one the screen is built with, item 53's icon.
    open();
    EXPECT_EQ(task().getSpecialRewardID, 0);
    EXPECT_EQ(picture(task().weeklyItem), ItemMasterData::itemPictureKey(53, "icon"));
}

TEST_F(QuestRowsTest, TheAchievementRowsStandInOrderWithTheirTitlesAndClaimButtons) {
    open();
    TouchControllerTask& t = task();
    // Samples from the list, numbered from 0, so 41 is the last of the 42 rows.
    const std::pair<int, const char*> titles[] = {{0, "Clear Grassland Stage 5"},
                                                  {6, "Clear Forest Stage 25"},
                                                  {11, "Beat Cobra Monster"},
                                                  {39, "Clear Cave Stage 140"},
                                                  {41, "Beat Big Mandrake Monster"}};
    for (const auto& [n, title] : titles) {
        EXPECT_EQ(t.achievements[static_cast<std::size_t>(n)].title->text(), title) << n;
    }
    // The tag searches must return objects in row order, because index n is used below to pair a
    // button and a mark with achievements[n].
    auto buttons = host.scene().findObjectsWithTag(TouchControllerTask::kTagButtonGet);
    auto marks = host.scene().findObjectsWithTag(TouchControllerTask::kTagChecklist);
    // ASSERT rather than EXPECT, since the loop below indexes both lists up to 41.
    ASSERT_EQ(buttons.size(), 42u);
    ASSERT_EQ(marks.size(), 42u);
    for (std::size_t n = 0; n < 42; ++n) {
        SCOPED_TRACE(n);
        // Compares addresses: it must be the same object, not merely one that looks alike.
        EXPECT_EQ(buttons[n].get(), t.achievements[n].button.get());
        EXPECT_EQ(marks[n].get(), t.achievements[n].checklist.get());
        EXPECT_EQ(picture(buttons[n]), menu_art::kButtonGrey);
        // The handler is attached even while the button is grey, so a locked row has to be refused
        // when it is tapped, not by a missing handler.
        EXPECT_TRUE(buttons[n]->getComponent<engine::Button>()->hasHandler());
        EXPECT_FALSE(shown(marks[n]));
    }
    auto captions = host.scene().findObjectsWithTag(TouchControllerTask::kTagTextGet);
    // The 42 achievement rows and the five daily and weekly quests have one caption apiece: 42 + 5
    // = 47.
    EXPECT_EQ(captions.size(), 47u);
    for (const auto& caption : captions) {
        EXPECT_EQ(caption->getComponent<engine::Text>()->text(), "Get");
    }
}

}  // namespace
