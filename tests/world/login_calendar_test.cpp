/*
 * Runs the world map's login calendar in a test host and checks what an arrival from the title
 * claims, shows, plays and saves. A case writes the seven day states, calls arrive(), and then
 * reads the save files back along with the panel's texts, pictures and sounds. Among the day
 * states, 1 is a reward waiting and 2 is one already claimed. The save files outlive a reopened
 * map, so loops over several records save what they need anew or compare gains. Whatever the claim
 * depends on must be saved before arrive(), because the claim happens as the calendar starts.
 */
#include <array>
#include <string>
#include <vector>

#include "data/item_master_data.hpp"
#include "data/menu_music.hpp"
#include "engine/platform/date_time.hpp"
#include "engine/platform/log.hpp"
#include "menu/menu_art.hpp"
#include "services/ad_overlay.hpp"
#include "services/ad_settings.hpp"
#include "services/network_rewarded_video.hpp"
#include "world/pop_up_login_calendar.hpp"
#include "world/world_pictures.hpp"
#include "world_fixture.hpp"

namespace {

using engine::AudioEventKind;
using Days = std::array<std::int32_t, 7>;

// The success panel is a child of the calendar, so closing the calendar hides the panel and its
// double button too.
constexpr const char* kCalendar = "Canvas/PopupLoginCalendar";
constexpr const char* kSuccess = "Canvas/PopupLoginCalendar/PopupLoginSuccess";
constexpr const char* kDouble = "Canvas/PopupLoginCalendar/PopupLoginSuccess/Panel/DoubleButton";

// The world map past the tutorial; a visit from another screen has run the day's reset, so the
// record a case saves is the one the calendar finds when the player arrives from the title.
struct CalendarTest : WorldFixture {
    void SetUp() override {
        WorldFixture::SetUp();
        prefs().setInt(PrefKeys::tutorialSeq, 5);
        // The clock is fixed before the map opens, so the day's reset runs against a known date
        // and not the machine's.
        host.runtime().clock().set(engine::DateTime::at(2026, 3, 2));
        prefs().setString(PrefKeys::previousScreen, "stage");
        open();
    }
    // Arrives from the title; the calendar claims as it starts.
    void arrive() {
        // The previous screen has to be stored before the map opens: "cover" marks an arrival from
        // the title, while the "stage" of SetUp does not count as one.
        prefs().setString(PrefKeys::previousScreen, "cover");
        open();
        host.step();
    }
    // Element 0 is day 1. A record such as {2, 2, 1, 0, 0, 0, 0} means that two days are claimed,
    // day 3 is waiting and the rest are still to come.
    static void saveDays(const Days& d) {
        SaveSystem::SaveReward(d[0], d[1], d[2], d[3], d[4], d[5], d[6]);
    }
    // Reads the saved record and not the calendar's own fields, so a comparison shows what really
    // reached the file.
    static Days days() {
        RewardData r = SaveSystem::LoadReward();
        return {r.getLogin1, r.getLogin2, r.getLogin3, r.getLogin4,
                r.getLogin5, r.getLogin6, r.getLogin7};
    }
    // SavePlayer takes the whole record, so the other fields are loaded first and passed back
    // unchanged.
    static void savePlayer(int gold, int gems, bool freeAds) {
        PlayerData p = SaveSystem::LoadPlayer();
        SaveSystem::SavePlayer(p.exp, p.hp, p.atk, p.def, p.spd, p.totalPoint, p.remainingPoint,
                               gold, gems, p.energy, p.maxSlot, freeAds, p.isFreeEnergy);
    }
    // Tickets are kept as item1 of the consumables; the other eight counts are written back as
    // they were loaded.
    static void saveTickets(int tickets) {
        ConsumeData c = SaveSystem::LoadConsume();
        SaveSystem::SaveConsumeItem(tickets, c.item2, c.item3, c.item4, c.item5, c.item6, c.item7,
                                    c.item8, c.item9);
    }
    // Looked up on each call, so a case that arrives several times reads the calendar of the map
    // now open.
    popUpLogin& calendar() { return *tm().popupLoginRewardList->getComponent<popUpLogin>(); }
    // Asks for activity through the parents, so a panel that is itself switched on still counts as
    // hidden once the calendar around it is closed.
    bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
    // Lists the days whose check mark is on, counted from 1; the mark of day 1 sits at index 0.
    std::vector<int> marks() {
        std::vector<int> on;
        for (int day = 1; day <= 7; ++day) {
            if (calendar().checklistLogin[static_cast<std::size_t>(day - 1)]->activeSelf()) {
                on.push_back(day);
            }
        }
        return on;
    }
    std::string part(const char* name) { return std::string(kSuccess) + "/Panel/" + name; }
    void adSetting(const char* key, const char* value) {
        host.runtime().settings().set(key, value);
    }
    // Arrives with the first network started as the title starts it, and waits for the videos.
    void arriveWithAds() {
        startFirstAdNetwork(host.manager());
        arrive();
        host.stepSeconds(2);
    }
    // Runs a tenth of a second past the video's length so that closing it counts as having watched
    // it. The last step lets the result reach the calendar. The overlay must already be open,
    // since its Close button is tapped by path.
    void watchToTheEnd() {
        host.stepSeconds(NetworkRewardedVideo::kVideoSeconds + 0.1);
        host.tap(std::string(AdOverlay::kObjectName) + "/Close");
        host.step();
    }
};

// One arrival: the day states and week saved before it, the states expected after it, and what the
// player gains. An empty goldText or gemText means that the text is not compared.
struct ClaimCase {
    const char* what;
    Days before;
    int week;
    Days after;
    int gold, gems, tickets;  // gained
    int item;                 // -1: none
    const char* shownPart;
    const char* goldText;
    const char* gemText;
    bool doubleOffered;
};

// The cases run on one set of files, so gold, gems and items pile up from case to case. Each one
// therefore takes its own readings before arriving and compares the differences.
TEST_F(CalendarTest, EachDayClaimsItsRewardAndRecordsItBeforeTheGrant) {
    // The first seven cases walk through week 1. The last two repeat an item day in another week
    // to show that the week picks the item: day 3 gives item 18 in week 1 and 71 in week 5, day 6
    // gives 20 in week 1 and 106 in week 7.
    const ClaimCase cases[] = {
        {"day 1",
         {1, 0, 0, 0, 0, 0, 0},
         1,
         {2, 0, 0, 0, 0, 0, 0},
         1000,
         0,
         0,
         -1,
         "Gold",
         "1.000 Golds",
         "",
         true},
        {"day 2",
         {2, 1, 0, 0, 0, 0, 0},
         1,
         {2, 2, 0, 0, 0, 0, 0},
         0,
         20,
         0,
         -1,
         "Gems",
         "",
         "20 Gems",
         true},
        {"day 3",
         {2, 2, 1, 0, 0, 0, 0},
         1,
         {2, 2, 2, 0, 0, 0, 0},
         0,
         0,
         0,
         18,
         "Item",
         "",
         "",
         false},
        {"day 4",
         {2, 2, 2, 1, 0, 0, 0},
         1,
         {2, 2, 2, 2, 0, 0, 0},
         5000,
         0,
         0,
         -1,
         "Gold",
         "5.000 Golds",
         "",
         true},
        {"day 5",
         {2, 2, 2, 2, 1, 0, 0},
         1,
         {2, 2, 2, 2, 2, 0, 0},
         0,
         100,
         0,
         -1,
         "Gems",
         "",
         "100 Gems",
         true},
        {"day 6",
         {2, 2, 2, 2, 2, 1, 0},
         1,
         {2, 2, 2, 2, 2, 2, 0},
         0,
         0,
         0,
         20,
         "Item",
         "",
         "",
         false},
        {"day 7",
         {2, 2, 2, 2, 2, 2, 1},
         1,
         {2, 2, 2, 2, 2, 2, 2},
         0,
         0,
         1,
         -1,
         "Ticket",
         "",
         "",
         false},
        {"the seal week's shield",
         {2, 2, 1, 0, 0, 0, 0},
         5,
         {2, 2, 2, 0, 0, 0, 0},
         0,
         0,
         0,
         71,
         "Item",
         "",
         "",
         false},
        {"the mole week's ball",
         {2, 2, 2, 2, 2, 1, 0},
         7,
         {2, 2, 2, 2, 2, 2, 0},
         0,
         0,
         0,
         106,
         "Item",
         "",
         "",
         false},
    };
    const char* parts[] = {"Gold", "Gems", "Item", "Ticket"};
    for (const ClaimCase& c : cases) {
        SCOPED_TRACE(c.what);
        saveDays(c.before);
        prefs().setInt(PrefKeys::loginRewardSeq, c.week);
        const PlayerData before = SaveSystem::LoadPlayer();
        const ConsumeData consumeBefore = SaveSystem::LoadConsume();
        const std::size_t itemsBefore = SaveSystem::LoadItemOwn().itemOwn.size();
        // Drops the sounds of earlier cases, so that the single reward sound expected below
        // belongs to this arrival.
        audio().clear();
        arrive();

        EXPECT_EQ(days(), c.after);
        const PlayerData after = SaveSystem::LoadPlayer();
        EXPECT_EQ(after.gold - before.gold, c.gold);
        EXPECT_EQ(after.gem - before.gem, c.gems);
        EXPECT_EQ(SaveSystem::LoadConsume().item1 - consumeBefore.item1, c.tickets);
        const ItemData items = SaveSystem::LoadItemOwn();
        // An assertion that stops the test, because back() below needs the new item to be there.
        ASSERT_EQ(items.itemOwn.size(), itemsBefore + (c.item >= 0 ? 1 : 0));
        if (c.item >= 0) {
            const ItemOwn& got = items.itemOwn.items().back();
            EXPECT_EQ(got.itemId, c.item);
            // A new item's id is the number of items held before it, so with three items held the
            // next one gets id 3.
            EXPECT_EQ(got.id, static_cast<int>(itemsBefore));
            EXPECT_FALSE(got.isEquip);
            EXPECT_EQ(got.plusStat, 0);
            EXPECT_EQ(picture(part("Item/Frame/Picture")),
                      ItemMasterData::getItemSprite(c.item, "icon"));
            // A waiting day 3 means the shield; the only other item day in the table is day 6, the
            // ball.
            EXPECT_EQ(picture(part("Item/Frame/Type")),
                      c.before[2] == 1 ? world_pictures::kIconShield : world_pictures::kIconBall);
        }
        EXPECT_TRUE(shown(kSuccess));
        // Exactly one of the four parts may be visible. The name is made a std::string because
        // comparing two char pointers would compare addresses.
        for (const char* p : parts) EXPECT_EQ(shown(part(p)), std::string(p) == c.shownPart) << p;
        if (*c.goldText) {
            EXPECT_EQ(calendar().textLoginSucessGetGold->text(), c.goldText);
        }
        if (*c.gemText) {
            EXPECT_EQ(calendar().textLoginSucessGetGem->text(), c.gemText);
        }
        EXPECT_EQ(calendar().enableLoginRewardDouble, c.doubleOffered);
        EXPECT_EQ(picture(kDouble),
                  c.doubleOffered ? menu_art::kButtonGreen : menu_art::kButtonGrey);
        // Each comparison adds 1 for a claimed day, so day 4's {2, 2, 2, 2, 0, 0, 0} gives 4. The
        // day number and the count of check marks must both agree with it.
        int claimed = 0;
        for (std::int32_t state : c.after) claimed += state == 2;
        EXPECT_EQ(tm().rewardLoginDayNumber, claimed);
        EXPECT_EQ(marks().size(), static_cast<std::size_t>(claimed));
        EXPECT_EQ(tm().popup, "popupLoginRewardSuccess");
        EXPECT_EQ(playsOn("World/RewardSound"), 1);
    }
}

TEST_F(CalendarTest, DaySevenAddsOneTicketToThoseHeld) {
    // The first pair fixes the element type, which lets the second be written as plain braces.
    for (auto [held, after] : {std::pair{0, 1}, {3, 4}}) {
        SCOPED_TRACE(held);
        // Sets the count outright, so the ticket won in the first round does not carry over into
        // the second.
        saveTickets(held);
        saveDays({2, 2, 2, 2, 2, 2, 1});
        arrive();
        EXPECT_EQ(SaveSystem::LoadConsume().item1, after);
    }
}

// Day 1 waits in each case, so the claim itself is gold and the pictures checked come from the
// week alone. The shield and the ball each appear twice, once on their day and once in the view of
// the set.
TEST_F(CalendarTest, TheWeeksSetShowsItsArmorPiecesAndCaption) {
    struct WeekCase {
        int week;
        const char* armor;
        int shield, ball, soul1, soul2;
        const char* caption;
    };
    const WeekCase cases[] = {
        {1, "slime", 18, 20, 8, 17, "Equip All Slime\nItem Set!"},
        {2, "mushroom", 31, 28, 13, 25, "Equip All Mushroom\nItem Set!"},
        {6, "ghost", 88, 85, 91, 93, "Equip All Ghost\nItem Set!"},
        {7, "mole", 109, 106, 112, 114, "Equip All Mole\nItem Set!"},
    };
    for (const WeekCase& c : cases) {
        SCOPED_TRACE(c.week);
        saveDays({1, 0, 0, 0, 0, 0, 0});
        prefs().setInt(PrefKeys::loginRewardSeq, c.week);
        arrive();
        popUpLogin& p = calendar();
        auto icon = [](int id) { return ItemMasterData::getItemSprite(id, "icon"); };
        EXPECT_EQ(p.armorView->picture(), ItemMasterData::getSetArmorSprite(c.armor));
        EXPECT_EQ(p.item3rd->picture(), icon(c.shield));
        EXPECT_EQ(p.item6rd->picture(), icon(c.ball));
        EXPECT_EQ(p.shieldView->picture(), icon(c.shield));
        EXPECT_EQ(p.ballView->picture(), icon(c.ball));
        EXPECT_EQ(p.soul1View->picture(), icon(c.soul1));
        EXPECT_EQ(p.soul2View->picture(), icon(c.soul2));
        EXPECT_EQ(p.loginArmorSet->text(), c.caption);
    }
}

// Week 9 has no set, so day 3 has no item to give. The day must stay at 1 rather than be marked as
// claimed, and the calendar does not open: no popup is recorded and even days 1 and 2 show no
// check mark.
TEST_F(CalendarTest, AWeekOutsideTheSevenSetsSkipsTheSetAndTheItemDays) {
    saveDays({2, 2, 1, 0, 0, 0, 0});
    prefs().setInt(PrefKeys::loginRewardSeq, 9);
    const std::size_t itemsBefore = SaveSystem::LoadItemOwn().itemOwn.size();
    arrive();
    // The parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(days(), (Days{2, 2, 1, 0, 0, 0, 0}));
    EXPECT_EQ(SaveSystem::LoadItemOwn().itemOwn.size(), itemsBefore);
    EXPECT_EQ(calendar().armorView->picture(), "");
    EXPECT_EQ(calendar().loginArmorSet->text(), "");
    EXPECT_FALSE(shown(kSuccess));
    EXPECT_EQ(tm().popup, "no");
    EXPECT_TRUE(marks().empty());
}

// Each press goes back one level: from the success panel to the list, from the list to the bare
// map, and from there to the quit prompt. An item day must take the same path as a gold day.
TEST_F(CalendarTest, TheBackKeyClosesTheSuccessPanelThenTheCalendarThenAsksToQuit) {
    for (const Days& d : {Days{1, 0, 0, 0, 0, 0, 0}, Days{2, 2, 1, 0, 0, 0, 0}}) {
        SCOPED_TRACE(d[0] == 1 ? "a gold day" : "an item day");
        saveDays(d);
        arrive();
        host.pressBack();
        EXPECT_EQ(tm().popup, "popupLoginRewardList");
        EXPECT_FALSE(shown(kSuccess));
        // The first press may take away only the panel; the calendar beneath it has to stay on
        // screen.
        EXPECT_TRUE(shown(kCalendar));
        host.pressBack();
        EXPECT_EQ(tm().popup, "no");
        EXPECT_FALSE(shown(kCalendar));
        // Then the quit prompt, where this build has one.
        const bool quitPrompt = static_cast<bool>(tm().popupQuitGame);
        host.pressBack();
        EXPECT_EQ(tm().popup, quitPrompt ? "popupQuit" : "no");
    }
}

TEST_F(CalendarTest, TheButtonsCloseThePanelAndTheCalendarWithAClick) {
    saveDays({1, 0, 0, 0, 0, 0, 0});
    arrive();
    // The wait runs past the opening of the curtain, which is set off within 1.4 seconds of
    // arrival, so that the taps on the map below put the backdrop to the test.
    host.stepSeconds(2.5);
    // The backdrop takes the taps meant for the map beneath.
    host.tap("Canvas/Map/Content/Stages/Stage1");
    // The popup name is unchanged, so the tap did not reach the stage button.
    EXPECT_EQ(tm().popup, "popupLoginRewardSuccess");
    host.tap(part("OKButton"));
    host.tap("Canvas/Map/Content/Stages/Stage1");
    EXPECT_EQ(tm().popup, "popupLoginRewardList");
    host.tap(std::string(kCalendar) + "/Panel/CloseButton");
    EXPECT_EQ(tm().popup, "no");
    EXPECT_FALSE(shown(kCalendar));
    // The two clicks come from the OK and the close button; the two taps caught by the backdrop
    // add none.
    EXPECT_EQ(playsOn("World/ClickSound"), 2);
    // The map beneath takes taps again.
    host.tap("Canvas/Map/Content/Stages/Stage1");
    EXPECT_EQ(tm().popup, "popupConfirmation");
}

// Children of the canvas are drawn in order, the last on top. The calendar must be last and the
// curtain right before it, or the claim would be hidden while the curtain is still closed.
TEST_F(CalendarTest, TheCalendarIsDrawnOverTheClosedCurtainOnArrival) {
    saveDays({1, 0, 0, 0, 0, 0, 0});
    arrive();
    const auto& order = object("Canvas").children();
    // Stops the test if there are fewer than two children; size() is unsigned, so size() - 2 would
    // otherwise wrap round to a huge index.
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order.back(), &object(kCalendar));
    EXPECT_EQ(order[order.size() - 2], tm().gameLoadingWindow.get());
    EXPECT_FALSE(tm().loadingWindowAnimator->getBool("isOpen"));
    host.stepSeconds(1.4);
    EXPECT_TRUE(tm().loadingWindowAnimator->getBool("isOpen"));
}

// The day has to be recorded before its reward is paid. When the record fails there is no gold and
// no sound, and day 4 is still at 1, so the next arrival pays its 5000 once.
TEST_F(CalendarTest, ARecordThatCannotBeWrittenGrantsNothingAndLeavesTheDayForTheNextArrival) {
    saveDays({2, 2, 2, 1, 0, 0, 0});
    const PlayerData before = SaveSystem::LoadPlayer();
    engine::LogCapture log;
    // Set after saveDays(), which writes the same file and has to succeed.
    host.runtime().failWrites(SaveSystem::kRewardFile);
    arrive();
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, before.gold);
    EXPECT_TRUE(log.contains(SaveSystem::kRewardFile));
    EXPECT_EQ(playsOn("World/RewardSound"), 0);
    // With writing restored, the second arrival finds the old record and claims the day in the
    // normal way.
    host.runtime().clearFailures(SaveSystem::kRewardFile);
    arrive();
    EXPECT_EQ(days(), (Days{2, 2, 2, 2, 0, 0, 0}));
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, before.gold + 5000);
}

// The balance starts at 100, the claim adds 1000 and the double another 1000, which makes 2100.
// The panel then shows the day's doubled reward, 2.000, and not the balance.
TEST_F(CalendarTest, WithTheNoAdsFlagTheDoubleIsPaidAtOnceAndOnlyOnce) {
    saveDays({1, 0, 0, 0, 0, 0, 0});
    savePlayer(100, 0, true);
    arrive();
    host.tap(kDouble);
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, 2100);
    EXPECT_EQ(calendar().textLoginSucessGetGold->text(), "2.000 Golds");
    EXPECT_EQ(picture(kDouble), menu_art::kButtonGrey);
    EXPECT_FALSE(calendar().enableLoginRewardDouble);
    // With the flag set no advertisement may open, so the overlay object must not exist.
    EXPECT_EQ(host.scene().findByPath(AdOverlay::kObjectName), nullptr);
    // The spent button can still be tapped but pays nothing more. The two reward sounds are those
    // of the claim and of the one double.
    host.tap(kDouble);
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, 2100);
    EXPECT_EQ(playsOn("World/RewardSound"), 2);
}

TEST_F(CalendarTest, TheItemAndTicketDaysOfferNoDouble) {
    for (const Days& d : {Days{2, 2, 1, 0, 0, 0, 0}, Days{2, 2, 2, 2, 2, 2, 1}}) {
        saveDays(d);
        // The flag is on, so a double that was wrongly offered would be paid at once and show up
        // in the balance.
        savePlayer(100, 0, true);
        arrive();
        host.tap(kDouble);
        EXPECT_EQ(SaveSystem::LoadPlayer().gold, 100);
        EXPECT_EQ(SaveSystem::LoadPlayer().gem, 0);
        // Calls the handler directly, past the button, to show that the method itself refuses when
        // no double is on offer.
        calendar().RewardLoginDoubleReward();
        EXPECT_EQ(SaveSystem::LoadPlayer().gold, 100);
    }
}

// The two video settings decide which network plays: "fail_load" on the first hands the request to
// the second. The gains cover the double alone, while the texts show claim and double together.
struct VideoCase {
    const char* what;
    const char* firstVideo;
    const char* secondVideo;
    int musicEnable;
    Days days;
    int gold, gems;  // gained by the double
    const char* goldText;
    const char* gemText;
    bool musicAround;  // the second network stops and restarts the music
};

TEST_F(CalendarTest, AWatchedVideoDoublesTheDaysCurrency) {
    const VideoCase cases[] = {
        {"day 4, second network",
         "fail_load",
         "load",
         1,
         {2, 2, 2, 1, 0, 0, 0},
         5000,
         0,
         "10.000 Golds",
         "",
         true},
        {"day 4, second network, music off",
         "fail_load",
         "load",
         0,
         {2, 2, 2, 1, 0, 0, 0},
         5000,
         0,
         "10.000 Golds",
         "",
         true},
        {"day 2, first network",
         "load",
         "load",
         1,
         {2, 1, 0, 0, 0, 0, 0},
         0,
         20,
         "",
         "40 Gems",
         false},
        {"day 5, first network",
         "load",
         "load",
         1,
         {2, 2, 2, 2, 1, 0, 0},
         0,
         100,
         "",
         "200 Gems",
         false},
    };
    for (const VideoCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The ad settings go in before arriveWithAds(), which starts the first network.
        adSetting(AdSettingKeys::firstVideo, c.firstVideo);
        adSetting(AdSettingKeys::secondVideo, c.secondVideo);
        prefs().setInt(PrefKeys::musicEnable, c.musicEnable);
        saveDays(c.days);
        arriveWithAds();
        // Read after the arrival, so the day's own claim is already in it. On day 4 the double
        // then adds 5000, although the panel reads 10.000.
        const PlayerData before = SaveSystem::LoadPlayer();
        // Removes the reward sound of the claim, so the one heard below is the double's.
        audio().clear();
        host.tap(kDouble);
        host.step();
        // watchToTheEnd() taps the overlay's Close button, so the test must not go on without the
        // overlay.
        ASSERT_NE(host.scene().findByPath(AdOverlay::kObjectName), nullptr);
        watchToTheEnd();
        const PlayerData after = SaveSystem::LoadPlayer();
        EXPECT_EQ(after.gold - before.gold, c.gold);
        EXPECT_EQ(after.gem - before.gem, c.gems);
        if (*c.goldText) {
            EXPECT_EQ(calendar().textLoginSucessGetGold->text(), c.goldText);
        }
        if (*c.gemText) {
            EXPECT_EQ(calendar().textLoginSucessGetGem->text(), c.gemText);
        }
        EXPECT_EQ(picture(kDouble), menu_art::kButtonGrey);
        EXPECT_EQ(tm().popup, "popupLoginRewardSuccess");
        // The music's calls, and the double's reward sound, in the order they came.
        std::vector<std::string> heard;
        for (const auto& e : audio().events()) {
            if (e.source == MenuMusic::kObjectName) {
                // An event of the music source that is not a Play is noted as "music off".
                heard.push_back(e.kind == AudioEventKind::Play ? "music on" : "music off");
            } else if (e.source == "World/RewardSound" && e.kind == AudioEventKind::Play) {
                heard.push_back("reward");
            }
        }
        // Around a video of the second network the music stops and starts again before the reward
        // sounds. The case with music turned off expects the same calls; with the first network
        // the reward is the only entry.
        const std::vector<std::string> expected =
            c.musicAround ? std::vector<std::string>{"music off", "music on", "reward"}
                          : std::vector<std::string>{"reward"};
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(CalendarTest, AVideoClosedEarlyPaysNothingAndTheDoubleStaysOffered) {
    adSetting(AdSettingKeys::firstVideo, "close_early");
    saveDays({1, 0, 0, 0, 0, 0, 0});
    arriveWithAds();
    const PlayerData before = SaveSystem::LoadPlayer();
    host.tap(kDouble);
    // Runs a second past the video's length, so a payment that came late would be caught as well.
    host.stepSeconds(NetworkRewardedVideo::kVideoSeconds + 1);
    // The overlay may be gone by now; its button is tapped only if it is still there.
    if (host.scene().findByPath(AdOverlay::kObjectName)) {
        host.tap(std::string(AdOverlay::kObjectName) + "/Close");
    }
    host.step();
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, before.gold);
    EXPECT_EQ(calendar().textLoginSucessGetGold->text(), "1.000 Golds");
    // An unfinished video does not use up the offer: the flag stays on and the button green, so
    // the player can try again.
    EXPECT_TRUE(calendar().enableLoginRewardDouble);
    EXPECT_EQ(picture(kDouble), menu_art::kButtonGreen);
}

// Neither network has a video, from the first visit on.
struct NoVideoCalendarTest : CalendarTest {
    void SetUp() override {
        // Both settings go in before the base SetUp, which already opens the map; set afterwards
        // they would come too late for that first visit.
        host.runtime().settings().set(AdSettingKeys::firstVideo, "fail_load");
        host.runtime().settings().set(AdSettingKeys::secondVideo, "fail_load");
        CalendarTest::SetUp();
    }
};

// The notice opens over the success panel and hands back to it on OK, so the two back presses that
// follow close the panel and then the calendar as usual. No gold is paid and the offer remains.
TEST_F(NoVideoCalendarTest, TheNoticeOpensAndTheDoubleStaysOffered) {
    saveDays({1, 0, 0, 0, 0, 0, 0});
    arriveWithAds();
    const PlayerData before = SaveSystem::LoadPlayer();
    host.tap(kDouble);
    host.step();
    EXPECT_EQ(tm().popup, "popupWaitAds");
    EXPECT_TRUE(shown("Canvas/PopupWaitAds"));
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, before.gold);
    EXPECT_TRUE(calendar().enableLoginRewardDouble);
    host.tap("Canvas/PopupWaitAds/Panel/OKButton");
    EXPECT_EQ(tm().popup, "popupLoginRewardSuccess");
    host.pressBack();
    EXPECT_EQ(tm().popup, "popupLoginRewardList");
    host.pressBack();
    EXPECT_EQ(tm().popup, "no");
    EXPECT_FALSE(shown(kCalendar));
}

TEST_F(NoVideoCalendarTest, ANoticeFirstMadeByTheDoubleComesInFrontOfAPopupMadeLater) {
    saveDays({1, 0, 0, 0, 0, 0, 0});
    arriveWithAds();
    host.tap(kDouble);
    host.tap("Canvas/PopupWaitAds/Panel/OKButton");
    host.pressBack();
    host.pressBack();
    // The Blaze popup opens after the notice was first shown and closed. If the notice kept its
    // old place among the canvas's children, it would be drawn behind this popup.
    tm().selectDungeonBlaze();
    host.step();
    tm().showWaitAds();
    host.step();
    // The last child is drawn on top, so opening the notice again must move it to the end.
    EXPECT_EQ(object("Canvas").children().back(), &object("Canvas/PopupWaitAds"));
    host.tap("Canvas/PopupWaitAds/Panel/OKButton");
    // Closing the notice returns to the popup it was opened over this time, not to the calendar of
    // the first time.
    EXPECT_EQ(tm().popup, "popupBlaze");
}

}  // namespace
