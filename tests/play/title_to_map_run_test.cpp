/*
 * Plays the game on a test host from the title scene to the world map and on into a battle,
 * checking the scene reached, the popups shown and the preferences stored. The fixture registers
 * the three scenes and loads the title. Tests for a later tutorial state write tutorialSeq and
 * load the title again, since the title loaded in SetUp started without that value. Objects are
 * looked up in the current scene, so a reference taken in one scene must not be used after the
 * next is loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "battle/battle_scene.hpp"
#include "battle/game_manager.hpp"
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/app/test_host.hpp"
#include "engine/ui/image.hpp"
#include "meta/cover_scene.hpp"
#include "meta/engine_cover.hpp"
#include "support/run_dump.hpp"
#include "world/engine_stage.hpp"
#include "world/touch_controller_menu_stage.hpp"
#include "world/world_scene.hpp"

namespace {

// The game from a fresh data folder, with the title and the world map as the player meets them.
struct TitleToMapRun : testing::Test {
    engine::TestHost host;
    // gtest runs this before the fixture is destroyed, also after a failed ASSERT, so the dump
    // still has a live host to read.
    void TearDown() override { run_dump::dumpRun(host); }
    void SetUp() override {
        registerCoverScene(host.manager());
        registerWorldScene(host.manager());
        registerBattleScene(host.manager());
        host.load(kCoverSceneName);
    }
    bool on(const char* scene) { return host.manager().sceneName() == scene; }
    // Dereferences the search result unchecked, so it may be called only while the title is the
    // loaded scene.
    EngineCover& cover() { return *host.scene().findObjectOfType<EngineCover>(); }
    // Taps the dialog on, waiting out each sentence, until the map is loaded.
    void tapThroughDialog() {
        // The bound turns a stuck dialog into a failed scene check in the caller instead of an
        // endless loop. The scene is tested before cover() is used, because a tap or step in the
        // previous pass may have loaded the map.
        for (int i = 0; i < 2000 && on(kCoverSceneName); ++i) {
            // A tap is sent only when no sentence is being typed, the dialog is active and its
            // window is not closing; in any other state the pass just advances the host.
            if (!cover().isType && cover().popupTutorial->activeSelf() &&
                !cover().loadingWindowAnimator->getBool("isClose")) {
                host.tap("Canvas/Dialog/Tap");
            } else {
                host.step();
            }
        }
    }
    // Past the tutorial, the first start of a day opens the login calendar over the map; the
    // back key closes its reward panel, then the calendar.
    void closeTheDaysCalendar() {
        // ASSERT macros return from the enclosing function, so this helper must be void, and a
        // failure ends the helper rather than the calling test.
        auto& tm = *host.scene().findObjectOfType<TouchControllerMenuStage>();
        ASSERT_EQ(tm.popup, "popupLoginRewardSuccess");
        host.pressBack();
        host.pressBack();
        ASSERT_EQ(tm.popup, "no");
    }
    // Looks at direct children of the Canvas only; an object nested deeper is not found.
    bool canvasHas(const char* name) {
        for (auto* child : host.scene().findByPath("Canvas")->children()) {
            if (child->name() == name) return true;
        }
        return false;
    }
};

TEST_F(TitleToMapRun, ANewPlayerMeetsTheStoryAndTheDialogAndArrivesAtTheFirstStage) {
    host.stepSeconds(1.6);
    EXPECT_TRUE(cover().popupFirstStory->activeSelf());
    // The dialog is due by 7.6 seconds after the title's start, 1.6 and 6 together.
    host.stepSeconds(6);
    ASSERT_TRUE(cover().popupTutorial->activeSelf());
    tapThroughDialog();
    ASSERT_TRUE(on(kWorldSceneName));
    EXPECT_EQ(host.runtime().prefs().getString(PrefKeys::previousScreen), "cover");

    auto& tm = *host.scene().findObjectOfType<TouchControllerMenuStage>();
    auto& map = *host.scene().findObjectOfType<EngineStage>();
    host.step();
    EXPECT_TRUE(canvasHas("TutorialCoverBottomUpper"));
    EXPECT_TRUE(tm.popupTutorial->activeSelf());
    // The list counts from 0: entry 0 must carry the open picture and entry 1 the closed one, so a
    // new player has a single way on.
    EXPECT_EQ(map.newStage1[0]->getComponent<engine::Image>()->picture(), map.stageCircleEnable);
    EXPECT_EQ(map.newStage1[1]->getComponent<engine::Image>()->picture(), map.stageCircleDisable);
    // Behind the curtain at first; once it opens, stage 1 can be entered.
    host.stepSeconds(2.5);
    host.tap("Canvas/Map/Content/Stages/Stage1");
    host.step();
    EXPECT_EQ(tm.popup, "popupConfirmation");
    // The choice is already stored while the confirmation popup is still open, before OK is
    // tapped.
    EXPECT_EQ(host.runtime().prefs().getInt(PrefKeys::selStage), 1);
    EXPECT_EQ(host.runtime().prefs().getString(PrefKeys::selLocation), "grassland");
}

TEST_F(TitleToMapRun, APlayerPastTheFirstWinGoesStraightToTheMap) {
    host.runtime().prefs().setInt(PrefKeys::tutorialSeq, 2);
    host.load(kCoverSceneName);
    // Just over three seconds, and no tap: the title must move on to the map by itself.
    host.stepSeconds(3.02);
    ASSERT_TRUE(on(kWorldSceneName));
    host.step();
    EXPECT_TRUE(canvasHas("TutorialShop"));
    EXPECT_FALSE(canvasHas("TutorialCoverBottomUpper"));
}

TEST_F(TitleToMapRun, TheMapsExitLeadsBackToTheTitleWhichStartsAgain) {
    host.runtime().prefs().setInt(PrefKeys::tutorialSeq, 5);
    host.load(kCoverSceneName);
    host.stepSeconds(3.02);
    ASSERT_TRUE(on(kWorldSceneName));
    host.stepSeconds(2.5);
    closeTheDaysCalendar();
    host.tap("Canvas/Hud/ExitButton");
    host.stepSeconds(1);
    ASSERT_TRUE(on(kCoverSceneName));
    // tutorialSeq is still 5, so the restarted title needs no tap this time either.
    host.stepSeconds(3.02);
    EXPECT_TRUE(on(kWorldSceneName));
}

TEST_F(TitleToMapRun, AStageEnteredOnTheMapStartsItsBattle) {
    host.runtime().prefs().setInt(PrefKeys::tutorialSeq, 5);
    host.load(kCoverSceneName);
    host.stepSeconds(3.02);
    ASSERT_TRUE(on(kWorldSceneName));
    host.stepSeconds(2.5);
    closeTheDaysCalendar();
    host.tap("Canvas/Map/Content/Stages/Stage1");
    host.step();
    host.tap("Canvas/PopupConfirmation/Panel/OKButton");
    host.stepSeconds(1);
    ASSERT_TRUE(on(kBattleSceneName));
    host.step();
    auto gm = host.scene().findObjectOfType<GameManager>();
    ASSERT_TRUE(gm);
    EXPECT_EQ(gm->flow.gameLocation, "grassland");
    EXPECT_EQ(gm->flow.gameStage, 1);
    // Read back through the save system, so the energy left after entering must already be stored,
    // not just held by the battle scene.
    EXPECT_EQ(SaveSystem::LoadPlayer().energy, 18);
}

}  // namespace
