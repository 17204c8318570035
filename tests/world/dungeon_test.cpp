/*
 * Plays the ways from the world map into a dungeon battle and checks what each one costs and
 * records. A case first writes the player save, the preferences, the clock and the ad settings,
 * then opens a visit, taps buttons by their paths and steps time through the video and the
 * curtain. The outcome is read back from the saves, the analytics and the list of battles. That
 * list and the preferences outlive a visit, so the loops reset them each round. The rows of
 * dungeonRows() let one case run over several dungeons, and the derived fixtures change only which
 * ad network has a video.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/menu_music.hpp"
#include "engine/platform/date_time.hpp"
#include "engine/platform/log.hpp"
#include "menu/menu_art.hpp"
#include "services/ad_overlay.hpp"
#include "services/ad_settings.hpp"
#include "services/fallback_ad_engine.hpp"
#include "services/network_rewarded_video.hpp"
#include "services/primary_ad_engine.hpp"
#include "world/pop_up_dungeon.hpp"
#include "world/world_dungeons.hpp"
#include "world_fixture.hpp"

namespace {

using engine::DateTime;

// The world map past the tutorial on a Monday, with the ad networks started.
struct DungeonTest : WorldFixture {
    void SetUp() override {
        WorldFixture::SetUp();
        prefs().setInt(PrefKeys::tutorialSeq, 5);
        // The clock is set before the visit opens, because the daily reset runs during that visit
        // and goes by this date.
        at(DateTime::at(2026, 3, 2));
        // The day's first visit runs the daily reset; the counters a case sets come after it.
        open();
    }

    void at(DateTime when) { host.runtime().clock().set(when); }
    void adSetting(const char* key, const char* value) {
        host.runtime().settings().set(key, value);
    }
    // Rewrites only energy and the two flags and carries the rest over from the stored player.
    // Note the order: this helper takes freeEnergy before freeAds, while SavePlayer takes freeAds
    // first.
    static void savePlayer(int energy, bool freeEnergy, bool freeAds) {
        PlayerData p = SaveSystem::LoadPlayer();
        SaveSystem::SavePlayer(p.exp, p.hp, p.atk, p.def, p.spd, p.totalPoint, p.remainingPoint,
                               p.gold, p.gem, energy, p.maxSlot, freeAds, freeEnergy);
    }
    // Opens the map and waits until both networks have a video loaded.
    void openWithAds() {
        startFirstAdNetwork(host.manager());
        openReady();
        // Loading runs on stepped time, so without these two seconds a tap on the free button
        // could come before there is a video to show.
        host.stepSeconds(2);
    }
    // Calls the row's opener on the stage directly instead of tapping a banner, so any dungeon can
    // be opened whatever the weekday.
    void openDungeon(const DungeonRow& row) {
        (tm().*row.opener)();
        host.step();
    }
    std::string path(const DungeonRow& row, const std::string& part) {
        return std::string("Canvas/PopupDungeon") + row.name + "/Panel/" + part;
    }
    // The extra 0.1 seconds carries the video past its end, so that Close counts it as watched.
    // The same tap made earlier counts as a skip.
    void watchToTheEnd() {
        host.stepSeconds(NetworkRewardedVideo::kVideoSeconds + 0.1);
        host.tap(std::string(AdOverlay::kObjectName) + "/Close");
        host.step();
    }
    // Lets the curtain's second pass, for the battle to load.
    void pastTheCurtain() { host.stepSeconds(1.1); }

    int energy() { return SaveSystem::LoadPlayer().energy; }
    int pref(const char* key) { return prefs().getInt(key); }
    std::vector<engine::AnalyticsEvent> adsClicks() {
        return host.runtime().analytics().eventsNamed("adsClick");
    }
    static const DungeonRow& blaze() { return dungeonRows()[0]; }
    popUpBlaze& blazePopup() { return *tm().popupDungeonBlaze->getComponent<popUpBlaze>(); }
    // True when `upper` is drawn above `lower`, two objects on the canvas.
    bool above(const std::string& upper, const std::string& lower) {
        // Children are drawn in list order, so a larger index means nearer the front.
        const auto& order = object("Canvas").children();
        auto index = [&](const std::string& at) {
            // An object that is not a direct child of the canvas gets the index order.size() and
            // would count as in front of every child, so pass only paths of the form Canvas/Name.
            return std::find(order.begin(), order.end(), &object(at)) - order.begin();
        };
        return index(upper) > index(lower);
    }
};

struct BannerCase {
    int day;  // of March 2026; the 2nd is a Monday
    const char* banner;
    const char* popupValue;
    const char* popupObject;
};

TEST_F(DungeonTest, EachDayBannerOpensItsDungeonAndTheWeekendBannerTheList) {
    // The days run from Monday the 2nd to Sunday the 8th: five weekdays with a dungeon each, then
    // Saturday and Sunday, which share the weekend list.
    const BannerCase cases[] = {
        {2, "DungeonBlaze", "popupBlaze", "PopupDungeonBlaze"},
        {3, "DungeonBolt", "popupBolt", "PopupDungeonBolt"},
        {4, "DungeonGaia", "popupGaia", "PopupDungeonGaia"},
        {5, "DungeonLevi", "popupLeviathan", "PopupDungeonLevi"},
        {6, "DungeonMetal", "popupMetal", "PopupDungeonMetal"},
        {7, "DungeonWeekend", "popupWeekend", "PopupDungeonWeekend"},
        {8, "DungeonWeekend", "popupWeekend", "PopupDungeonWeekend"},
    };
    for (const BannerCase& c : cases) {
        SCOPED_TRACE(c.day);
        at(DateTime::at(2026, 3, c.day));
        // A new visit is opened for each date, so that the banners are set up for that day.
        openReady();
        host.tap(std::string("Canvas/Hud/Banners/") + c.banner);
        host.step();
        EXPECT_EQ(tm().popup, c.popupValue);
        EXPECT_TRUE(object(std::string("Canvas/") + c.popupObject).activeInHierarchy());
    }
}

struct PaidCase {
    const char* name;
    int energy;
    bool freeEnergy;
    int energyAfter;
    bool entered;
    const char* costText;
};

TEST_F(DungeonTest, ThePaidEntryTakesFourStoredEnergyAndCountsForTheQuests) {
    // The cost and the threshold are separate. With free energy the popup shows a cost of 0, yet 3
    // energy is still refused, while 5 gets in and stays 5. Without it, exactly 4 gets in and
    // leaves 0.
    const PaidCase cases[] = {
        {"exactly four", 4, false, 0, true, "Cost : 4"},
        {"three", 3, false, 3, false, "Cost : 4"},
        {"three with free energy", 3, true, 3, false, "Cost : 0"},
        {"five with free energy", 5, true, 5, true, "Cost : 0"},
    };
    for (const PaidCase& c : cases) {
        SCOPED_TRACE(c.name);
        battles.clear();
        prefs().setInt(PrefKeys::dailyTotalDungeon, 2);
        prefs().setInt(PrefKeys::weeklyTotalDungeon, 5);
        // Forest and stage 7 are marker values: if they are still there after the tap, a refused
        // entry has not touched the selection.
        prefs().setString(PrefKeys::selLocation, "forest");
        prefs().setInt(PrefKeys::selStage, 7);
        savePlayer(c.energy, c.freeEnergy, false);
        openReady();
        openDungeon(blaze());
        EXPECT_EQ(text(path(blaze(), "PaidButton/Cost")), c.costText);
        host.tap(path(blaze(), "PaidButton"));
        // The curtain takes a second. After 0.9 the battle must not have loaded yet, and the 1.1
        // that follow bring the total to 2.0, well past it.
        host.stepSeconds(0.9);
        EXPECT_TRUE(battles.empty());
        pastTheCurtain();
        EXPECT_EQ(energy(), c.energyAfter);
        EXPECT_EQ(pref(PrefKeys::dailyTotalDungeon), c.entered ? 3 : 2);
        EXPECT_EQ(pref(PrefKeys::weeklyTotalDungeon), c.entered ? 6 : 5);
        EXPECT_EQ(prefs().getString(PrefKeys::selLocation), c.entered ? "blaze" : "forest");
        EXPECT_EQ(pref(PrefKeys::selStage), c.entered ? 1 : 7);
        ASSERT_EQ(battles.size(), c.entered ? 1u : 0u);
        if (c.entered) {
            EXPECT_EQ(battles[0].location, "blaze");
            // The position handed to the battle must be the one stored in the preferences.
            EXPECT_EQ(battles[0].lastPosYWorld, prefs().getInt(PrefKeys::lastPosYWorld));
        }
    }
}

enum class Way { Paid, Video, NoAdsFlag };

TEST_F(DungeonTest, EveryWayIntoADungeonSelectsItsOwnLocationAtStageOne) {
    for (const DungeonRow& row : dungeonRows()) {
        for (Way way : {Way::Paid, Way::Video, Way::NoAdsFlag}) {
            SCOPED_TRACE(std::string(row.name) + " way " + std::to_string(static_cast<int>(way)));
            battles.clear();
            // Both free ways add to this count, and a video is refused once it reaches three, so
            // without the reset later rows would find no free entry left.
            prefs().setInt(PrefKeys::countFreeDungeon, 0);
            // Energy 10 covers the paid way, and the no-ads flag is set for its own way only,
            // since it would also skip the video in the Video round.
            savePlayer(10, false, way == Way::NoAdsFlag);
            openWithAds();
            openDungeon(row);
            if (way == Way::Paid) {
                host.tap(path(row, "PaidButton"));
            } else {
                host.tap(path(row, "FreeButton"));
                // With the no-ads flag no overlay opens, so there is nothing to watch or close.
                if (way == Way::Video) watchToTheEnd();
            }
            pastTheCurtain();
            ASSERT_EQ(battles.size(), 1u);
            EXPECT_EQ(battles[0].location, row.locationKey);
            EXPECT_EQ(battles[0].stage, 1);
        }
    }
}

TEST_F(DungeonTest, AWatchedVideoEntersFreeUpToThreeTimesADayWithoutEnergyOrQuestCounts) {
    // These are the counts before the entry. Starting from 2 is the last one that works and leaves
    // 3.
    for (int count : {0, 1, 2}) {
        SCOPED_TRACE(count);
        battles.clear();
        // Events pile up over the rounds, and the check below expects exactly one for this entry.
        host.runtime().analytics().clear();
        prefs().setInt(PrefKeys::countFreeDungeon, count);
        prefs().setInt(PrefKeys::dailyTotalDungeon, 1);
        prefs().setInt(PrefKeys::weeklyTotalDungeon, 1);
        // Six energy would be enough for a paid entry, so finding 6 afterwards shows that the
        // video way charged nothing.
        savePlayer(6, false, false);
        openWithAds();
        openDungeon(blaze());
        host.tap(path(blaze(), "FreeButton"));
        watchToTheEnd();
        pastTheCurtain();
        ASSERT_EQ(battles.size(), 1u);
        EXPECT_EQ(pref(PrefKeys::countFreeDungeon), count + 1);
        EXPECT_EQ(energy(), 6);
        EXPECT_EQ(pref(PrefKeys::dailyTotalDungeon), 1);
        EXPECT_EQ(pref(PrefKeys::weeklyTotalDungeon), 1);
        ASSERT_EQ(adsClicks().size(), 1u);
        // isFree is false for an entry earned by a video and true for one given by the no-ads
        // flag.
        EXPECT_EQ(adsClicks()[0].data,
                  (engine::AnalyticsData{{"type", "freeEnter"}, {"isFree", false}}));
    }
}

TEST_F(DungeonTest, TheThreeFreeEntriesAreSharedAndTheFourthDoesNothing) {
    // One of the three entries is left, so the button is still orange and this video gets in.
    prefs().setInt(PrefKeys::countFreeDungeon, 2);
    savePlayer(6, false, false);
    openWithAds();
    openDungeon(blaze());
    EXPECT_EQ(picture(path(blaze(), "FreeButton")), menu_art::kButtonOrange);
    host.tap(path(blaze(), "FreeButton"));
    watchToTheEnd();
    pastTheCurtain();
    ASSERT_EQ(battles.size(), 1u);

    // The next visit: Metal draws on the same three, now used up.
    openWithAds();
    const DungeonRow& metal = dungeonRows()[4];
    openDungeon(metal);
    EXPECT_EQ(picture(path(metal, "FreeButton")), menu_art::kButtonGrey);
    host.tap(path(metal, "FreeButton"));
    // Waits longer than a whole video and the curtain's second, so an entry that was merely late
    // would show up in the checks below.
    host.stepSeconds(NetworkRewardedVideo::kVideoSeconds + 2);
    EXPECT_EQ(host.scene().findByPath(AdOverlay::kObjectName), nullptr);
    EXPECT_EQ(pref(PrefKeys::countFreeDungeon), 3);
    EXPECT_EQ(battles.size(), 1u);
    EXPECT_EQ(tm().popup, "popupMetal");
}

TEST_F(DungeonTest, AVideoNotWatchedToItsEndWritesNothing) {
    for (const char* ending : {"close_early", "fail_show"}) {
        SCOPED_TRACE(ending);
        // The settings come before openWithAds, so that this visit's video ends in the chosen way.
        adSetting(AdSettingKeys::firstVideo, ending);
        // The second network is left without a video, or it could step in when the first one fails
        // to show and earn the entry after all.
        adSetting(AdSettingKeys::secondVideo, "fail_load");
        prefs().setInt(PrefKeys::countFreeDungeon, 1);
        prefs().setString(PrefKeys::selLocation, "forest");
        openWithAds();
        openDungeon(blaze());
        host.tap(path(blaze(), "FreeButton"));
        host.stepSeconds(NetworkRewardedVideo::kVideoSeconds + 1);
        // Close is tapped only when an overlay is up, since a video that fails to show may leave
        // none.
        if (host.scene().findByPath(AdOverlay::kObjectName)) {
            host.tap(std::string(AdOverlay::kObjectName) + "/Close");
        }
        pastTheCurtain();
        EXPECT_TRUE(battles.empty());
        EXPECT_EQ(pref(PrefKeys::countFreeDungeon), 1);
        EXPECT_EQ(prefs().getString(PrefKeys::selLocation), "forest");
        // The adsClick event belongs to a completed entry, so a tap on the free button alone must
        // not send it.
        EXPECT_TRUE(adsClicks().empty());
    }
}

TEST_F(DungeonTest, TheNoAdsFlagEntersAtOnceAfterNamingTheCategoryToBothNetworks) {
    savePlayer(6, false, true);
    openWithAds();
    openDungeon(blaze());
    host.tap(path(blaze(), "FreeButton"));
    // Read straight after the tap, with no step between: the category is already set on both
    // engines and the event already sent while the curtain has yet to pass.
    EXPECT_EQ(host.scene().findObjectOfType<PrimaryAdEngine>()->whereCategory, "BattleBlaze");
    EXPECT_EQ(host.scene().findObjectOfType<FallbackAdEngine>()->whereCategory, "BattleBlaze");
    EXPECT_EQ(host.scene().findByPath(AdOverlay::kObjectName), nullptr);
    ASSERT_EQ(adsClicks().size(), 1u);
    EXPECT_EQ(adsClicks()[0].data,
              (engine::AnalyticsData{{"type", "freeEnter"}, {"isFree", true}}));
    pastTheCurtain();
    ASSERT_EQ(battles.size(), 1u);
    // Entering by the flag uses up one of the day's free entries too, though no video was shown.
    EXPECT_EQ(pref(PrefKeys::countFreeDungeon), 1);
}

// Neither network has a video, from the first visit on.
struct NoVideoTest : DungeonTest {
    void SetUp() override {
        // Both settings come before the base SetUp, because that already opens the first visit.
        adSetting(AdSettingKeys::firstVideo, "fail_load");
        adSetting(AdSettingKeys::secondVideo, "fail_load");
        DungeonTest::SetUp();
    }
};

TEST_F(NoVideoTest, TheNoticeOpensAboveThePopupAndNothingIsWritten) {
    openWithAds();
    openDungeon(blaze());
    host.tap(path(blaze(), "FreeButton"));
    host.step();
    EXPECT_EQ(tm().popup, "popupWaitAds");
    engine::GameObject& notice = object("Canvas/PopupWaitAds");
    engine::GameObject& popup = object("Canvas/PopupDungeonBlaze");
    EXPECT_TRUE(notice.activeInHierarchy());
    EXPECT_TRUE(popup.activeInHierarchy());
    // Both popups are active at once, so only the sibling order decides which one the player sees
    // on top.
    EXPECT_TRUE(above("Canvas/PopupWaitAds", "Canvas/PopupDungeonBlaze"));
    // Time enough for a battle to load is allowed to pass, so that an entry made in spite of the
    // notice would be caught.
    pastTheCurtain();
    EXPECT_TRUE(battles.empty());
    EXPECT_EQ(pref(PrefKeys::countFreeDungeon), 0);
}

TEST_F(NoVideoTest, TheNoticeComesAboveALaterPopupAndTakesItsTaps) {
    openWithAds();
    openDungeon(blaze());
    host.tap(path(blaze(), "FreeButton"));
    // This round leaves a notice object already made and hidden. Bolt's popup is opened after it,
    // so the notice must be moved to the front again when it is next shown.
    host.tap("Canvas/PopupWaitAds/Panel/OKButton");
    host.tap(path(blaze(), "CloseButton"));
    const DungeonRow& bolt = dungeonRows()[1];
    openDungeon(bolt);
    host.tap(path(bolt, "FreeButton"));
    host.step();
    EXPECT_TRUE(above("Canvas/PopupWaitAds", "Canvas/PopupDungeonBolt"));
    // The tap must land on the notice and not on Bolt's popup beneath it: the notice closes and
    // Bolt stays open.
    host.tap("Canvas/PopupWaitAds/Panel/OKButton");
    EXPECT_FALSE(object("Canvas/PopupWaitAds").activeSelf());
    EXPECT_TRUE(object("Canvas/PopupDungeonBolt").activeSelf());
}

// Only the second network has a video.
struct SecondNetworkTest : DungeonTest {
    void SetUp() override {
        adSetting(AdSettingKeys::firstVideo, "fail_load");
        DungeonTest::SetUp();
    }
    // Gives the kinds of the events on the music object in the order they happened since the last
    // audio().clear().
    std::vector<engine::AudioEventKind> music() {
        std::vector<engine::AudioEventKind> kinds;
        for (const auto& e : audio().eventsOn(MenuMusic::kObjectName)) kinds.push_back(e.kind);
        return kinds;
    }
};

TEST_F(SecondNetworkTest, TheMusicStopsForTheVideoAndComesBackWhetherItIsWatchedOrSkipped) {
    using engine::AudioEventKind;
    for (bool watched : {true, false}) {
        SCOPED_TRACE(watched);
        battles.clear();
        // The watched round raises the count, so it is put back to 0 before the skipped one.
        prefs().setInt(PrefKeys::countFreeDungeon, 0);
        openWithAds();
        // Made inside the loop, so each round searches only its own lines. The logged text tells
        // the watched ending from the skipped one.
        engine::LogCapture log;
        const DungeonRow& gaia = dungeonRows()[2];
        openDungeon(gaia);
        // Cleared just before the tap, so sounds from opening the map and the popup are not taken
        // for the video's.
        audio().clear();
        host.tap(path(gaia, "FreeButton"));
        host.step();
        // While the video is up there is a Stop and no Play yet, so the music has not come back
        // early.
        EXPECT_EQ(music(), std::vector<AudioEventKind>{AudioEventKind::Stop});
        if (watched) {
            watchToTheEnd();
        } else {
            // A step or two into the video is far from its end, so this Close is a skip.
            host.step();
            host.tap(std::string(AdOverlay::kObjectName) + "/Close");
            host.step();
        }
        // Both endings must bring the music back. Only the count and the battle depend on the
        // video having been watched.
        EXPECT_EQ(music(),
                  (std::vector<AudioEventKind>{AudioEventKind::Stop, AudioEventKind::Play}));
        EXPECT_EQ(log.contains("go to Gaia"), watched);
        EXPECT_EQ(log.contains("Ads Skiped"), !watched);
        EXPECT_EQ(pref(PrefKeys::countFreeDungeon), watched ? 1 : 0);
        pastTheCurtain();
        EXPECT_EQ(battles.size(), watched ? 1u : 0u);
    }
}

TEST_F(DungeonTest, AVideoEarnedAfterThePopupWasClosedStillEnters) {
    openWithAds();
    const DungeonRow& gaia = dungeonRows()[2];
    openDungeon(gaia);
    host.tap(path(gaia, "FreeButton"));
    // Closes the popup while its video is still running. The reward must not need the popup to be
    // open: the name is already "no" and the entry is made all the same.
    tm().popupDungeonGaia->getComponent<popUpGaia>()->closePopupDungeonGaia();
    EXPECT_EQ(tm().popup, "no");
    watchToTheEnd();
    pastTheCurtain();
    ASSERT_EQ(battles.size(), 1u);
    EXPECT_EQ(battles[0].location, "gaia");
}

TEST_F(DungeonTest, ThePicturesOfTheFirstOpeningStayWhileTheEntryTestsTheStoredEnergy) {
    savePlayer(3, false, false);
    openReady();
    openDungeon(blaze());
    // Three energy is one short, so the first opening paints the button grey.
    EXPECT_EQ(picture(path(blaze(), "PaidButton")), menu_art::kButtonGrey);
    host.tap(path(blaze(), "CloseButton"));
    savePlayer(4, false, false);
    openDungeon(blaze());
    // Still grey with 4 energy saved, because the second opening in a visit does not repaint the
    // button. The tap reads the stored energy instead, gets in and leaves 4 - 4 = 0.
    EXPECT_EQ(picture(path(blaze(), "PaidButton")), menu_art::kButtonGrey);
    host.tap(path(blaze(), "PaidButton"));
    pastTheCurtain();
    ASSERT_EQ(battles.size(), 1u);
    EXPECT_EQ(energy(), 0);
}

TEST_F(DungeonTest, EachWeekendRowOpensItsDungeonAboveTheList) {
    at(DateTime::at(2026, 3, 7));
    // Free energy is on, so each line of the list shows a cost of 0.
    savePlayer(6, true, false);
    openReady();
    host.tap("Canvas/Hud/Banners/DungeonWeekend");
    host.step();
    for (const DungeonRow& row : dungeonRows()) {
        SCOPED_TRACE(row.name);
        const std::string line = std::string("Canvas/PopupDungeonWeekend/Panel/") + row.name;
        // The list writes "Cost: 0", while a dungeon's own popup writes "Cost : 0" with a space
        // before the colon.
        EXPECT_EQ(text(line + "/Cost"), "Cost: 0");
        host.tap(line + "/OpenButton");
        host.step();
        EXPECT_EQ(tm().popup, row.popupValue);
        engine::GameObject& popup = object(std::string("Canvas/PopupDungeon") + row.name);
        EXPECT_TRUE(popup.activeInHierarchy());
        EXPECT_TRUE(
            above(std::string("Canvas/PopupDungeon") + row.name, "Canvas/PopupDungeonWeekend"));
        host.tap(path(row, "CloseButton"));
        // Closing a dungeon sets the name to "no" and does not go back to popupWeekend, although
        // the list is still on screen.
        EXPECT_EQ(tm().popup, "no");
        EXPECT_TRUE(object("Canvas/PopupDungeonWeekend").activeInHierarchy());
    }
}

TEST_F(DungeonTest, TheBackKeyClosesTheDungeonThenAsksToQuitOverTheList) {
    at(DateTime::at(2026, 3, 8));
    openReady();
    // The real dungeon popups, with a stand-in for the quit prompt only.
    engine::GameObject& quit = host.scene().createTemplate("QuitStandIn");
    quit.addComponent<engine::RectTransform>();
    // Assigned after openReady, so that it goes into the stage of the visit under test.
    tm().popupQuitGame = quit.ref();
    host.tap("Canvas/Hud/Banners/DungeonWeekend");
    host.step();
    host.tap("Canvas/PopupDungeonWeekend/Panel/Blaze/OpenButton");
    host.step();
    host.pressBack();
    host.step();
    // With the name at "no", the next back key treats the map as having nothing open and asks to
    // quit, even with the list still showing.
    EXPECT_EQ(tm().popup, "no");
    EXPECT_FALSE(object("Canvas/PopupDungeonBlaze").activeSelf());
    EXPECT_TRUE(object("Canvas/PopupDungeonWeekend").activeInHierarchy());
    // The first round makes the prompt and the second shows it again, and both times it must lie
    // in front of the list.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        host.pressBack();
        host.step();
        EXPECT_EQ(tm().popup, "popupQuit");
        EXPECT_TRUE(above("Canvas/QuitStandIn", "Canvas/PopupDungeonWeekend"));
        // Closing the prompt leaves the list; the next back key brings the prompt to the front.
        host.pressBack();
        host.step();
        EXPECT_EQ(tm().popup, "no");
        EXPECT_TRUE(object("Canvas/PopupDungeonWeekend").activeInHierarchy());
    }
}

struct GuardCase {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing. The running test is
    // passed in for them to act on.
    void (*second)(DungeonTest&);
};

TEST_F(DungeonTest, OnceTheCurtainCloseNoFurtherEntryIsTakenForTheSameBattle) {
    // The curtain covers the popup at once, so the presses are made on the handlers: a press
    // in the frame the curtain starts, or an earned video arriving under it, lands the same way.
    const GuardCase cases[] = {
        {"a second paid press", [](DungeonTest& t) { t.blazePopup().toDungeonBattleBlaze(); }},
        {"the no-ads free press", [](DungeonTest& t) { t.blazePopup().toDungeonBattleBlazeAds(); }},
        {"an earned video", [](DungeonTest& t) { t.tm().battleMetalFreeAds(); }},
        {"the back key", [](DungeonTest& t) { t.host.pressBack(); }},
    };
    for (const GuardCase& c : cases) {
        SCOPED_TRACE(c.name);
        battles.clear();
        host.runtime().analytics().clear();
        // With a count of 1 there are free entries left, so a refusal comes from the guard and not
        // from the daily limit.
        prefs().setInt(PrefKeys::countFreeDungeon, 1);
        prefs().setInt(PrefKeys::dailyTotalDungeon, 0);
        prefs().setInt(PrefKeys::weeklyTotalDungeon, 0);
        // Twelve energy would pay for a second entry as well, and the no-ads flag lets the free
        // press enter at once. Neither lack of energy nor a missing video can hide a failing
        // guard.
        savePlayer(12, false, true);
        openReady();
        openDungeon(blaze());
        host.tap(path(blaze(), "PaidButton"));
        // The second action comes 0.3 seconds in, while the curtain is still closing.
        host.stepSeconds(0.3);
        c.second(*this);
        host.stepSeconds(0.3);
        // By now 0.3 + 0.3 + 1.1 = 1.7 seconds have passed since the first tap. A second entry
        // begun at 0.3 would have loaded at about 1.3, so it would show in battles.
        pastTheCurtain();
        // One entry's cost has been taken: 12 - 4 = 8. A second paid one would leave 4.
        EXPECT_EQ(energy(), 8);
        EXPECT_EQ(pref(PrefKeys::dailyTotalDungeon), 1);
        EXPECT_EQ(pref(PrefKeys::weeklyTotalDungeon), 1);
        EXPECT_EQ(pref(PrefKeys::countFreeDungeon), 1);
        EXPECT_EQ(battles.size(), 1u);
        EXPECT_TRUE(adsClicks().empty());
    }
}

}  // namespace
