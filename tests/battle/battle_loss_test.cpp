/*
 * Plays a loss and the clearing of a level against each other in both orders and checks that the
 * loss holds until a revive, after which the pending ending goes through. LossFixture brings a
 * battle to the level or dungeon stage under test and then removes its last piece, while the test
 * decides when declareLoss and the late boss report fall. Two shorter tests cover the lose event
 * and the balls that stop under the lose page. Layouts have to be listed before a battle starts,
 * because they are built with the scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle_fixture.hpp"

using battle_test::BattleFixture;
using battle_test::LayoutShape;

namespace {

enum class Ending { LastBrickBurnsOut, BossDiesAsLastPiece };
// What the held ending turns into: the next level of a world stage, the next stage of a dungeon,
// or the win if the level was the last.
enum class AfterRevive { NextLevel, NextStage, Win };

struct LossCase {
    const char* name;
    const char* location;
    int stage;
    int levelsCleared;  // levels (or dungeon stages) cleared before the one that ends
    bool lossFirst;     // HP reaches 0 before the ending, else half a second after it
    Ending ending;
    AfterRevive revived;  // the lose page stays; a revive brings the battle back
};

struct LossFixture : BattleFixture {
    void reach(const LossCase& c) {
        // Sounds of the previous case would spoil the play counts, which are per case.
        engine::Audio::current().recorder().clear();
        if (dungeon(c)) {
            start(c.location, 1);
            playFirstDungeonStage();
            // The battle was started at stage 1, so the counter is put one below the wanted stage
            // and clearing the current pieces moves on to it: for stage 10 it is set to 9.
            // levelsCleared plays no part here.
            gm().flow.gameStage = c.stage - 1;
            clearLevel();
            stepSeconds(4.5);
            gm().flow.gameEnable = true;
            gm().screen.gearDraft.loadLevelRandomEquip->setActive(false);
            gm().screen.cards.popupSelectAbility->setActive(false);
            return;
        }
        start(c.location, c.stage);
        playFirstLevel();
        for (int i = 0; i < c.levelsCleared; ++i) clearAndPlayNextLevel();
    }

    // The last piece goes. A world boss reports its ending as it dies; a dungeon boss a second
    // later, which the case's timeline does.
    void end(const LossCase& c) {
        if (c.ending == Ending::LastBrickBurnsOut) {
            destroyAll(bricks());
            return;
        }
        destroyAll(monsters());
        if (!dungeon(c)) gm().gameOverBossDefeat();
    }
    // Goes by the one dungeon the cases use; a case in another dungeon would need its location
    // added here, or it is played as a world stage.
    static bool dungeon(const LossCase& c) { return std::string(c.location) == "blaze"; }
};

}  // namespace

TEST_F(LossFixture, ALostBattleNeitherSlidesIntoTheNextLevelNorTurnsIntoAWin) {
    layouts[{"grassland", 4}] = {{1}, {1}, {1}};
    layouts[{"forest", 15}] = {{1}, {1}, {0, 1, {}}};
    layouts[{"blaze", 10}] = {{0, 1, {}}};
    const LossCase cases[] = {
        {"level 1 burns out after the loss", "grassland", 4, 0, true, Ending::LastBrickBurnsOut,
         AfterRevive::NextLevel},
        {"level 2 burns out after the loss", "grassland", 4, 1, true, Ending::LastBrickBurnsOut,
         AfterRevive::NextLevel},
        {"level 3 burns out after the loss", "grassland", 4, 2, true, Ending::LastBrickBurnsOut,
         AfterRevive::Win},
        {"world boss dies, then HP reaches 0", "forest", 15, 2, false, Ending::BossDiesAsLastPiece,
         AfterRevive::Win},
        {"HP reaches 0, then the world boss dies", "forest", 15, 2, true,
         Ending::BossDiesAsLastPiece, AfterRevive::Win},
        {"dungeon boss dies, then HP reaches 0", "blaze", 10, 0, false, Ending::BossDiesAsLastPiece,
         AfterRevive::NextStage},
        {"HP reaches 0, then the dungeon boss dies", "blaze", 10, 0, true,
         Ending::BossDiesAsLastPiece, AfterRevive::NextStage},
    };
    for (const LossCase& c : cases) {
        SCOPED_TRACE(c.name);
        reach(c);
        const int level = gm().flow.gameLevel;
        const int stage = gm().flow.gameStage;
        const bool lateReport = dungeon(c) && c.ending == Ending::BossDiesAsLastPiece;
        // In both orders the late report falls one second after the boss dies: death at 0.4 s and
        // report at 1.4 s when the loss comes first, death at 0 and report at 1.0 s when it comes
        // second.
        if (c.lossFirst) {
            gm().declareLoss();
            stepSeconds(0.4);
            end(c);
            stepSeconds(1);
        } else {
            end(c);
            stepSeconds(0.5);
            gm().declareLoss();
            stepSeconds(0.5);
        }
        if (lateReport) gm().gameOverBossDefeat();
        stepSeconds(2);
        EXPECT_EQ(gm().flow.gameLevel, level);
        EXPECT_EQ(gm().flow.gameStage, stage);
        EXPECT_FALSE(gm().screen.transition.transitionLevelPanel->activeSelf());
        EXPECT_TRUE(gm().screen.result.gameOverPanel->activeSelf());
        EXPECT_FALSE(gm().screen.result.winPanel->activeSelf());
        EXPECT_TRUE(gm().screen.result.losePanel->activeSelf());
        EXPECT_EQ(playsOn("audioBattleLOSE"), 1);

        // Longer than the 3.5 s allowed for a change of level, so a hold that merely ran out would
        // show.
        stepSeconds(5);
        EXPECT_EQ(gm().flow.gameLevel, level);
        EXPECT_EQ(gm().flow.gameStage, stage);
        EXPECT_FALSE(gm().screen.result.winPanel->activeSelf());
        EXPECT_EQ(playsOn("audioBattleWIN"), 0);
        revive();
        if (c.revived == AfterRevive::Win) {
            stepSeconds(1.5);
            EXPECT_TRUE(gm().screen.result.winPanel->activeSelf());
            EXPECT_FALSE(gm().screen.result.losePanel->activeSelf());
            EXPECT_EQ(playsOn("audioBattleWIN"), 1);
            continue;
        }
        // Checked without a step in between: the revive itself starts the transition, and control
        // is taken away again although revive() had switched it on.
        EXPECT_TRUE(gm().screen.transition.transitionLevelPanel->activeSelf());
        EXPECT_FALSE(gm().flow.gameEnable);
        stepSeconds(3.5);
        if (c.revived == AfterRevive::NextLevel) {
            EXPECT_EQ(gm().flow.gameLevel, level + 1);
            EXPECT_EQ(gm().screen.hud.stageLevelText->text(), "4-" + std::to_string(level + 1));
            EXPECT_TRUE(gm().screen.cards.popupSelectAbility->activeSelf());
        } else {
            EXPECT_EQ(gm().flow.gameStage, stage + 1);
            EXPECT_EQ(gm().screen.hud.stageLevelText->text(), std::to_string(stage + 1));
            EXPECT_EQ(gm().flow.gameMission, "brick");
        }
        EXPECT_FALSE(gm().flow.gameOver);
        EXPECT_FALSE(gm().screen.result.losePanel->activeSelf());
    }
}

TEST_F(LossFixture, TheLossSendsItsEventAndEndsPlay) {
    start("river", 7);
    playFirstLevel();
    gm().declareLoss();
    EXPECT_EQ(gm().stats.hp, 0);
    EXPECT_TRUE(gm().flow.gameOver);
    EXPECT_FALSE(gm().flow.gameEnable);
    // The level's 265 experience lifts the first-run character to level 6, which the event
    // reports.
    EXPECT_EQ(gm().flow.popup, "levelup");
    const auto events = host.runtime().analytics().eventsNamed("battle");
    ASSERT_EQ(events.size(), 1u);
    // Level 6 starts at 250 and level 7 at 471, so 265 lands in level 6.
    const engine::AnalyticsData expected{{"condition", "lose"}, {"location", "river"},
                                         {"stage", 7},          {"level", 1},
                                         {"star", 0},           {"charLv", 6}};
    EXPECT_EQ(events[0].data, expected);
}

TEST_F(LossFixture, BallsStopUnderTheLosePageAndFlyOnAfterARevive) {
    start("grassland", 9);
    playFirstLevel();
    auto* body = scene().findByPath("Ball")->getComponent<engine::Rigidbody2D>();
    body->setVelocity({3, 4});
    ball().inPlay = true;
    host.step();
    gm().declareLoss();
    EXPECT_EQ(body->velocity(), (engine::Vec2{0, 0}));
    const engine::Vec3 heldAt = scene().findByPath("Ball")->transform().position();
    stepSeconds(1);
    EXPECT_EQ(scene().findByPath("Ball")->transform().position(), heldAt);
    revive();
    // The exact velocity from before the loss returns, so it must be kept aside when the ball is
    // stopped.
    EXPECT_EQ(body->velocity(), (engine::Vec2{3, 4}));
    EXPECT_TRUE(ball().inPlay);
    EXPECT_TRUE(gm().flow.gameEnable);
}
