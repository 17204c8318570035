/*
 * Walks a run with no preferences set by the test through title, map and battle, then holds the
 * map's pictures against the saved stars. The legs end in an ASSERT on the current scene, because
 * the taps that follow address that scene's widgets.
 */
#include <gtest/gtest.h>

#include "data/save_system.hpp"
#include "engine/ui/image.hpp"
#include "meta/engine_cover.hpp"
#include "play_run.hpp"
#include "world/engine_stage.hpp"

namespace {

using play_test::PlayRun;

constexpr double kBattleLimitSeconds = 900;

std::string pictureOf(const engine::ObjectRef& object) {
    return object->getComponent<engine::Image>()->picture();
}

// A new player's whole road: the title's story and dialog, the map, the first stage entered,
// the tutorial battle won and the way home.
TEST(FirstRunToMap, TheWonTutorialLeavesStageOneStarredAndStageTwoOpen) {
    PlayRun run;
    run.host.load(kCoverSceneName);
    // The cap of 3000 passes ends a title that never moves on; the ASSERT after the loop then
    // reports it.
    for (int i = 0; i < 3000 && run.on(kCoverSceneName); ++i) {
        auto cover = run.host.scene().findObjectOfType<EngineCover>();
        // Once the loading window's isClose is set, tapping stops and the loop just steps until
        // the scene changes.
        if (!cover->isType && cover->popupTutorial->activeSelf() &&
            !cover->loadingWindowAnimator->getBool("isClose")) {
            run.host.tap("Canvas/Dialog/Tap");
        } else {
            run.host.step();
        }
    }
    ASSERT_TRUE(run.on(kWorldSceneName));
    run.host.stepSeconds(2.5);
    run.host.tap("Canvas/Map/Content/Stages/Stage1");
    run.host.step();
    run.host.tap("Canvas/PopupConfirmation/Panel/OKButton");
    run.host.stepSeconds(1);
    ASSERT_TRUE(run.on(kBattleSceneName));

    ASSERT_TRUE(run.player.playBattle(kBattleLimitSeconds));
    EXPECT_EQ(run.prefs().getInt(PrefKeys::tutorialSeq), 2);
    run.leaveBy("WinPanel/ButtonHome", kWorldSceneName);
    ASSERT_TRUE(run.on(kWorldSceneName));
    EXPECT_EQ(run.prefs().getString(PrefKeys::previousScreen), "battle");

    auto& map = *run.host.scene().findObjectOfType<EngineStage>();
    const int stars = SaveSystem::LoadStage().stage1.at(0);
    // A win is worth at least one star, and the count is the index into starPictures below.
    ASSERT_GE(stars, 1);
    const std::string starPictures[] = {map.stageStar0, map.stageStar1, map.stageStar2,
                                        map.stageStar3};
    EXPECT_EQ(pictureOf(map.starNewStage1[0]), starPictures[stars]);
    // Indexes start at 0: entry 1 is stage 2, now open, and entry 2 is stage 3, still closed.
    EXPECT_EQ(pictureOf(map.newStage1[1]), map.stageCircleEnable);
    EXPECT_EQ(pictureOf(map.newStage1[2]), map.stageCircleDisable);
}

}  // namespace
