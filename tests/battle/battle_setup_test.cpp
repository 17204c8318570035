/*
 * Tests how a battle opens, from the loaded scene to the first window that waits for the player.
 * There are three courses: the first battle leads to the tutorial, a world or metal battle to the
 * card choice, and another dungeon to its progress window and then the gear draft. Timings are
 * counted in steps, 50 to a second, and checked from both sides, one step before a change and
 * right at it. Preferences, the player record and special layouts have to be in place before start
 * is called.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle_fixture.hpp"
#include "data/save_system.hpp"

using battle_test::BattleFixture;

namespace {

// One row pairs the place to start with what the battle must show there. label is the text on the
// stage badge, while playedStage is the stage number the battle itself holds.
struct StartCase {
    const char* location;
    int stage;
    const char* label;
    int stageDamage;
    bool houses;
    bool bubble;
    int playedStage;
};

}  // namespace

TEST_F(BattleFixture, EachPathStartsWithItsLabelStageDamageAndDressing) {
    // World labels run on across the locations: forest stage 5 reads 25, so 20 stages come before
    // forest, and cave stage 20 reads 140, so 120 come before cave. The dungeons and metal show
    // the bare stage number. Metal still differs from the other four, with a stage damage of 2
    // instead of 5.
    const StartCase cases[] = {
        {"forest", 5, "25-1", 2, true, false, 5},       {"cave", 20, "140-1", 2, true, false, 20},
        {"grassland", 1, "1-1", 2, true, false, 1},     {"river", 3, "43-1", 2, false, false, 3},
        {"graveyard", 11, "111-1", 2, true, false, 11}, {"blaze", 1, "1", 5, false, false, 1},
        {"bolt", 1, "1", 5, false, false, 1},           {"gaia", 1, "1", 5, false, false, 1},
        {"leviathan", 1, "1", 5, false, true, 1},       {"metal", 1, "1", 2, false, false, 1},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(std::string(c.location) + " " + std::to_string(c.stage));
        // Each row loads a new battle in the same fixture, so it also shows that nothing is left
        // from the row before, such as the leviathan bubble when metal starts.
        start(c.location, c.stage);
        EXPECT_EQ(gm().screen.hud.stageLevelText->text(), c.label);
        EXPECT_EQ(gm().stageDamage, c.stageDamage);
        EXPECT_EQ(gm().houses->activeSelf(), c.houses);
        EXPECT_EQ(gm().bubble->activeSelf(), c.bubble);
        EXPECT_EQ(gm().flow.gameLocation, c.location);
        EXPECT_EQ(gm().flow.gameStage, c.playedStage);
        EXPECT_EQ(gm().flow.gameLevel, 1);
        EXPECT_EQ(gm().flow.gameMission, "brick");
        EXPECT_EQ(gm().flow.popup, "no");
        // This test sets no layout of its own, so the two bricks come from the fixture's default.
        EXPECT_EQ(gm().numberOfBricks, 2);
        EXPECT_EQ(bricks().size(), 2u);
        EXPECT_TRUE(gm().screen.transition.transitionLevelPanel->activeSelf());
        EXPECT_TRUE(gm().screen.transition.loadingWindowAnimator->getBool("isOpen"));
    }
}

TEST_F(BattleFixture, TheFirstBattlePlaysGrasslandStageOneUnderTheStoredLabel) {
    // The layout is stored under grassland 1, not forest 5, because that is the level the first
    // battle really plays. Its first entry gives the 3 bricks and 1 monster counted below.
    layouts[{"grassland", 1}] = {{3, 1, {}}, {}, {}};
    // The third argument, 0, makes this the first battle; the other tests leave it out.
    start("forest", 5, 0);
    EXPECT_EQ(gm().flow.gameLocation, "grassland");
    EXPECT_EQ(gm().flow.gameStage, 1);
    EXPECT_EQ(gm().stageDamage, 2);
    EXPECT_EQ(gm().screen.hud.stageLevelText->text(), "25-1");
    EXPECT_TRUE(gm().houses->activeSelf());
    EXPECT_EQ(gm().numberOfBricks, 3);
    EXPECT_EQ(gm().numberOfMonsters, 1);
    EXPECT_TRUE(gm().animatorPaddleChar->getBool("isExit"));
    // The battle stats wait for the tutorial to teach the first throw.
    EXPECT_EQ(gm().stats.maxhp, 0);

    // The first battle holds the transition back for 20 steps, 0.4 seconds, where other battles
    // have it running right after start. The tutorial opens 75 steps after that.
    host.step(19);
    EXPECT_FALSE(gm().screen.transition.animatorTransitionLevel->getBool("isStart"));
    host.step();
    EXPECT_TRUE(gm().screen.transition.animatorTransitionLevel->getBool("isStart"));
    host.step(74);
    EXPECT_FALSE(gm().screen.tutorial.popupTutorial->activeSelf());
    host.step();
    EXPECT_TRUE(gm().screen.tutorial.popupTutorial->activeSelf());
    EXPECT_FALSE(gm().screen.transition.transitionLevelPanel->activeSelf());
    EXPECT_EQ(gm().chatSeq, 2);
}

TEST_F(BattleFixture, AWorldOrMetalBattleOpensTheCardChoiceOneAndAHalfSecondsIn) {
    for (const char* location : {"desert", "metal"}) {
        SCOPED_TRACE(location);
        start(location, 1);
        EXPECT_TRUE(gm().screen.transition.animatorTransitionLevel->getBool("isStart"));
        EXPECT_TRUE(gm().animatorPaddleChar->getBool("isEnter"));
        // The stats are computed at once: a new player's.
        EXPECT_EQ(gm().stats.maxhp, 22);
        EXPECT_EQ(gm().screen.hud.hpText->text(), "22");
        EXPECT_EQ(gm().screen.hud.levelText->text(), "Level 1");
        // The panel is still up after 74 steps and gone after the 75th, which makes 1.5 seconds.
        host.step(74);
        EXPECT_TRUE(gm().screen.transition.transitionLevelPanel->activeSelf());
        EXPECT_FALSE(gm().screen.cards.popupSelectAbility->activeSelf());
        host.step();
        EXPECT_FALSE(gm().screen.transition.transitionLevelPanel->activeSelf());
        EXPECT_FALSE(gm().screen.transition.animatorTransitionLevel->getBool("isStart"));
        EXPECT_FALSE(gm().animatorPaddleChar->getBool("isEnter"));
        EXPECT_TRUE(gm().screen.cards.popupSelectAbility->activeSelf());
        // Play stays disabled while the cards wait for a choice.
        EXPECT_FALSE(gm().flow.gameEnable);
    }
}

TEST_F(BattleFixture, ADungeonOpensItsProgressAndThenTheGearDraft) {
    start("gaia", 1);
    EXPECT_EQ(gm().screen.dungeonProgress.textPopUpProgressDungeonName->text(), "Gaia Dungeon");
    EXPECT_TRUE(gm().screen.transition.animatorTransitionLevel->getBool("isStart"));
    EXPECT_EQ(gm().stats.maxhp, 0);  // computed after the first gear draft
    host.step(74);
    EXPECT_FALSE(gm().screen.dungeonProgress.popupDungeonProgress->activeSelf());
    host.step();
    EXPECT_FALSE(gm().screen.transition.transitionLevelPanel->activeSelf());
    EXPECT_TRUE(gm().screen.dungeonProgress.popupDungeonProgress->activeSelf());
    // A dungeon begins with its own gear and not with the worn items: ball 4 and shield 0 are the
    // starter pair, and -9 marks a soul slot as empty.
    EXPECT_EQ(gm().dungeonEquipBall, 4);
    EXPECT_EQ(gm().dungeonEquipShield, 0);
    EXPECT_EQ(gm().dungeonEquipSoul1, -9);
    EXPECT_EQ(gm().dungeonEquipSoul2, -9);
    // The progress window stays for 100 steps, 2 seconds, and closes on the same step that opens
    // the draft.
    host.step(99);
    EXPECT_FALSE(gm().screen.gearDraft.loadLevelRandomEquip->activeSelf());
    host.step();
    EXPECT_FALSE(gm().screen.dungeonProgress.popupDungeonProgress->activeSelf());
    EXPECT_TRUE(gm().screen.gearDraft.loadLevelRandomEquip->activeSelf());
    EXPECT_FALSE(gm().flow.gameEnable);
}

TEST_F(BattleFixture, DungeonNamesComeFromTheTextTable) {
    const std::pair<const char*, const char*> names[] = {
        {"blaze", "Blaze Dungeon"}, {"bolt", "Bolt Dungeon"}, {"leviathan", "Leviathan Dungeon"}};
    for (const auto& [location, name] : names) {
        start(location, 1);
        // The name is already filled in right after the start, 75 steps before the window that
        // shows it opens.
        EXPECT_EQ(gm().screen.dungeonProgress.textPopUpProgressDungeonName->text(), name);
    }
}

TEST_F(BattleFixture, LabelTextsAreFilledFromTheTextTableWhenTheSceneLoads) {
    start("grassland", 2);
    // The texts are compared in full, line breaks included, so a new wording in the text table has
    // to be repeated here.
    EXPECT_EQ(gm().screen.result.textButton2xReward->text(), "2x Reward");
    EXPECT_EQ(gm().screen.result.textButtonRevive->text(), "Revive");
    EXPECT_EQ(gm().screen.result.textButtonLoseHome->text(), "Home");
    EXPECT_EQ(gm().screen.energy.textTitleNotEnoughtEnergy->text(),
              "You doesn't have enough energy.");
    EXPECT_EQ(gm().screen.rareMonster.textRareMonsterDesc->text(),
              "Beat them quick, before it flee!");
    EXPECT_EQ(gm().screen.gearDraft.textDungeonDescRecoverInfo->text(),
              "(Recover 10% HP if skipped)");
    EXPECT_EQ(gm().screen.gearDraft.textButtonDungeonReplaceSoul2->text(), "Select");
    EXPECT_EQ(gm().screen.exit.textTitleConfirmExit->text(),
              "Are you sure want to exit this stage?");
    EXPECT_EQ(gm().screen.tutorial.textTutorialSwipe->text(),
              "Tap to throw the ball\nSlide to move the character");
    EXPECT_EQ(gm().screen.cards.textTutorialSelectCard->text(),
              "Choose 1 Support Card to help you in battle.");
}

TEST_F(BattleFixture, ExhaustedDailyVideosGreyTheirResultButtons) {
    // A count of 5 greys the revive button, while a reward count of 4 leaves its button as it was.
    // Next and retry share one button, which turns grey with retry at 5 although next is still at
    // 4.
    prefs().setInt(PrefKeys::countRevive, 5);
    prefs().setInt(PrefKeys::countReward, 4);
    prefs().setInt(PrefKeys::countPlayNext, 4);
    prefs().setInt(PrefKeys::countPlayRetry, 5);
    start("grassland", 2);
    auto picture = [](const engine::ObjectRef& o) {
        return o->getComponent<engine::Image>()->picture();
    };
    EXPECT_EQ(picture(gm().screen.result.buttonRevive), gm().buttonDisabled);
    EXPECT_NE(picture(gm().screen.result.buttonDoubleReward), gm().buttonDisabled);
    EXPECT_EQ(picture(gm().screen.result.buttonFreeRetryNext), gm().buttonDisabled);
}

TEST_F(BattleFixture, TheNoAdsFlagIsTakenFromThePlayerRecord) {
    // The record is loaded before it is changed, and both happen before the start, when the battle
    // takes over the flag.
    SaveSystem::LoadPlayer();
    SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, true, false);
    start("grassland", 2);
    EXPECT_TRUE(gm().freeAds);
    EXPECT_TRUE(gm().flow.isEnterbattle);
    EXPECT_EQ(gm().itemIDGet[0], -1);
    EXPECT_EQ(gm().itemIDGet[3], -1);
}
