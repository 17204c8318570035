/*
 * Plays the login calendar through whole starts of the game, from the title to the map, on a test
 * host whose clock the tests set. The starts within one test share saves and preferences, which is
 * how a claim carries over to the next date. A start sets the date, loads the title and lets it
 * run on to the map; only then can the map controller and its calendar be read. A saved day is 0
 * when not reached, 1 when claimable and 2 when claimed.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "data/item_master_data.hpp"
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/app/test_host.hpp"
#include "engine/platform/date_time.hpp"
#include "menu/menu_art.hpp"
#include "meta/cover_scene.hpp"
#include "world/pop_up_login_calendar.hpp"
#include "world/touch_controller_menu_stage.hpp"
#include "world/world_pictures.hpp"
#include "world/world_scene.hpp"

namespace {

using Days = std::array<std::int32_t, 7>;

// A player past the tutorial who starts the game each day from the title: the title leads to
// the map, whose day reset makes the next calendar day claimable, and the calendar claims it.
struct LoginWeekRun : testing::Test {
    engine::TestHost host;
    void SetUp() override {
        registerCoverScene(host.manager());
        registerWorldScene(host.manager());
        host.runtime().prefs().setInt(PrefKeys::tutorialSeq, 5);
    }
    engine::Preferences& prefs() { return host.runtime().prefs(); }
    // Searched for on each call because every start loads the map again. The map must be the
    // current scene, since the result is dereferenced at once.
    TouchControllerMenuStage& tm() {
        return *host.scene().findObjectOfType<TouchControllerMenuStage>();
    }
    // The field refers to a template until the map makes a calendar, so calendar() speaks for a
    // real one only once this holds.
    bool calendarMade() { return !tm().popupLoginRewardList->isTemplate(); }
    popUpLogin& calendar() { return *tm().popupLoginRewardList->getComponent<popUpLogin>(); }
    // Starts the game on the date: the title, then the map.
    void startOn(int month, int day) {
        host.runtime().clock().set(engine::DateTime::at(2026, month, day, 9));
        host.load(kCoverSceneName);
        host.stepSeconds(3.02);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(host.manager().sceneName(), kWorldSceneName);
        // The map starts, then the calendar it made.
        host.step(2);
    }
    static Days days() {
        RewardData r = SaveSystem::LoadReward();
        return {r.getLogin1, r.getLogin2, r.getLogin3, r.getLogin4,
                r.getLogin5, r.getLogin6, r.getLogin7};
    }
    // Days count from 1 and the checklist from 0, so day 3 reads entry 2.
    std::vector<int> marks() {
        std::vector<int> on;
        for (int d = 1; d <= 7; ++d) {
            if (calendar().checklistLogin[static_cast<std::size_t>(d - 1)]->activeSelf()) {
                on.push_back(d);
            }
        }
        return on;
    }
    std::string doublePicture() { return calendar().buttonLoginRewardAds->picture(); }
    // The back key through the panel and the calendar, to the quit prompt.
    void closeWithTheBackKey() {
        host.pressBack();
        EXPECT_EQ(tm().popup, "popupLoginRewardList");
        host.pressBack();
        EXPECT_EQ(tm().popup, "no");
        EXPECT_FALSE(tm().popupLoginRewardList->activeSelf());
        // Then the quit prompt, where this build has one.
        const bool quitPrompt = static_cast<bool>(tm().popupQuitGame);
        host.pressBack();
        EXPECT_EQ(tm().popup, quitPrompt ? "popupQuit" : "no");
    }
};

// The state expected after a day's claim. The amounts are running totals, not the day's reward:
// from 100 gold at the start, day 1 makes 1100 and day 4 adds 5000 for 6100.
struct WeekDay {
    int date;  // of March 2026
    Days after;
    int gold, gems, tickets;
    int item;  // the piece appended, -1 for none
};

TEST_F(LoginWeekRun, AWeekOfStartsFromTheTitleClaimsEachDayOnceAndStartsTheNextWeek) {
    auto icon = [](int id) { return ItemMasterData::getItemSprite(id, "icon"); };
    // Day 4 comes two dates after day 3: a date without a visit only delays the calendar.
    const WeekDay week[] = {
        {2, {2, 0, 0, 0, 0, 0, 0}, 1100, 0, 0, -1},   {3, {2, 2, 0, 0, 0, 0, 0}, 1100, 20, 0, -1},
        {4, {2, 2, 2, 0, 0, 0, 0}, 1100, 20, 0, 18},  {6, {2, 2, 2, 2, 0, 0, 0}, 6100, 20, 0, -1},
        {7, {2, 2, 2, 2, 2, 0, 0}, 6100, 120, 0, -1}, {8, {2, 2, 2, 2, 2, 2, 0}, 6100, 120, 0, 20},
        {9, {2, 2, 2, 2, 2, 2, 2}, 6100, 120, 1, -1},
    };
    // The count before any claim. Ids follow positions in the list, so this is also the id
    // expected of the next piece: with n pieces owned, the new one gets id n.
    std::size_t items = SaveSystem::LoadItemOwn().itemOwn.size();
    for (std::size_t i = 0; i < std::size(week); ++i) {
        const WeekDay& d = week[i];
        const int day = static_cast<int>(i) + 1;
        SCOPED_TRACE(testing::Message() << "calendar day " << day);
        startOn(3, d.date);
        ASSERT_TRUE(calendarMade());
        EXPECT_EQ(prefs().getInt(PrefKeys::loginRewardSeq), 1);
        EXPECT_EQ(days(), d.after);
        const PlayerData player = SaveSystem::LoadPlayer();
        EXPECT_EQ(player.gold, d.gold);
        EXPECT_EQ(player.gem, d.gems);
        EXPECT_EQ(SaveSystem::LoadConsume().item1, d.tickets);
        const ItemData owned = SaveSystem::LoadItemOwn();
        if (d.item >= 0) {
            ASSERT_EQ(owned.itemOwn.size(), items + 1);
            const ItemOwn& got = owned.itemOwn.items().back();
            EXPECT_EQ(got.itemId, d.item);
            EXPECT_EQ(got.id, static_cast<int>(items));
            EXPECT_FALSE(got.isEquip);
            EXPECT_EQ(got.plusStat, 0);
            EXPECT_EQ(calendar().loginRewardSucessItemType->picture(),
                      day == 3 ? world_pictures::kIconShield : world_pictures::kIconBall);
            // The baseline moves on with the piece just got, so the size check below catches a
            // piece appended on a day that should give none.
            items = owned.itemOwn.size();
        }
        EXPECT_EQ(owned.itemOwn.size(), items);
        std::vector<int> expectedMarks;
        for (int m = 1; m <= day; ++m) expectedMarks.push_back(m);
        EXPECT_EQ(marks(), expectedMarks);
        // Doubling goes with gold and gems, on days 1, 2, 4 and 5; the pieces of days 3 and 6 and
        // the ticket of day 7 leave the button grey.
        const bool offered = day != 3 && day != 6 && day != 7;
        EXPECT_EQ(doublePicture(), offered ? menu_art::kButtonGreen : menu_art::kButtonGrey);
        if (day == 1) {
            EXPECT_EQ(calendar().textLoginSucessGetGold->text(), "1.000 Golds");
            EXPECT_EQ(calendar().armorView->picture(), ItemMasterData::getSetArmorSprite("slime"));
            EXPECT_EQ(calendar().item3rd->picture(), icon(18));
            EXPECT_EQ(calendar().item6rd->picture(), icon(20));
        }
        // The calendar is drawn over the closed curtain.
        EXPECT_EQ(host.scene().findByPath("Canvas")->children().back(),
                  tm().popupLoginRewardList.get());
        EXPECT_TRUE(tm().gameLoadingWindow->activeSelf());
        closeWithTheBackKey();

        if (day == 2) {
            // A second start the same date: nothing to claim.
            startOn(3, d.date);
            EXPECT_FALSE(calendarMade());
            // Claiming day 2 again would have brought the gems from 20 to 40.
            EXPECT_EQ(SaveSystem::LoadPlayer().gem, d.gems);
        }
    }

    // The eighth date starts the mushroom week on day 1.
    startOn(3, 10);
    ASSERT_TRUE(calendarMade());
    // All seven days stood at 2 before this start, which both clears them and claims day 1.
    EXPECT_EQ(days(), (Days{2, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(prefs().getInt(PrefKeys::loginRewardSeq), 2);
    // The 6100 gold of the finished week plus 1000 for day 1.
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, 7100);
    EXPECT_EQ(calendar().armorView->picture(), ItemMasterData::getSetArmorSprite("mushroom"));
    EXPECT_EQ(calendar().shieldView->picture(), icon(31));
    EXPECT_EQ(calendar().ballView->picture(), icon(28));
    EXPECT_EQ(calendar().soul1View->picture(), icon(13));
    EXPECT_EQ(calendar().soul2View->picture(), icon(25));
    EXPECT_EQ(marks(), std::vector<int>{1});
}

TEST_F(LoginWeekRun, OnlyAnArrivalFromTheTitlePastStepFourOpensTheCalendar) {
    host.runtime().clock().set(engine::DateTime::at(2026, 3, 2, 9));
    prefs().setString(PrefKeys::previousScreen, "shop");
    host.load(kWorldSceneName);
    host.step(2);
    EXPECT_FALSE(calendarMade());
    prefs().setInt(PrefKeys::tutorialSeq, 4);
    startOn(3, 2);
    EXPECT_FALSE(calendarMade());
    // At step 4 the day is made claimable but not claimed: it stands at 1 and the gold is still
    // the starting 100.
    EXPECT_EQ(days(), (Days{1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, 100);

    prefs().setInt(PrefKeys::tutorialSeq, 5);
    // The same date again: the day left at 1 is claimed now, so holding the calendar back did not
    // lose it.
    startOn(3, 2);
    ASSERT_TRUE(calendarMade());
    EXPECT_EQ(days(), (Days{2, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, 1100);
}

}  // namespace
