/*
 * Tests how the world map paints its 140 stage circles, picks the location in view and scrolls
 * back to a remembered position. Star records and preferences meant for the first painting must be
 * saved before open(), because the map reads them while it sets itself up. The tests then move the
 * content or step frames and read the state of tm() and the display. Stages are numbered globally
 * from 1, twenty to a location, so stage 23 is the third of location 2.
 */
#include "engine/platform/log.hpp"
#include "world/engine_stage.hpp"
#include "world_fixture.hpp"

namespace {

struct StageMapTest : WorldFixture {
    void SetUp() override {
        WorldFixture::SetUp();
        prefs().setInt(PrefKeys::tutorialSeq, 5);
    }
    const std::string& circle(int g) {
        return display()
            .newStage1[static_cast<std::size_t>(g - 1)]
            ->getComponent<engine::Image>()
            ->picture();
    }
    const std::string& stars(int g) {
        return display()
            .starNewStage1[static_cast<std::size_t>(g - 1)]
            ->getComponent<engine::Image>()
            ->picture();
    }
    // Compares against the picture names the display itself holds, so no art name is written into
    // the tests. A picture that matches none of them gives "scene" for the circle and -1 for the
    // stars.
    std::string look(int g) {
        const EngineStage& d = display();
        std::string c = circle(g) == d.stageCircleEnable    ? "open"
                        : circle(g) == d.stageCircleDisable ? "locked"
                                                            : "scene";
        const std::string& s = stars(g);
        int n = s == d.stageStar0   ? 0
                : s == d.stageStar1 ? 1
                : s == d.stageStar2 ? 2
                : s == d.stageStar3 ? 3
                                    : -1;
        return c + "/" + std::to_string(n);
    }
};

std::vector<std::int32_t> starsOf(std::initializer_list<std::int32_t> head) {
    std::vector<std::int32_t> v(20, 0);
    std::copy(head.begin(), head.end(), v.begin());
    return v;
}

// The outer list goes by location and the inner one by stage, so the first value of the third list
// belongs to global stage 2 * 20 + 1 = 41. Locations left out count as having no stars.
struct PaintCase {
    const char* what;
    std::vector<std::vector<std::int32_t>> stars;
    std::vector<std::pair<int, const char*>> looks;  // global stage, "circle/stars"
};

TEST_F(StageMapTest, EachCircleShowsWhetherItsStageIsOpenAndItsStars) {
    auto none = zeros();
    std::vector<std::int32_t> lastStarred = zeros();
    // Stage 20 is the last of location 1, so its stars must open stage 21 across the boundary.
    // Stage 20 itself is painted open although stage 19 has none, because it has stars of its own.
    lastStarred[19] = 2;
    const PaintCase cases[] = {
        {"no stars", {}, {{1, "open/0"}, {2, "locked/0"}, {21, "locked/0"}, {140, "locked/0"}}},
        {"three, one, nothing",
         {starsOf({3, 1})},
         {{1, "open/3"}, {2, "open/1"}, {3, "open/0"}, {4, "locked/0"}}},
        {"location boundary", {lastStarred}, {{20, "open/2"}, {21, "open/0"}, {22, "locked/0"}}},
        {"a star in the river alone",
         {none, none, starsOf({1})},
         {{40, "locked/0"}, {41, "open/1"}, {42, "open/0"}, {43, "locked/0"}}},
        // A value outside 0 to 3 keeps the scene's pictures and still counts for the next stage.
        {"a five", {starsOf({1, 1, 1, 1, 1, 1, 5})}, {{7, "locked/0"}, {8, "open/0"}}},
        {"a minus one", {starsOf({1, 1, 1, 1, 1, 1, -1})}, {{7, "locked/0"}, {8, "locked/0"}}},
    };
    // In the two out-of-range cases stage 7 reads "locked/0" although stage 6 has a star, because
    // that is what the scene held before painting. Stage 8 then depends on whether the value is
    // above zero: 5 opens it and -1 does not.
    for (const PaintCase& c : cases) {
        SCOPED_TRACE(c.what);
        saveStars(c.stars);
        open();
        for (auto [g, expected] : c.looks) EXPECT_EQ(look(g), expected) << "stage " << g;
    }
}

TEST_F(StageMapTest, AllOneHundredAndFortyStagesArePainted) {
    saveStars(std::vector<std::vector<std::int32_t>>(7, std::vector<std::int32_t>(20, 3)));
    open();
    for (int g = 1; g <= kWorldStageCount; ++g) EXPECT_EQ(look(g), "open/3") << g;
}

TEST_F(StageMapTest, PaintingStopsAtAMissingCircleAndKeepsWhatWasPainted) {
    saveStars(std::vector<std::vector<std::int32_t>>(7, std::vector<std::int32_t>(20, 2)));
    open();
    EngineStage& d = display();
    // Replaces what open() painted with a marker, so a circle still reading "scene" after the
    // second painting was not reached by it.
    for (int g = 1; g <= kWorldStageCount; ++g) {
        d.newStage1[static_cast<std::size_t>(g - 1)]->getComponent<engine::Image>()->setPicture(
            "scene");
    }
    // Element 9 is stage 10. Painting goes upwards and undoes nothing when it throws, so stage 9
    // is repainted and stage 11 is not.
    d.newStage1[9].reset();
    EXPECT_THROW(d.newSetStageDisableEnable(), engine::MissingObjectError);
    EXPECT_EQ(circle(9), d.stageCircleEnable);
    EXPECT_EQ(circle(11), "scene");
}

TEST_F(StageMapTest, TheLocationInViewIsTheFirstMarkerBelowTheMiddleOfTheScreen) {
    saveStars({starsOf({3, 3, 2}), starsOf({1})});
    open();
    EXPECT_EQ(tm().stageStar, 1);
    EXPECT_EQ(tm().currentLocation->text(), "Bouncing Grass");
    EXPECT_EQ(tm().currentStarLocation->text(), "8/60");
    // Scroll until the forest's marker passes the middle of the screen.
    float forest = tm().forestFlag->transform().position().y;
    // The markers move with the content, so this shift puts the forest's marker at -1, just past
    // the middle at 0.
    moveContentTo(contentY() - forest - 1);
    host.step();
    EXPECT_EQ(tm().stageStar, 2);
    EXPECT_EQ(tm().currentLocation->text(), "Bush Forest");
    EXPECT_EQ(tm().currentStarLocation->text(), "1/60");
    // A marker level with the middle does not count.
    float cave = tm().caveFlag->transform().position().y - contentY();
    moveContentTo(-cave);
    host.step();
    EXPECT_EQ(tm().stageStar, 6);
    EXPECT_EQ(tm().currentLocation->text(), "Dark Graveyard");
    EXPECT_EQ(tm().currentStarLocation->text(), "0/60");
}

TEST_F(StageMapTest, TheStarCounterReadsTheStageFileOnlyWhenTheLocationChanges) {
    open();
    // Saved after the map opened, so the counter keeps its old sum until two changes of location
    // make it read the file again.
    saveStars({starsOf({3})});
    host.step(5);
    EXPECT_EQ(tm().currentStarLocation->text(), "0/60");
    tm().setLocationStarInfo(2);
    tm().setLocationStarInfo(1);
    EXPECT_EQ(tm().currentStarLocation->text(), "3/60");
}

// The scroll moves in whole steps of 500 and stops at the first step at or past the saved
// position, so -1234 ends at -1500. The last value is repeated because one more frame is needed to
// end the scroll.
struct RestoreCase {
    const char* what;
    int saved;
    const char* location;
    std::vector<float> frames;  // the content's position on the frames after the set-up
};

TEST_F(StageMapTest, TheMapScrollsBackToWhereThePlayerLeftIt) {
    const RestoreCase cases[] = {
        {"down in steps of 500", -1234, "forest", {-500, -1000, -1500, -1500}},
        {"a dungeon does not stop it", -600, "blaze", {-500, -1000, -1000}},
        {"nothing saved", 0, "forest", {0, 0}},
        {"grassland stays at the start", -1234, "grassland", {0, 0}},
    };
    for (const RestoreCase& c : cases) {
        SCOPED_TRACE(c.what);
        prefs().setInt(PrefKeys::lastPosYWorld, c.saved);
        prefs().setString(PrefKeys::selLocation, c.location);
        open();
        host.step(10);
        EXPECT_EQ(contentY(), 0);
        for (float y : c.frames) {
            host.step();
            EXPECT_EQ(contentY(), y);
        }
        EXPECT_FALSE(tm().isSetScroll);
    }
}

TEST_F(StageMapTest, TheRestoreMovesUpWhenTheMapStandsBelowTheSavedPosition) {
    prefs().setInt(PrefKeys::lastPosYWorld, -2000);
    prefs().setString(PrefKeys::selLocation, "river");
    open();
    // Moved before the set-up ends, because the direction is chosen from where the content stands
    // then. From -4000 to -2000 takes four frames of 500, and a fifth ends the scroll.
    moveContentTo(-4000);
    host.step(10);
    EXPECT_EQ(tm().scrollDirection, "up");
    host.step(4);
    EXPECT_EQ(contentY(), -2000);
    host.step();
    EXPECT_FALSE(tm().isSetScroll);
}

TEST_F(StageMapTest, AfterABattleOnTheForestTheMapReturnsThereWithTheNewStars) {
    saveStars({starsOf(std::initializer_list<std::int32_t>(
                   {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})),
               starsOf({2, 2})});
    host.registerScene("BattleScene", [this](engine::Scene&) {
        // The battle's part: stage 23 won with three stars, then home.
        saveStar(2, 3, 3);
        prefs().setString(PrefKeys::previousScreen, "battle");
        host.manager().loadScene(kWorldSceneName);
    });
    openReady();
    float forestY = tm().forestFlag->transform().position().y;
    moveContentTo(-(forestY + 300));
    // A press is refused once the content is 100 units or more from the recorded position, so the
    // record is made to match first.
    tm().posPrevContentY = contentY();
    float left = contentY();
    tm().stage23();
    host.step();
    host.tap("Canvas/PopupConfirmation/Panel/OKButton");
    host.stepSeconds(1);
    host.step(2);
    ASSERT_TRUE(onMap());
    EXPECT_EQ(prefs().getInt(PrefKeys::lastPosYWorld), static_cast<int>(left));
    EXPECT_EQ(look(23), "open/3");
    EXPECT_EQ(look(24), "open/0");
    host.step(30);
    // The saved position is cut towards zero and the restore may run past it by less than one step
    // of 500, so the bounds allow for both.
    EXPECT_LE(contentY(), static_cast<float>(static_cast<int>(left)));
    EXPECT_GT(contentY(), left - 500);
    EXPECT_EQ(tm().stageStar, 2);
    EXPECT_EQ(tm().currentStarLocation->text(), "7/60");
    EXPECT_TRUE(tm().gameLoadingWindow->activeSelf());
}

}  // namespace
