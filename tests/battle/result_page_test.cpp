/*
 * Plays battles to their end and checks the result page that the scene then shows, by reading
 * pictures, scales, texts and rectangles off its objects. Each case enters a stage anew, hands
 * rewards or preferences to the game manager and then ends the battle as a loss, a boss win or a
 * win after the last level. The order matters: the clock is set before entering, the rewards go in
 * after it, and the page is read only once the battle is over. The last test measures the layout
 * itself instead of comparing stored positions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/actors/shown_picture.hpp"
#include "battle_end_fixture.hpp"
#include "data/item_master_data.hpp"
#include "data/item_pictures.hpp"
#include "data/pref_keys.hpp"
#include "engine/platform/log.hpp"
#include "engine/ui/rect_transform.hpp"

using battle_test::BattleEndFixture;

namespace {

// The pointers are plain ones that own nothing, so the list is fetched again after each battle has
// been entered and ended.
struct ResultPageTest : BattleEndFixture {
    std::vector<engine::GameObject*> boxes() {
        GameManager& g = gm();
        return {
            g.screen.result.itemGetBoxes[0].box.get(), g.screen.result.itemGetBoxes[1].box.get(),
            g.screen.result.itemGetBoxes[2].box.get(), g.screen.result.itemGetBoxes[3].box.get()};
    }
};

TEST_F(ResultPageTest, TheItemsGotSpreadFromOnePointByHowManyThereAre) {
    // Catalogue ids: a grade 1 shield, a grade 2 ball, a grade 3 soul, a grade 4 ball and a
    // grade 5 shield.
    const std::vector<int> got = {0, 5, 9, 7, 34};
    using Picture = std::string GameManager::*;
    // The expected pictures are pointers to members of the game manager, so a case names the field
    // and the picture is looked up only when compared, with gm().*item.frame.
    struct Shown {
        int id;
        Picture frame;
        Picture type;
    };
    // Holds the same ids in the same order as the items got, because one index is used for both.
    const Shown look[] = {{0, &GameManager::boxGradeGreen, &GameManager::itemTypeShield},
                          {5, &GameManager::boxGradeBlue, &GameManager::itemTypeBall},
                          {9, &GameManager::boxGradeRed, &GameManager::itemTypeSoul},
                          {7, &GameManager::boxGradeYellow, &GameManager::itemTypeBall},
                          {34, &GameManager::boxGradePurple, &GameManager::itemTypeShield}};
    struct LayoutCase {
        std::size_t items;
        std::vector<float> offsets;  // of the boxes shown; the others are scaled to 0
        std::size_t firstShown;      // the first of the items got that the boxes show
    };
    // Neighbouring boxes stand 220 apart around the start point. With three items the first box
    // keeps the middle and the second and third go left and right of it, so box order is not
    // always left to right. With five items the oldest drops out and the boxes show 5, 9, 7 and
    // 34.
    const LayoutCase cases[] = {
        {0, {}, 0},
        {1, {0}, 0},
        {2, {-110, 110}, 0},
        {3, {0, -220, 220}, 0},
        {4, {-330, -110, 110, 330}, 0},
        {5, {-330, -110, 110, 330}, 1},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.items) + " items");
        enter("graveyard", 3);
        for (std::size_t i = 0; i < c.items; ++i) gm().updateGetItemID(got[i]);
        // Taking away all the hit points at once ends the battle as a loss, which fills the page.
        gm().UpdateLives(-gm().stats.hp);
        const engine::Vec3 start = gm().screen.result.itemGetBoxStart;
        const auto shown = boxes();
        for (std::size_t n = 0; n < 4; ++n) {
            SCOPED_TRACE("box " + std::to_string(n + 1));
            const engine::Transform& t = shown[n]->transform();
            // With no items the list of offsets is empty, so all four boxes must be scaled to 0.
            if (n >= c.offsets.size()) {
                EXPECT_EQ(t.localScale(), (engine::Vec3{0, 0, 0}));
                continue;
            }
            EXPECT_EQ(t.localScale(), (engine::Vec3{1, 1, 1}));
            EXPECT_EQ(t.localPosition(), (engine::Vec3{start.x + c.offsets[n], start.y, start.z}));
            // For five items firstShown is 1, so the first box is compared with look[1], item 5 in
            // its blue frame.
            const Shown& item = look[c.firstShown + n];
            EXPECT_EQ(shownPicture(*shown[n]), gm().*item.frame);
            const ItemGotBox& slot = gm().screen.result.itemGetBoxes[n];
            EXPECT_EQ(shownPicture(*slot.equip), ItemMasterData::getItemSprite(item.id, "icon"));
            EXPECT_EQ(shownPicture(*slot.type), gm().*item.type);
        }
    }
}

// Id 9 is in the catalogue and id 500 is not. The unknown id still takes up a box at full scale,
// and the open lose panel shows that the report did not stop the page from coming up.
TEST_F(ResultPageTest, AnItemOutsideTheCatalogueIsReportedAndTheOthersStillShow) {
    // Starts before any id is handed over, so the report is caught whether it comes on receiving
    // the item or on showing it.
    engine::LogCapture log;
    enter("graveyard", 3);
    gm().updateGetItemID(9);
    gm().updateGetItemID(500);
    gm().UpdateLives(-gm().stats.hp);
    EXPECT_TRUE(log.contains("500"));
    EXPECT_EQ(shownPicture(*gm().screen.result.itemGetBoxes[0].box), gm().boxGradeRed);
    EXPECT_EQ(gm().screen.result.itemGetBoxes[1].box->transform().localScale(),
              (engine::Vec3{1, 1, 1}));
    EXPECT_TRUE(gm().screen.result.losePanel->activeSelf());
    EXPECT_EQ(player().gold, 100);
}

TEST_F(ResultPageTest, TheNextStageButtonIsGreyWhereNoStageFollows) {
    struct NextCase {
        const char* location;
        int stage;
        bool offered;
    };
    // Cave stages 19 and 20 mark the edge where the offer ends, while snow 20 still has a
    // successor, so the last stage depends on the location and not on one shared number.
    const NextCase cases[] = {
        {"grassland", 5, true}, {"cave", 19, true},  {"cave", 20, false},
        {"snow", 20, true},     {"metal", 1, false}, {"leviathan", 1, false},
    };
    for (const NextCase& c : cases) {
        SCOPED_TRACE(std::string(c.location) + " " + std::to_string(c.stage));
        enter(c.location, c.stage);
        gm().waitgameOverBossDefeat();
        EXPECT_EQ(shownPicture(*gm().screen.result.buttonNextStage),
                  c.offered ? gm().buttonEnabledYellow : gm().buttonDisabled);
    }
}

TEST_F(ResultPageTest, TheShardLineShowsInOctoberAndNovemberOnly) {
    struct MonthCase {
        int month;
        bool shown;
    };
    // September and December are the months just outside the season, so both edges are covered.
    const MonthCase cases[] = {{9, false}, {10, true}, {11, true}, {12, false}};
    for (const MonthCase& c : cases) {
        SCOPED_TRACE(c.month);
        host.runtime().clock().set(engine::DateTime::at(2026, c.month, 15, 12, 0, 0));
        enter("desert", 6);
        // Set after entering, so it is the count this battle ends with; the text puts an x before
        // it.
        gm().totalShard = 6;
        gm().UpdateLives(-gm().stats.hp);
        EXPECT_EQ(gm().screen.result.imageBGShard->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(gm().screen.result.totalGetShard->text(), "x6");
        }
    }
}

// A saved step of 0 or 1 moves to 2 when the last level is won. Step 4 stays as it is, and so does
// step 1 when the battle ends by a boss win instead.
TEST_F(ResultPageTest, TheFirstWinAfterTheLastLevelEndsTheTutorial) {
    struct TutorialCase {
        const char* name;
        int tutorialSeq;
        bool afterLastLevel;
        int tutorialSeqAfter;
    };
    const TutorialCase cases[] = {
        {"first win", 1, true, 2},
        {"first win at step 0", 0, true, 2},
        {"a later win", 4, true, 4},
        {"a boss win", 1, false, 1},
    };
    for (const TutorialCase& c : cases) {
        SCOPED_TRACE(c.name);
        enter("grassland", 1);
        // Drops what entering the stage reported, so the counts below cover the win alone.
        host.runtime().analytics().clear();
        prefs().setInt(PrefKeys::tutorialSeq, c.tutorialSeq);
        if (c.afterLastLevel) {
            gm().winAfterLastLevel();
        } else {
            gm().waitgameOverBossDefeat();
        }
        // The saved step changes only where the tutorial ends, 1 to 2 for example but not 4 to 4,
        // so the button and the event are both expected from this one flag.
        const bool ends = c.tutorialSeqAfter != c.tutorialSeq;
        EXPECT_EQ(prefs().getInt(PrefKeys::tutorialSeq), c.tutorialSeqAfter);
        EXPECT_EQ(gm().screen.result.buttonNextStage->activeSelf(), !ends);
        const auto steps = host.runtime().analytics().eventsNamed("tutorial");
        // Stops the test on a wrong count, since the first event is read right after.
        ASSERT_EQ(steps.size(), ends ? 1u : 0u);
        if (ends) {
            EXPECT_EQ(steps[0].data, (engine::AnalyticsData{{"step", "6"}}));
        }
        // The tutorial step goes first, the win's own event after it.
        const auto& all = host.runtime().analytics().events();
        ASSERT_FALSE(all.empty());
        EXPECT_EQ(all.back().name, "battle");
    }
}

// Renders the pages with items, shards and earnings for a look by eye; the assertions only ask
// whether two of the image files exist.
TEST_F(ResultPageTest, PicturesOfTheResultPage) {
    registerItemPictures();
    host.runtime().clock().set(engine::DateTime::at(2026, 10, 15, 12, 0, 0));
    enter("grassland", 7);
    for (int id : {0, 5, 9}) gm().updateGetItemID(id);
    gm().UpdateExp(30);
    gm().UpdateGold(25);
    gm().UpdateGem(1);
    gm().totalShard = 3;
    gm().stats.hp = gm().stats.maxhp - 3;
    gm().winAfterLastLevel();
    // Runs a frame so that the changes made by the win are in the picture.
    host.step();
    std::filesystem::create_directories("screenshots");
    host.screenshot("screenshots/battle_result_levelup.png");
    // The level up popup is photographed first and then closed, to leave the win page behind it in
    // view.
    gm().screen.levelUp.popupLvUp->setActive(false);
    host.step();
    host.screenshot("screenshots/battle_result_win.png");
    EXPECT_TRUE(std::filesystem::exists("screenshots/battle_result_win.png"));

    // The tutorial's win hides the next stage; a loss shows the other page.
    enter("grassland", 1);
    prefs().setInt(PrefKeys::tutorialSeq, 1);
    gm().winAfterLastLevel();
    gm().screen.levelUp.popupLvUp->setActive(false);
    host.step();
    host.screenshot("screenshots/battle_result_tutorial_win.png");
    enter("grassland", 2);
    gm().declareLoss();
    gm().screen.levelUp.popupLvUp->setActive(false);
    host.step();
    host.screenshot("screenshots/battle_result_lose.png");
    EXPECT_TRUE(std::filesystem::exists("screenshots/battle_result_lose.png"));
}

}  // namespace

namespace {

// The object must have a RectTransform, as the result is used unchecked. World rectangles make
// objects under different parents comparable; y is the lower edge and yMax() the upper one.
engine::Rect rectOf(const engine::GameObject& object) {
    return object.component<engine::RectTransform>()->worldRect();
}

struct PageCase {
    const char* name;
    bool won;
    bool tutorial;
    int items;
    int month;
    std::vector<const char*> row;  // the result buttons shown, left to right
};

}  // namespace

TEST_F(ResultPageTest, TheButtonsShownStandCentredRightBelowTheRewardsInAFittedBox) {
    const PageCase cases[] = {
        {"the tutorial's win", true, true, 0, 6, {"ButtonHome"}},
        {"a win with items and shards", true, false, 3, 10, {"ButtonHome", "ButtonNextStage"}},
        {"a win with nothing got", true, false, 0, 6, {"ButtonHome", "ButtonNextStage"}},
        {"a loss without items", false, false, 0, 6, {"ButtonHome", "ButtonRetry"}},
        {"a loss with an item and shards", false, false, 1, 11, {"ButtonHome", "ButtonRetry"}},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Months 10 and 11 bring up the shard line and month 6 does not, which changes what the
        // lowest reward is.
        host.runtime().clock().set(engine::DateTime::at(2026, c.month, 15, 12, 0, 0));
        enter("grassland", c.tutorial ? 1 : 3);
        if (c.tutorial) prefs().setInt(PrefKeys::tutorialSeq, 1);
        for (int i = 0; i < c.items; ++i) gm().updateGetItemID(i);
        if (c.won) {
            gm().winAfterLastLevel();
        } else {
            gm().declareLoss();
        }
        engine::GameObject& page =
            c.won ? *gm().screen.result.winPanel : *gm().screen.result.losePanel;
        const engine::Rect box = rectOf(page);

        std::vector<engine::GameObject*> shown;
        // Looks at direct children only and keeps the active ones among the three named buttons,
        // so other parts of the page do not count.
        for (engine::GameObject* child : page.children()) {
            const std::string name = child->name();
            if (child->activeSelf() &&
                (name == "ButtonHome" || name == "ButtonNextStage" || name == "ButtonRetry")) {
                shown.push_back(child);
            }
        }
        // Must hold before going on: the loop below indexes the expected row by the buttons found,
        // and front() needs at least one.
        ASSERT_EQ(shown.size(), c.row.size());
        // The order of children says nothing about their place, so they are sorted by the x of
        // their centres.
        std::sort(shown.begin(), shown.end(), [](engine::GameObject* a, engine::GameObject* b) {
            return rectOf(*a).center().x < rectOf(*b).center().x;
        });
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i]->name(), c.row[i]);
            // Buttons are 280 apart around the middle of the box: two stand at -140 and 140, a
            // single one at 0.
            const float offset = (static_cast<float>(i) - (shown.size() - 1) / 2.0f) * 280;
            EXPECT_NEAR(rectOf(*shown[i]).center().x - box.center().x, offset, 1);
        }

        // The lowest reward shown, then straight below it the video button.
        float rewardsBottom = rectOf(gm().screen.result.EarnedBattleResultGemText->gameObject()).y;
        // Later checks override earlier ones, going down the page: gem text, item boxes, shard
        // line. The first box can stand for the others because they share one height.
        if (c.items > 0) rewardsBottom = rectOf(*gm().screen.result.itemGetBoxes[0].box).y;
        if (gm().screen.result.imageBGShard->activeSelf())
            rewardsBottom = rectOf(*gm().screen.result.imageBGShard).y;
        engine::GameObject& video =
            c.won ? *gm().screen.result.buttonDoubleReward : *gm().screen.result.buttonRevive;
        // The gap runs from the lower edge of the reward to the upper edge of the button, so an
        // overlap would come out negative and miss the lower limit of 10.
        EXPECT_LT(rewardsBottom - rectOf(video).yMax(), 40);
        EXPECT_GT(rewardsBottom - rectOf(video).yMax(), 10);

        // The box holds it all with a small margin, and stands in the middle of the screen.
        const engine::Rect headline = rectOf(*page.findChild("Headline2"));
        EXPECT_LT(box.yMax() - headline.yMax(), 120);
        EXPECT_GT(box.yMax() - headline.yMax(), 20);
        // The buttons form the lowest row, so the first one is enough to measure the bottom
        // margin.
        EXPECT_LT(rectOf(*shown.front()).y - box.y, 90);
        EXPECT_GT(rectOf(*shown.front()).y - box.y, 20);
        const engine::Rect screen = rectOf(*gm().screen.result.gameOverPanel);
        EXPECT_NEAR(box.center().y, screen.center().y, 1);
    }
}
