/*
 * Checks how the Halloween popup turns collected shards into prizes, each paid once. The shard
 * total opens prize buttons at milestones, a claim pays out and sets that prize's flag in the
 * stored quest event, and a set flag keeps the button closed from then on. Cases write shards or
 * flags first and then open a visit, because the popup reads them when it is set up. Results are
 * taken from the button pictures, the marks, the save files and the analytics.
 */
#include <string>
#include <vector>

#include "engine/platform/date_text.hpp"
#include "engine/platform/date_time.hpp"
#include "engine/platform/log.hpp"
#include "menu/menu_art.hpp"
#include "world/pop_up_halloween.hpp"
#include "world_fixture.hpp"

namespace {

using engine::DateTime;

// The world map at tutorial step 4 on a stepped clock; shards are written into the consumable
// file between visits, as battles would.
struct HalloweenTest : WorldFixture {
    void SetUp() override {
        WorldFixture::SetUp();
        prefs().setInt(PrefKeys::tutorialSeq, 4);
        at(DateTime::at(2026, 10, 1));
    }
    void at(DateTime when) { host.runtime().clock().set(when); }
    // Tickets are stored as item1 and shards as item2. The other items are written back as they
    // were.
    static void saveConsume(int tickets, int shards) {
        ConsumeData c = SaveSystem::LoadConsume();
        SaveSystem::SaveConsumeItem(tickets, shards, c.item3, c.item4, c.item5, c.item6, c.item7,
                                    c.item8, c.item9);
    }
    static void saveFlags(std::vector<std::int32_t> flags) {
        QuestEventData e = SaveSystem::LoadQuestEvent();
        // Fitted to the stored length: a short list is filled with 0, meaning not taken, and a
        // longer one is cut.
        flags.resize(e.event1.size(), 0);
        SaveSystem::SaveEventQuest(flags, e.event2, e.event3, e.event4, e.event5);
    }
    static std::vector<std::int32_t> flags() {
        std::vector<std::int32_t> f = SaveSystem::LoadQuestEvent().event1;
        // Always eight values, one for each prize, with 0 for those the file does not hold.
        f.resize(8);
        return f;
    }
    // A visit of the map with the event popup opened by its button.
    void visitAndOpen() {
        openReady();
        host.tap("Canvas/Hud/HalloweenButton");
        host.step();
    }
    popUpEventHalloween& popup() {
        return *tm().popupEventHalloween->getComponent<popUpEventHalloween>();
    }
    std::string card(int prize) {
        return "Canvas/PopupHalloween/Panel/Prize" + std::to_string(prize);
    }
    void take(int prize) { host.tap(card(prize) + "/GetButton"); }
    // The prizes whose buttons are open, and those that show a mark.
    std::vector<int> open() {
        std::vector<int> on;
        for (int n = 1; n <= 8; ++n) {
            // A button counts as open by its green picture, which is what the player sees.
            if (picture(card(n) + "/GetButton") == menu_art::kButtonGreen) on.push_back(n);
        }
        return on;
    }
    std::vector<int> marked() {
        std::vector<int> on;
        for (int n = 1; n <= 8; ++n) {
            if (object(card(n) + "/Check").activeSelf()) on.push_back(n);
        }
        return on;
    }
    std::vector<engine::AnalyticsEvent> events() {
        return host.runtime().analytics().eventsNamed("event");
    }
};

TEST_F(HalloweenTest, TheEventButtonShowsInOctoberAndNovemberFromStepFour) {
    struct Case {
        DateTime when;
        int step;
        bool shown;
    };
    // The first four rows are the days on either side of both season limits. The last is in season
    // but one tutorial step short.
    const Case cases[] = {
        {DateTime::at(2026, 10, 1), 4, true},   {DateTime::at(2026, 11, 30), 4, true},
        {DateTime::at(2026, 9, 30), 4, false},  {DateTime::at(2026, 12, 1), 4, false},
        {DateTime::at(2026, 11, 15), 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::toDateText(c.when));
        at(c.when);
        prefs().setInt(PrefKeys::tutorialSeq, c.step);
        openReady();
        EXPECT_EQ(object("Canvas/Hud/HalloweenButton").activeSelf(), c.shown);
    }
}

TEST_F(HalloweenTest, ASeasonOfShardsPaysEachPrizeOnceAtItsMilestone) {
    // One shard below the first milestone of 20, so the tap on prize 1 must change nothing.
    saveConsume(0, 19);
    visitAndOpen();
    EXPECT_EQ(tm().popup, "popupHalloween");
    EXPECT_EQ(popup().totalShard->text(), "x19");
    EXPECT_EQ(open(), std::vector<int>{});
    EXPECT_EQ(marked(), std::vector<int>{});
    take(1);
    EXPECT_EQ(flags(), std::vector<std::int32_t>(8, 0));

    at(DateTime::at(2026, 10, 12));
    saveConsume(0, 20);
    const PlayerData start = SaveSystem::LoadPlayer();
    const std::size_t itemsAtStart = SaveSystem::LoadItemOwn().itemOwn.size();
    visitAndOpen();
    EXPECT_EQ(open(), std::vector<int>{1});
    take(1);
    EXPECT_EQ(SaveSystem::LoadPlayer().gem, start.gem + 100);
    EXPECT_EQ(flags(), (std::vector<std::int32_t>{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(marked(), std::vector<int>{1});
    EXPECT_EQ(open(), std::vector<int>{});
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(
        events()[0].data,
        (engine::AnalyticsData{{"category", "halloween"}, {"prizeNum", "1"}, {"current", 20}}));
    EXPECT_EQ(playsOn("World/RewardSound"), 1);

    at(DateTime::at(2026, 11, 20));
    // Enough for every prize at once. Prize 1 stays closed because its flag was set on the earlier
    // visit.
    saveConsume(2, 300);
    visitAndOpen();
    EXPECT_EQ(open(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    take(5);
    EXPECT_EQ(SaveSystem::LoadConsume().item1, 3);
    // The order is mixed on purpose, as no prize may depend on the one before it. The next line
    // tries all eight again, which must pay nothing more.
    for (int prize : {2, 8, 3, 7, 4, 6}) take(prize);
    for (int prize = 1; prize <= 8; ++prize) take(prize);
    // The total includes the 100 from prize 1, so this visit added 200.
    EXPECT_EQ(SaveSystem::LoadPlayer().gem, start.gem + 300);
    EXPECT_EQ(SaveSystem::LoadConsume().item1, 4);
    // Shards are counted and not spent, so the total is still 300 after every claim.
    EXPECT_EQ(SaveSystem::LoadConsume().item2, 300);
    const ItemData items = SaveSystem::LoadItemOwn();
    ASSERT_EQ(items.itemOwn.size(), itemsAtStart + 4);
    // The item ids are in the order of the claims above, not in the order of the prizes.
    const int expected[] = {120, 122, 121, 119};
    for (std::size_t k = 0; k < 4; ++k) {
        const ItemOwn& got = items.itemOwn[itemsAtStart + k];
        EXPECT_EQ(got.itemId, expected[k]);
        // A new item's id is its index in the owned list, so the ids run on from the old size.
        EXPECT_EQ(got.id, static_cast<int>(itemsAtStart + k));
        EXPECT_FALSE(got.isEquip);
        EXPECT_EQ(got.plusStat, 0);
    }
    EXPECT_EQ(flags(), std::vector<std::int32_t>(8, 1));
    EXPECT_EQ(marked(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::vector<std::string> order;
    for (const auto& e : events()) order.push_back(e.data.at("prizeNum").text());
    // Eight entries, one for each paid claim, so the repeated taps sent no event.
    EXPECT_EQ(order, (std::vector<std::string>{"1", "5", "2", "8", "3", "7", "4", "6"}));

    // December hides the button; the next October every prize is still taken.
    at(DateTime::at(2026, 12, 1));
    openReady();
    EXPECT_FALSE(object("Canvas/Hud/HalloweenButton").activeSelf());
    at(DateTime::at(2027, 10, 3));
    visitAndOpen();
    EXPECT_EQ(open(), std::vector<int>{});
    EXPECT_EQ(marked(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(HalloweenTest, AnyFlagButZeroCountsAsTakenButOnlyOneShowsAMark) {
    saveConsume(0, 300);
    // Prizes 1 and 3 hold neither 0 nor 1: they are closed but carry no mark. Prize 4 is closed
    // and marked, and the flags left out are filled with 0.
    saveFlags({2, 0, -1, 1});
    engine::LogCapture log;
    visitAndOpen();
    EXPECT_EQ(open(), (std::vector<int>{2, 5, 6, 7, 8}));
    EXPECT_EQ(marked(), std::vector<int>{4});
    take(1);
    EXPECT_EQ(flags()[0], 2);
    // The log counts from 0, so event1[1] is prize 2.
    EXPECT_TRUE(log.contains("event1[1]:0"));
    EXPECT_TRUE(log.contains("event1[2]:-1"));
}

TEST_F(HalloweenTest, ItsSetUpRunsOncePerVisitAndOnlyAClaimRefreshesIt) {
    saveConsume(0, 40);
    visitAndOpen();
    EXPECT_EQ(open(), std::vector<int>{1});
    // The backdrop takes the taps meant for the map beneath.
    host.stepSeconds(1);
    host.tap("Canvas/Map/Content/Stages/Stage1");
    EXPECT_EQ(tm().popup, "popupHalloween");
    host.tap("Canvas/PopupHalloween/Panel/CloseButton");
    EXPECT_EQ(tm().popup, "no");
    EXPECT_FALSE(tm().popupEventHalloween->activeSelf());
    // Saved while the popup is closed. Opening it again in the same visit still shows x40, and
    // only the claim below reads the file anew, which gives x60 and opens prize 2.
    saveConsume(0, 60);
    host.tap("Canvas/Hud/HalloweenButton");
    EXPECT_EQ(popup().totalShard->text(), "x40");
    take(1);
    EXPECT_EQ(popup().totalShard->text(), "x60");
    EXPECT_EQ(open(), std::vector<int>{2});
    host.pressBack();
    EXPECT_EQ(tm().popup, "no");
    EXPECT_FALSE(tm().popupEventHalloween->activeSelf());
}

TEST_F(HalloweenTest, ARecordThatCannotBeWrittenLeavesThePaidPrizeOpen) {
    saveConsume(0, 20);
    visitAndOpen();
    const PlayerData before = SaveSystem::LoadPlayer();
    // Only the quest event file fails. The gems go to the player's save, so the 100 are paid while
    // the flag stays 0 and the button stays enabled.
    host.runtime().failWrites(SaveSystem::kQuestEventFile);
    take(1);
    EXPECT_EQ(SaveSystem::LoadPlayer().gem, before.gem + 100);
    EXPECT_EQ(flags()[0], 0);
    // The array counts from 0, so this is prize 1.
    EXPECT_TRUE(popup().isEnablePrize[0]);
}

}  // namespace
