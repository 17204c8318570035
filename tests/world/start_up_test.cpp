/*
 * Checks what the world map shows right after start-up for a given date, tutorial step, previous
 * screen and set of saves. Inputs go into the clock, the preferences and the save system first;
 * startWith then opens the map and runs its first frame, and the checks read the state that
 * leaves. Tests that walk a table reload the map for each row within one fixture, so preferences
 * and saves carry over from row to row. A new row has to write every input it depends on.
 */
#include <algorithm>
#include <vector>

#include "world_fixture.hpp"

namespace {

using engine::DateTime;

// The world map opened at a chosen date, tutorial step and previous screen.
struct StartUpTest : WorldFixture {
    // Comes before startWith, because that call already runs the frame whose result the tests
    // read.
    void at(DateTime when) { host.runtime().clock().set(when); }
    // Both preferences are written before open(), which runs the start-up. Leaving out previous
    // still overwrites that preference, so the value of an earlier row does not linger.
    void startWith(int step, const std::string& previous = "") {
        prefs().setInt(PrefKeys::tutorialSeq, step);
        prefs().setString(PrefKeys::previousScreen, previous);
        open();
    }
    // The result follows the order of the list below, not the order in the scene. Comparing it
    // with a one-name list therefore also proves that the other five banners are off.
    std::vector<std::string> shownBanners() {
        std::vector<std::string> names;
        // Addresses are listed because an initializer list would otherwise copy the members.
        for (auto* banner : {&tm().dungeonBlaze, &tm().dungeonBolt, &tm().dungeonGaia,
                             &tm().dungeonLevi, &tm().dungeonMetal, &tm().dungeonWeekend}) {
            if ((*banner)->activeSelf()) names.push_back((*banner)->name());
        }
        return names;
    }
    // Only direct children of the canvas are compared, by name; an object nested deeper does not
    // count.
    bool created(const char* templateName) {
        for (auto* child : host.scene().findByPath("Canvas")->children()) {
            if (child->name() == templateName) return true;
        }
        return false;
    }
};

struct BannerCase {
    DateTime day;
    int step;
    std::vector<std::string> banners;
};

// The first seven rows run from Monday to Sunday, with Saturday and Sunday sharing one banner. The
// last three repeat some of those days at steps 4 and 0 and expect nothing, which puts the
// threshold between 4 and 5.
TEST_F(StartUpTest, TheDayBannerOfTheWeekdayShowsAfterTheTutorial) {
    // 2026-03-02 is a Monday.
    const BannerCase cases[] = {
        {DateTime::at(2026, 3, 2), 5, {"DungeonBlaze"}},
        {DateTime::at(2026, 3, 3), 5, {"DungeonBolt"}},
        {DateTime::at(2026, 3, 4), 5, {"DungeonGaia"}},
        {DateTime::at(2026, 3, 5), 5, {"DungeonLevi"}},
        {DateTime::at(2026, 3, 6), 5, {"DungeonMetal"}},
        {DateTime::at(2026, 3, 7), 5, {"DungeonWeekend"}},
        {DateTime::at(2026, 3, 8), 5, {"DungeonWeekend"}},
        {DateTime::at(2026, 3, 2), 4, {}},
        {DateTime::at(2026, 3, 7), 4, {}},
        {DateTime::at(2026, 3, 6), 0, {}},
    };
    for (const BannerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day.weekday() << " step " << c.step);
        at(c.day);
        startWith(c.step);
        EXPECT_EQ(shownBanners(), c.banners);
    }
}

struct HalloweenCase {
    int month;
    int step;
    bool shown;
};

// Months 9 and 12 at step 5 close the season on both sides, and November at step 3 against step 4
// pins the step limit.
TEST_F(StartUpTest, TheHalloweenButtonShowsInOctoberAndNovemberAfterStepThree) {
    const HalloweenCase cases[] = {{10, 4, true},  {11, 4, true}, {11, 3, false},
                                   {12, 5, false}, {9, 5, false}, {10, 0, false}};
    for (const HalloweenCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "month " << c.month << " step " << c.step);
        at(DateTime::at(2026, c.month, 14));
        startWith(c.step);
        EXPECT_EQ(tm().selectEventHalloween->activeSelf(), c.shown);
    }
}

TEST_F(StartUpTest, BeforeTheFirstWinTheMapPointsAtTheFirstStage) {
    for (int step : {0, 1}) {
        SCOPED_TRACE(step);
        startWith(step);
        EXPECT_TRUE(created("TutorialCoverBottomUpper"));
        EXPECT_TRUE(tm().popupTutorial->activeSelf());
        EXPECT_EQ(tm().texTutorSelectStage1->text(), "Tap here when you're ready..");
        EXPECT_FALSE(tm().buttonSetting->activeSelf());
        EXPECT_FALSE(tm().sectionTitleLocation->activeSelf());
        EXPECT_FALSE(tm().sectionStarReward->activeSelf());
        EXPECT_FALSE(tm().dungeonBlaze->activeSelf());
    }
}

// The text and destination are read only when prompt is set, so they may be null along with it.
struct PromptCase {
    int step;
    const char* prompt;  // nullptr: none
    const char* text;
    const char* destination;
};

TEST_F(StartUpTest, TheTutorialStepChoosesThePrompt) {
    const PromptCase cases[] = {
        {2, "TutorialShop", "Great Job!\nNow, lets get new powerfull equipments!", "ShopScene"},
        {3, "TutorialStatus", "Congratulation!\nNow let's learn to equip it.", "StatusScene"},
        {4, nullptr, nullptr, nullptr},
        {5, nullptr, nullptr, nullptr},
    };
    for (const PromptCase& c : cases) {
        SCOPED_TRACE(c.step);
        // The list outlives a reload of the map. Without clearing it, the row for step 3 would
        // find ShopScene still in front of StatusScene.
        loaded.clear();
        startWith(c.step);
        for (const char* name : {"TutorialCoverBottomUpper", "TutorialShop", "TutorialStatus"}) {
            // The null test comes first because comparing a string with a null pointer is
            // undefined. No row names TutorialCoverBottomUpper, so it has to be absent at every
            // step tried here.
            EXPECT_EQ(created(name), c.prompt && std::string(name) == c.prompt) << name;
        }
        EXPECT_FALSE(tm().popupTutorial->activeSelf());
        EXPECT_EQ(tm().buttonSetting->activeSelf(), !c.prompt);
        EXPECT_EQ(tm().sectionTitleLocation->activeSelf(), !c.prompt);
        EXPECT_EQ(tm().sectionStarReward->activeSelf(), !c.prompt);
        if (!c.prompt) continue;
        std::string prompt = std::string("Canvas/") + c.prompt;
        EXPECT_EQ(host.object(prompt + "/Bubble/Text").getComponent<engine::Text>()->text(),
                  c.text);
        // The tap is followed by one frame before the list is read. The whole list is compared, so
        // exactly one screen must have been entered.
        host.tap(prompt + "/GoButton");
        host.step();
        EXPECT_EQ(loaded, std::vector<std::string>{c.destination});
    }
}

struct CurtainCase {
    const char* previous;
    bool shown;
};

TEST_F(StartUpTest, TheCurtainOpensAfterTheTitleOrABattleAndIsHiddenOtherwise) {
    const CurtainCase cases[] = {
        {"cover", true}, {"battle", true}, {"stage", false}, {"status", false}, {"", false}};
    for (const CurtainCase& c : cases) {
        SCOPED_TRACE(c.previous);
        startWith(5, c.previous);
        EXPECT_EQ(tm().gameLoadingWindow->activeSelf(), c.shown);
        if (!c.shown) continue;
        // Over everything on the canvas but the day's login calendar, made after it.
        auto& siblings = tm().canvas->children();
        auto curtain = std::find(siblings.begin(), siblings.end(), tm().gameLoadingWindow.get());
        // Later siblings are drawn on top, so this collects what covers the curtain; the + 1
        // leaves out the curtain itself.
        std::vector<engine::GameObject*> over(curtain + 1, siblings.end());
        if (!over.empty()) {
            EXPECT_EQ(over, std::vector<engine::GameObject*>{tm().popupLoginRewardList.get()});
        }
        // The first frame already ran in open(), so the flag is still off after frame 65 and must
        // be on after frame 66.
        host.step(64);
        EXPECT_FALSE(tm().loadingWindowAnimator->getBool("isOpen"));
        host.step();
        EXPECT_TRUE(tm().loadingWindowAnimator->getBool("isOpen"));
    }
}

// A 1 among the days is what lets the calendar open: {2, 2, 1, ...} opens it, {2, 0, 0, ...} does
// not.
struct CalendarCase {
    const char* previous;
    int step;
    std::vector<std::int32_t> days;
    bool created;
};

TEST_F(StartUpTest, TheLoginCalendarOpensOnArrivalFromTheTitleWithADayToClaim) {
    // Read while the map scene is being built, so it has to be set before startWith.
    standInPopups = true;
    const CalendarCase cases[] = {
        {"cover", 5, {1, 0, 0, 0, 0, 0, 0}, true},   {"cover", 5, {2, 2, 1, 0, 0, 0, 0}, true},
        {"cover", 5, {2, 0, 0, 0, 0, 0, 0}, false},  {"cover", 4, {1, 0, 0, 0, 0, 0, 0}, false},
        {"battle", 5, {1, 0, 0, 0, 0, 0, 0}, false},
    };
    for (const CalendarCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.previous << " step " << c.step);
        const auto& d = c.days;
        SaveSystem::SaveReward(d[0], d[1], d[2], d[3], d[4], d[5], d[6]);
        // Start-up can change this number, as the next test shows, so each row puts it back.
        prefs().setInt(PrefKeys::loginRewardSeq, 0);
        startWith(c.step, c.previous);
        EXPECT_EQ(!tm().popupLoginRewardList->isTemplate(), c.created);
        EXPECT_EQ(tm().popup, "no");
    }
}

// No day holds a 1, so there is nothing to claim, yet the number must still be written. Starting
// from -3 makes sure the 1 comes from start-up.
TEST_F(StartUpTest, TheCalendarOpenerSetsTheWeekOfTheCalendarEvenWithNothingToClaim) {
    SaveSystem::SaveReward(2, 0, 0, 0, 0, 0, 0);
    prefs().setInt(PrefKeys::loginRewardSeq, -3);
    startWith(5, "cover");
    EXPECT_EQ(prefs().getInt(PrefKeys::loginRewardSeq), 1);
}

TEST_F(StartUpTest, OnlyASoundSettingOfExactlyOneMakesTheMapsSoundsHeard) {
    // The value 2 must be silent too, which rules out a plain non-zero test. The first pair spells
    // out its type so that the other braces can convert to it.
    for (auto [setting, volume] : {std::pair{1, 1.0f}, {0, 0.0f}, {2, 0.0f}}) {
        SCOPED_TRACE(setting);
        prefs().setInt(PrefKeys::soundEnable, setting);
        startWith(5);
        EXPECT_EQ(tm().audioClickButton->volume(), volume);
        EXPECT_EQ(tm().getRewardAudio->volume(), volume);
        EXPECT_EQ(tm().audioWrongCode->volume(), volume);
    }
}

struct CloudCase {
    const char* what;
    std::vector<int> starredTwentieths;  // locations whose stage 20 has a star
    const char* marker;                  // nullptr: hidden; "" : where the scene placed it
};

// In these rows the highest starred location from 1 to 6 decides: {4} alone gives GraveFlag
// although 1 to 3 have no star. Location 6 removes the cover, and location 7 changes nothing.
TEST_F(StartUpTest, TheCloudCoverStartsAtTheFirstLockedLocation) {
    const CloudCase cases[] = {
        {"nothing starred", {}, ""},
        {"grassland done", {1}, "RiverFlag"},
        {"up to the river", {1, 2, 3}, "SnowFlag"},
        {"forest done", {1, 2}, "DesertFlag"},
        {"desert only", {4}, "GraveFlag"},
        {"snow done", {1, 2, 3, 4, 5}, "CaveFlag"},
        {"graveyard done", {6}, nullptr},
        {"cave alone counts for nothing", {7}, ""},
    };
    // Opened once before any stars are saved, to learn the height at which the scene itself places
    // the cover.
    startWith(5);
    float sceneY = tm().cloudCover->transform().position().y;
    for (const CloudCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::vector<std::int32_t>> stars(7, zeros());
        // Locations and stages count from 1, so location 6 with stage 20 becomes stars[5][19].
        for (int l : c.starredTwentieths) stars[static_cast<std::size_t>(l - 1)][19] = 1;
        saveStars(stars);
        startWith(5);
        if (!c.marker) {
            EXPECT_FALSE(tm().cloudCover->activeSelf());
            continue;
        }
        EXPECT_TRUE(tm().cloudCover->activeSelf());
        float expected = std::string(c.marker).empty()
                             ? sceneY
                             : host.object(std::string("Canvas/Map/Content/") + c.marker)
                                   .transform()
                                   .position()
                                   .y;
        EXPECT_EQ(tm().cloudCover->transform().position().y, expected);
    }
}

// Read after the first frame, so start-up must also have left these values in place.
TEST_F(StartUpTest, TheScreenStartsWithItsStartValues) {
    startWith(5);
    EXPECT_EQ(tm().stage, 1);
    EXPECT_EQ(tm().battleCost, 2);
    EXPECT_EQ(tm().popup, "no");
    EXPECT_EQ(tm().rewardLoginDayNumber, 0);
    EXPECT_FALSE(tm().isFreeAds);
    EXPECT_EQ(tm().posContentDiff, 0);
}

}  // namespace
