/*
 * Follows a battle from a cleared level to the next one, to the win or, in a dungeon, to the next
 * stage. The tests give each level a layout, destroy its pieces through the fixture and then step
 * the clock, at 50 steps a second, to just before and just after each delayed event. World stages
 * run through three levels, while dungeons raise the stage number and stay on level 1. Several
 * tests let two triggers overlap, because a clear check or a boss report that comes in during a
 * change must not advance or win a second time.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle_fixture.hpp"
#include "engine/platform/log.hpp"

using battle_test::BattleFixture;
using battle_test::LayoutShape;

TEST_F(BattleFixture, TheLastBrickStartsTheNextLevelStepByStep) {
    // One entry per level, with the number of bricks first; 2, 3 and 1 differ so that the brick
    // count tells which layout was loaded.
    layouts[{"grassland", 3}] = {{2}, {3}, {1}};
    start("grassland", 3);
    playFirstLevel();
    auto level1 = bricks();
    ASSERT_EQ(level1.size(), 2u);

    destroyPiece(level1[0]);
    stepSeconds(1);
    // The clear check for the first brick has run by now, found one brick left and let play go on.
    EXPECT_EQ(gm().numberOfBricks, 1);
    EXPECT_TRUE(gm().flow.gameEnable);

    destroyPiece(level1[1]);
    // 49 steps are 0.98 s, one step short of the check.
    host.step(49);
    EXPECT_EQ(gm().flow.gameLevel, 1);
    EXPECT_FALSE(gm().screen.transition.transitionLevelPanel->activeSelf());
    host.step();  // 1 s: the clear check
    EXPECT_EQ(gm().flow.gameLevel, 2);
    EXPECT_TRUE(gm().flow.processLoadLevel);
    EXPECT_FALSE(gm().flow.gameEnable);
    EXPECT_FALSE(paddle().isControlable);
    EXPECT_FALSE(ball().inPlay);
    EXPECT_EQ(ball().breakBallChecks, 1);
    EXPECT_TRUE(gm().screen.transition.transitionLevelPanel->activeSelf());
    EXPECT_TRUE(gm().screen.transition.animatorTransitionLevel->getBool("isActive"));
    EXPECT_TRUE(gm().animatorPaddleChar->getBool("isExit"));
    EXPECT_FALSE(gm().animatorPaddleChar->getBool("isEnter"));

    host.step(49);
    // The level number went up at the clear check, but the index, which counts from 0, follows
    // when the layout is loaded a second after it.
    EXPECT_EQ(gm().flow.currentLevelIndex, 0);
    host.step();  // 2 s: the next layout
    EXPECT_EQ(gm().flow.currentLevelIndex, 1);
    EXPECT_EQ(bricks().size(), 3u);
    EXPECT_EQ(gm().numberOfBricks, 3);

    host.step(24);
    EXPECT_TRUE(gm().screen.transition.transitionLevelPanel->activeSelf());
    host.step();  // 2.5 s: the level is shown
    EXPECT_FALSE(gm().screen.transition.transitionLevelPanel->activeSelf());
    EXPECT_FALSE(gm().flow.processLoadLevel);
    EXPECT_FALSE(gm().flow.gameOver);
    EXPECT_EQ(gm().screen.hud.stageLevelText->text(), "3-2");
    EXPECT_TRUE(gm().animatorPaddleChar->getBool("isEnter"));
    EXPECT_FALSE(gm().animatorPaddleChar->getBool("isExit"));
    EXPECT_EQ(gm().flow.gameMission, "brick");

    // A value other than 0, so that the reset at the card choice can be seen.
    gm().numberFire = 3;
    host.step(49);
    EXPECT_FALSE(gm().screen.cards.popupSelectAbility->activeSelf());
    host.step();  // 3.5 s: the card choice
    EXPECT_TRUE(gm().screen.cards.popupSelectAbility->activeSelf());
    EXPECT_EQ(gm().numberFire, 0);
    host.step(49);
    EXPECT_FALSE(paddle().indicatorShown);
    host.step();  // 4.5 s: the aim indicator
    EXPECT_TRUE(paddle().indicatorShown);
}

TEST_F(BattleFixture, TwoLastBricksAShortWhileApartGiveOneNextLevel) {
    layouts[{"forest", 8}] = {{2}, {4}, {1}};
    start("forest", 8);
    playFirstLevel();
    auto level1 = bricks();
    destroyPiece(level1[0]);
    // Both bricks start a clear check. The one due at 1 s already finds no brick left and starts
    // level 2; the one due at 1.3 s must not go on to level 3, whose single brick would show up in
    // the count below.
    stepSeconds(0.3);
    destroyPiece(level1[1]);
    stepSeconds(5);
    EXPECT_EQ(gm().flow.gameLevel, 2);
    EXPECT_EQ(gm().flow.currentLevelIndex, 1);
    EXPECT_EQ(bricks().size(), 4u);
    // The number shown runs on across the worlds: forest 8 is 28, and desert 2 in the next test is
    // 62.
    EXPECT_EQ(gm().screen.hud.stageLevelText->text(), "28-2");
}

TEST_F(BattleFixture, ClearingTheThirdLevelDeclaresTheWinOnce) {
    start("desert", 2);
    playFirstLevel();
    clearAndPlayNextLevel();
    clearAndPlayNextLevel();
    EXPECT_EQ(gm().screen.hud.stageLevelText->text(), "62-3");
    ball().inPlay = true;
    auto last = bricks();
    destroyPiece(last[0]);
    stepSeconds(0.3);
    destroyPiece(last[1]);
    // 0.3 s are 15 steps, and 34 more make 49, so the next step is the first brick's clear check.
    // The second brick's check comes 15 steps later, when the game is already won.
    host.step(34);
    EXPECT_FALSE(gm().screen.result.winPanel->activeSelf());
    host.step();
    EXPECT_TRUE(gm().screen.result.gameOverPanel->activeSelf());
    EXPECT_TRUE(gm().screen.result.winPanel->activeSelf());
    EXPECT_FALSE(gm().screen.result.losePanel->activeSelf());
    EXPECT_TRUE(gm().flow.gameOver);
    EXPECT_FALSE(gm().flow.gameEnable);
    // The stage's experience lifts the first-run character a level: the level-up popup is open.
    EXPECT_EQ(gm().flow.popup, "levelup");
    EXPECT_FALSE(ball().inPlay);
    stepSeconds(5);
    EXPECT_EQ(gm().flow.gameLevel, 3);
    EXPECT_EQ(playsOn("audioBattleWIN"), 1);
}

// The third level keeps the mission "brick", unlike the one in the river test below, so clearing
// the bricks is enough to win.
TEST_F(BattleFixture, MetalPlaysThreeLevelsWithoutABoss) {
    start("metal", 1);
    EXPECT_EQ(gm().screen.hud.stageLevelText->text(), "1");
    playFirstLevel();
    clearAndPlayNextLevel();
    EXPECT_EQ(gm().screen.hud.stageLevelText->text(), "1-2");
    clearAndPlayNextLevel();
    EXPECT_EQ(gm().screen.hud.stageLevelText->text(), "1-3");
    EXPECT_EQ(gm().flow.gameMission, "brick");
    clearLevel();
    stepSeconds(1);
    EXPECT_TRUE(gm().screen.result.winPanel->activeSelf());
}

TEST_F(BattleFixture, AWorldBossEndsItsLevelWithBricksLeft) {
    // The second number is the count of monsters: the third level has three bricks and a boss.
    layouts[{"river", 10}] = {{}, {}, {3, 1, {}}};
    start("river", 10);
    playFirstLevel();
    clearAndPlayNextLevel();
    EXPECT_EQ(gm().flow.gameMission, "brick");
    clearAndPlayNextLevel();
    EXPECT_EQ(gm().flow.gameMission, "monster");
    paddle().isControlable = true;

    destroyPiece(monsters()[0]);
    // Destroying the piece doesn't report the defeat here, so the test makes the call. The win
    // follows 50 steps later, although three bricks still stand.
    gm().gameOverBossDefeat();
    EXPECT_FALSE(paddle().isControlable);
    host.step(49);
    EXPECT_FALSE(gm().screen.result.winPanel->activeSelf());
    host.step();
    EXPECT_TRUE(gm().screen.result.winPanel->activeSelf());
    EXPECT_EQ(bricks().size(), 3u);
    // A second report after the win must not play the win sound again.
    gm().gameOverBossDefeat();
    stepSeconds(2);
    EXPECT_EQ(playsOn("audioBattleWIN"), 1);
}

TEST_F(BattleFixture, ABossThatDiesAsTheLastPieceWinsOnce) {
    // With no bricks, the boss's death starts a clear check as well as the boss report, and both
    // lead to a win one second later.
    layouts[{"snow", 20}] = {{}, {}, {0, 1, {}}};
    start("snow", 20);
    playFirstLevel();
    clearAndPlayNextLevel();
    clearAndPlayNextLevel();
    destroyPiece(monsters()[0]);
    gm().gameOverBossDefeat();
    stepSeconds(3);
    EXPECT_TRUE(gm().screen.result.winPanel->activeSelf());
    EXPECT_EQ(playsOn("audioBattleWIN"), 1);
}

TEST_F(BattleFixture, ADungeonClearBelowStageTwentyLoadsTheNextStage) {
    // A dungeon stage has a single layout, so the list has one entry.
    layouts[{"blaze", 2}] = {{3}};
    start("blaze", 1);
    playFirstDungeonStage();
    ball().inPlay = true;
    clearLevel();
    host.step(50);  // the clear check
    EXPECT_EQ(gm().flow.gameStage, 2);
    EXPECT_EQ(gm().flow.gameLevel, 1);
    EXPECT_EQ(gm().flow.currentLevelIndex, 0);
    EXPECT_TRUE(gm().flow.processLoadLevel);
    EXPECT_FALSE(ball().inPlay);
    EXPECT_TRUE(gm().screen.transition.transitionLevelPanel->activeSelf());
    // The cards picked on the old stage are gone: the slots show the base picture again.
    EXPECT_EQ(gm().screen.hud.selectedAbility1->picture(), gm().abilityCardBase);
    EXPECT_EQ(gm().screen.hud.selectedAbility3->picture(), gm().abilityCardBase);
    EXPECT_EQ(bricks().size(), 0u);

    host.step(50);  // 2 s: the stage's layout
    EXPECT_EQ(bricks().size(), 3u);
    // Cleared together with the arrival of the layout, half a second earlier than on a world
    // level.
    EXPECT_FALSE(gm().flow.processLoadLevel);
    host.step(24);
    EXPECT_FALSE(gm().screen.dungeonProgress.popupDungeonProgress->activeSelf());
    host.step();  // 2.5 s: the stage is shown with its progress
    EXPECT_FALSE(gm().screen.transition.transitionLevelPanel->activeSelf());
    EXPECT_TRUE(gm().screen.dungeonProgress.popupDungeonProgress->activeSelf());
    EXPECT_EQ(gm().screen.dungeonProgress.dungeonProgressMoveAnimator->getInteger("tolevel"), 2);
    EXPECT_EQ(gm().screen.hud.stageLevelText->text(), "2");
    // The progress popup stays for 2 s, which moves the card choice from 3.5 s to 4.5 s.
    host.step(99);
    EXPECT_FALSE(gm().screen.cards.popupSelectAbility->activeSelf());
    host.step();  // 4.5 s: stage 2 deals cards
    EXPECT_FALSE(gm().screen.dungeonProgress.popupDungeonProgress->activeSelf());
    EXPECT_TRUE(gm().screen.cards.popupSelectAbility->activeSelf());

    takeCard();
    // Counted as a difference, since earlier starts of play may have raised the counter.
    const int delays = paddle().controllableWithDelay;
    clearLevel();
    stepSeconds(4.5);  // stage 3 starts play at once after its progress popup
    EXPECT_EQ(gm().flow.gameStage, 3);
    EXPECT_TRUE(gm().flow.gameEnable);
    EXPECT_FALSE(gm().flow.isEnterbattle);
    EXPECT_EQ(paddle().controllableWithDelay, delays + 1);
    EXPECT_FALSE(gm().screen.cards.popupSelectAbility->activeSelf());
    EXPECT_FALSE(gm().screen.gearDraft.loadLevelRandomEquip->activeSelf());
}

TEST_F(BattleFixture, DungeonStageEventsFollowTheStageNumber) {
    struct Event {
        int stage;
        bool draft;
        bool cards;
    };
    // Stages that open neither the draft nor the cards go straight into play, which is why
    // gameEnable is expected to be the opposite of both. Of the stages listed, 20 is the one that
    // divides by 5 and so has the mission "monster".
    const Event events[] = {{4, true, false},  {6, true, false},  {7, false, true},
                            {8, false, false}, {12, false, true}, {18, false, false},
                            {19, true, false}, {20, false, false}};
    for (const Event& e : events) {
        SCOPED_TRACE(e.stage);
        start("bolt", 1);
        playFirstDungeonStage();
        // Set one short, because the clear that follows raises it: 3 becomes 4 for the first row.
        gm().flow.gameStage = e.stage - 1;
        clearLevel();
        stepSeconds(4.5);
        EXPECT_EQ(gm().flow.gameStage, e.stage);
        EXPECT_EQ(gm().screen.gearDraft.loadLevelRandomEquip->activeSelf(), e.draft);
        EXPECT_EQ(gm().screen.cards.popupSelectAbility->activeSelf(), e.cards);
        EXPECT_EQ(gm().flow.gameEnable, !e.draft && !e.cards);
        EXPECT_EQ(gm().flow.gameMission, e.stage % 5 == 0 ? "monster" : "brick");
    }
}

TEST_F(BattleFixture, DungeonStageTwentyEndsOnlyThroughItsBoss) {
    layouts[{"leviathan", 20}] = {{0, 2, {}}};
    start("leviathan", 1);
    playFirstDungeonStage();
    gm().flow.gameStage = 19;
    clearLevel();
    stepSeconds(4.5);
    ASSERT_EQ(gm().flow.gameStage, 20);
    ASSERT_EQ(gm().flow.gameMission, "monster");
    // Play is switched on so that the missing win below can't be put down to a game that was not
    // running.
    gm().flow.gameEnable = true;

    // Both monsters go, yet an empty stage 20 neither wins nor moves on; the win has to wait for
    // the boss report.
    clearLevel();
    stepSeconds(3);
    EXPECT_EQ(gm().flow.gameStage, 20);
    EXPECT_FALSE(gm().screen.result.winPanel->activeSelf());
    EXPECT_FALSE(gm().screen.transition.transitionLevelPanel->activeSelf());

    engine::LogCapture log;
    gm().gameOverBossDefeat();
    EXPECT_TRUE(log.contains("boss dead======"));
    host.step(49);
    EXPECT_FALSE(gm().screen.result.winPanel->activeSelf());
    host.step();
    EXPECT_TRUE(gm().screen.result.winPanel->activeSelf());
}

TEST_F(BattleFixture, ADungeonBossBelowStageTwentyEndsItsStageAtOnce) {
    // One brick and three monsters: after the boss, one brick and two monsters are left for the
    // stage change to remove.
    layouts[{"gaia", 5}] = {{1, 3, {}}};
    layouts[{"gaia", 6}] = {{4}};
    start("gaia", 1);
    playFirstDungeonStage();
    gm().flow.gameStage = 4;
    clearLevel();
    stepSeconds(4.5);
    ASSERT_EQ(gm().flow.gameStage, 5);
    gm().flow.gameEnable = true;

    engine::GameObject& rare = scene().createObject("rare");
    rare.setTag("monsterRare");
    destroyPiece(monsters()[0]);
    // Below stage 20 the change happens within this call, without the second of waiting that a win
    // takes, so the checks need no step in between.
    gm().gameOverBossDefeat();
    EXPECT_EQ(gm().flow.gameStage, 6);
    EXPECT_EQ(gm().flow.gameMission, "brick");
    EXPECT_TRUE(gm().flow.processLoadLevel);
    EXPECT_FALSE(gm().flow.gameEnable);
    EXPECT_TRUE(gm().screen.transition.transitionLevelPanel->activeSelf());
    EXPECT_TRUE(monsters().empty());
    EXPECT_TRUE(bricks().empty());

    gm().gameOverBossDefeat();  // reported again while the stage changes: nothing
    // Two things meet in this second: the layout of stage 6 arrives, and the clear check started
    // by the boss's death comes due. A check that ignored the running change would take the stage
    // to 7.
    stepSeconds(1);
    EXPECT_EQ(gm().flow.gameStage, 6);
    EXPECT_EQ(bricks().size(), 4u);
    // The clear check of the boss's death found the change under way.
    stepSeconds(4);
    EXPECT_EQ(gm().flow.gameStage, 6);
    EXPECT_TRUE(gm().screen.gearDraft.loadLevelRandomEquip->activeSelf());
    // The rare monster outlives a stage change made by the boss report; a change made by the clear
    // check removes it, as the next test shows.
    EXPECT_EQ(scene().countWithTag("monsterRare"), 1u);
}

TEST_F(BattleFixture, ANextDungeonStageRemovesTheOneRareMonster) {
    start("blaze", 1);
    playFirstDungeonStage();
    scene().createObject("rare").setTag("monsterRare");
    clearLevel();
    // One second reaches the clear check, and the rare monster goes there, before the next layout
    // arrives.
    stepSeconds(1);
    EXPECT_EQ(scene().countWithTag("monsterRare"), 0u);
}
