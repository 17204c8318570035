/*
 * Checks the skill half of the build popup: what it shows for a skill, when the learn button is
 * enabled and what a learn writes. A test puts the player record and any learned skills into the
 * save files, openBuild loads the status screen on them, and taps on object paths drive the rest.
 * Results are read from the widgets, from the saves loaded back, and from recorded analytics and
 * logs. Stats become points by their distance from the starting values: HP 45 is (45 - 20) / 5 = 5
 * points, and ATK 16 is 16 - 1 = 15.
 */
#include <filesystem>
#include <string>

#include "data/localization_data.hpp"
#include "engine/platform/log.hpp"
#include "status/status_pictures.hpp"
#include "status_fixture.hpp"

namespace {

// Ends in a slash so that a child's name can be joined to it. It is a char pointer, so the other
// side of the + has to be a std::string.
constexpr const char* kSkillHalf = "Canvas/PopupLevelUp/Panel/SkillHalf/";

// The build popup's skill half, opened by the build button on a player the test set up.
struct SkillTreeTest : StatusFixture {
    // The record is written before open() so that the screen starts up with it. A stat of 1 is the
    // starting value and counts as no points, so a test names just the stats it needs.
    void openBuild(int hp, int gold, int atk = 1, int def = 1, int spd = 1) {
        editPlayer([&](PlayerData& p) {
            p.hp = hp;
            p.atk = atk;
            p.def = def;
            p.spd = spd;
            p.gold = gold;
        });
        // At tutorial step 5 the Fairy's dialog stays closed; at step 3 it would open and take the
        // taps meant for the popup.
        prefs().setInt(PrefKeys::tutorialSeq, 5);
        open();
        host.tap("Canvas/BuildButton");
    }
    // The tag is upper case, as in the button's name ("HP"), while skillType holds the lower-case
    // form ("hp").
    void tab(const std::string& tag) { host.tap(kSkillHalf + ("buttonSkill" + tag)); }
    void tier(int n) {
        std::string d = std::to_string(n);
        host.tap(kSkillHalf + ("TierWell" + d + "/buttonSkill" + d));
    }
    void learnShown() { host.tap(std::string(kSkillHalf) + "buttonUnlock"); }
    // Judges by the picture the player sees. isUnlockEnable is a separate flag, so tests that care
    // about both compare both.
    bool enabled() { return status().buttonUnlock->picture() == status_pictures::kButtonEnabled; }
    // The button is hidden by scaling it to zero, so activeSelf() would not tell whether it shows.
    bool unlockShown() { return status().buttonUnlock->transform().localScale().x > 0; }
    // Returns the raw contents, so that comparing two reads shows whether anything at all in the
    // record was rewritten.
    std::string file(const char* name) {
        return engine::readWholeFile(host.runtime().dataDir() / name);
    }
};

// HP 20 is the starting value, so no points are allocated, while 100 gold is exactly the price.
// The missing points alone keep the button disabled.
TEST_F(SkillTreeTest, ANewPlayerSeesCounterRecoveryLockedOnTheHPTree) {
    openBuild(20, 100);
    EngineStatus& s = status();
    EXPECT_EQ(s.skillType, "hp");
    EXPECT_EQ(s.skillName->text(), "Counter Recovery Lv.1");
    EXPECT_EQ(s.skillReq->text(), "Unlock Requirement:\n- Min allocated HP point: 5.");
    EXPECT_EQ(s.skillEffectUpgrade->text(), "");
    EXPECT_EQ(s.skillCost->text(), "Cost: 100 Gold.");
    EXPECT_EQ(s.textButtonUnlock->text(), "Unlock");
    EXPECT_FALSE(enabled());
    EXPECT_TRUE(unlockShown());
    EXPECT_EQ(s.allocatedPointText->text(), "Allocated HP point:");
    EXPECT_EQ(s.allocatedPointValue->text(), "0");
    EXPECT_EQ(s.buttonSkillHP->picture(), status_pictures::tabPicture("hp", true));
    EXPECT_EQ(s.buttonSkillATK->picture(), status_pictures::tabPicture("atk", false));
    EXPECT_EQ(s.buttonSkill1->picture(), "battle/skill/hp1");
    // The chosen tier is marked by its size: 1.15 for tier 1, which opens first, against 1.0 for
    // the others.
    EXPECT_FLOAT_EQ(s.buttonSkill1->transform().localScale().x, 1.15f);
    EXPECT_FLOAT_EQ(s.buttonSkill2->transform().localScale().x, 1.0f);
}

TEST_F(SkillTreeTest, TheTestCountsThePointsAndGoldUpToTheThreshold) {
    struct Case {
        const char* name;
        int hp, gold, tier;
        bool enabled;
    };
    // Each limit is tried from both sides. HP 40 is 4 points and 45 is 5, the tier 1 minimum; HP
    // 90 is 14 and 95 is 15, the tier 2 minimum. Gold equal to the price is enough, and 99 is not.
    const Case cases[] = {
        {"HP 40 is one point short of tier 1", 40, 100, 1, false},
        {"HP 45 reaches tier 1", 45, 100, 1, true},
        {"gold one short of the price", 45, 99, 1, false},
        {"HP 95 reaches tier 2's points", 95, 10000, 2, true},
        {"HP 90 is one point short of tier 2", 90, 10000, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The saves outlive a row, so they are removed before learn() writes the new ones. The
        // other order would delete the skill just learned.
        clearSaves();
        // Tier 2 also needs tier 1 learned. Without this the HP 95 row would stay disabled
        // whatever its points and gold.
        if (c.tier == 2) learn("hp1", 1);
        openBuild(c.hp, c.gold);
        tier(c.tier);
        EXPECT_EQ(enabled(), c.enabled);
        EXPECT_EQ(status().isUnlockEnable, c.enabled);
    }
}

// Starts with exactly the price, so the learn leaves 0 gold. The same panel then offers level 2 at
// 2500, written with a dot between the thousands, and is disabled because nothing is left to pay
// with.
TEST_F(SkillTreeTest, LearningCounterRecoveryTakesItsPriceAndShowsTheNextLevel) {
    openBuild(45, 100);
    learnShown();
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, 0);
    EXPECT_EQ(SaveSystem::LoadSkill().skillHP1, 1);
    EngineStatus& s = status();
    EXPECT_TRUE(shown(s.popupUpSkillSuccess));
    EXPECT_EQ(s.skillLearnedTitle->text(), "You Learn New Skill!");
    EXPECT_EQ(s.skillLearnedText->text(), "Counter Recovery Lv.1");
    EXPECT_EQ(s.skillLearnedImage->picture(), "battle/skill/hp1");
    EXPECT_EQ(s.skillEffectUpgrade->text(), "Upgrade: 2 HP -> 3 HP");
    EXPECT_EQ(s.skillCost->text(), "Cost: 2.500 Gold.");
    EXPECT_EQ(s.textButtonUnlock->text(), "Upgrade");
    EXPECT_FALSE(enabled());
    auto events = host.runtime().analytics().eventsNamed("skill");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].data, (engine::AnalyticsData{{"skillType", "hp"}, {"skillNumber", "1"}}));
}

// HP 95 and a 16 in the other stats both make 15 points, the tier 2 minimum, so one record serves
// all four trees. The gold goes from 50000 to 40000 for level 1, then to 10000 after the 30000 for
// level 2.
TEST_F(SkillTreeTest, TierTwoNeedsTierOneFirstThenCostsTheSameInEveryTree) {
    const char* tags[] = {"HP", "ATK", "DEF", "SPD"};
    const char* keys[] = {"hp", "atk", "def", "spd"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(tags[i]);
        clearSaves();
        openBuild(95, 50000, 16, 16, 16);
        // The HP tree is already open when the popup appears, so the first round needs no tab
        // press.
        if (i > 0) tab(tags[i]);
        EXPECT_EQ(status().allocatedPointValue->text(), "15");
        tier(2);
        EXPECT_FALSE(enabled());
        // Tier 1 is written straight to the save while the screen is open. Tier 2 is pressed again
        // so that the panel works out the button anew.
        learn(std::string(keys[i]) + "1", 1);
        tier(2);
        EXPECT_TRUE(enabled());
        learnShown();
        EXPECT_EQ(SaveSystem::LoadPlayer().gold, 40000);
        EXPECT_EQ(status().skillCost->text(), "Cost: 30.000 Gold.");
        // The notice of the first learn is closed before the learn button is pressed again, since
        // an open notice holds back what lies behind it.
        host.tap("Canvas/PopupSkillSuccess/Panel/OKButton");
        learnShown();
        EXPECT_EQ(SaveSystem::LoadPlayer().gold, 10000);
        auto events = host.runtime().analytics().eventsNamed("skill");
        ASSERT_FALSE(events.empty());
        // Events pile up over the four rounds on the same runtime, so the newest one is checked
        // and not the count.
        EXPECT_EQ(events.back().data,
                  (engine::AnalyticsData{{"skillType", keys[i]}, {"skillNumber", "2"}}));
    }
}

// Four levels are the maximum of this skill. DEF 40 and a million gold leave neither points nor
// price as a reason for the tap to do nothing.
TEST_F(SkillTreeTest, AtItsMaximumASkillHidesTheLearnButtonAndATapThereDoesNothing) {
    learn("def3", 4);
    openBuild(20, 1000000, 1, 40);
    tab("DEF");
    tier(3);
    EngineStatus& s = status();
    EXPECT_EQ(s.skillName->text(), "Wide Shield Lv.Max");
    EXPECT_EQ(s.skillEffect->text(), LocalizationData::getText("skillEff3DEFLV4"));
    EXPECT_EQ(s.skillEffectUpgrade->text(), "");
    EXPECT_EQ(s.skillCost->text(), "Cost: -");
    EXPECT_FALSE(unlockShown());
    EXPECT_EQ(s.textButtonUnlock->text(), "Upgrade");
    // The flag stays true at the maximum, so it says nothing about the level limit. The unchanged
    // skill file and gold below are what show that no learn took place.
    EXPECT_TRUE(s.isUnlockEnable);
    std::string skills = file("skill.wps");
    learnShown();
    EXPECT_EQ(file("skill.wps"), skills);
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, 1000000);
}

// Tier 3 is learned first because tier 4 builds on it. Tier 4 goes from level 2 to 3, which is its
// maximum, for exactly the 500000 gold held. Raising a known skill gives a different notice title
// from learning a new one.
TEST_F(SkillTreeTest, TheLastLevelOfTierFourLevelsUpToMax) {
    learn("spd3", 1);
    learn("spd4", 2);
    openBuild(20, 500000, 1, 1, 51);
    tab("SPD");
    tier(4);
    EXPECT_EQ(status().skillCost->text(), "Cost: 500.000 Gold.");
    learnShown();
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, 0);
    EXPECT_EQ(status().skillName->text(), "Shadow Ball Lv.Max");
    EXPECT_EQ(status().skillLearnedTitle->text(), "Your Skill Leveled UP!");
    EXPECT_EQ(status().skillLearnedText->text(), "Shadow Ball Lv.Max");
}

// Five presses on the plus button would make the 5 points needed, but they are pending until
// SaveButton writes them. Gold already equals the price, so the save alone turns the button on.
TEST_F(SkillTreeTest, OnlySavedPointsCountForASkill) {
    editPlayer([](PlayerData& p) { p.remainingPoint = 5; });
    openBuild(20, 100);
    for (int i = 0; i < 5; ++i) host.tap("Canvas/PopupLevelUp/Panel/StatHalf/LvUpHPPlus");
    EXPECT_FALSE(enabled());
    host.tap("Canvas/PopupLevelUp/Panel/StatHalf/SaveButton");
    EXPECT_TRUE(enabled());
    EXPECT_EQ(status().allocatedPointValue->text(), "5");
}

// The disabled button still takes the press, and the refusal shows in the log. The files are
// copied after the screen has opened, so writes made on opening do not count as changes.
TEST_F(SkillTreeTest, ARefusedLearnLogsItAndChangesNoFile) {
    openBuild(20, 100);
    std::string player = file("player.wps");
    std::string skills = file("skill.wps");
    engine::LogCapture log;
    learnShown();
    EXPECT_TRUE(log.contains("Not eligible to unlock."));
    EXPECT_EQ(file("player.wps"), player);
    EXPECT_EQ(file("skill.wps"), skills);
    EXPECT_FALSE(shown(status().popupUpSkillSuccess));
    EXPECT_TRUE(host.runtime().analytics().eventsNamed("skill").empty());
}

// The button is enabled before reads start to fail, so the failed read is what stops the learn and
// not the points or the gold. The learn has to read the player again before it writes either file.
TEST_F(SkillTreeTest, AnUnreadablePlayerFileStopsALearnBeforeAnythingIsWritten) {
    openBuild(45, 100);
    ASSERT_TRUE(enabled());
    std::string player = file("player.wps");
    std::string skills = file("skill.wps");
    host.runtime().failReads("player.wps");
    engine::LogCapture log;
    learnShown();
    host.runtime().clearFailures("player.wps");
    EXPECT_EQ(file("player.wps"), player);
    EXPECT_EQ(file("skill.wps"), skills);
    EXPECT_TRUE(log.contains("player.wps"));
}

// Tier 3 stays chosen after a press on the tab already open, whereas changing trees goes back to
// tier 1. The recorder is cleared after tier(3) so that just the tab's own click is counted.
TEST_F(SkillTreeTest, ATabPressOnTheOpenTreeOnlyClicks) {
    openBuild(20, 100);
    tier(3);
    audio().clear();
    tab("HP");
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(status().skillNumber, "3");
    tab("ATK");
    EXPECT_EQ(status().skillNumber, "1");
    EXPECT_EQ(status().skillName->text(), "More Attack Lv.1");
    EXPECT_EQ(status().buttonSkillATK->picture(), status_pictures::tabPicture("atk", true));
    EXPECT_EQ(status().buttonSkillHP->picture(), status_pictures::tabPicture("hp", false));
    EXPECT_EQ(status().buttonSkill4->picture(), "battle/skill/atk4");
}

// ATK 6 is 5 points, enough for the first attack skill. The back key closes the build popup under
// the notice, and the skill's bonus of 3 reaches itemAddedATK when OK is pressed, not at the learn
// itself.
TEST_F(SkillTreeTest, TheBackKeyLeavesTheLearnedNoticeUntilItsOKRefreshesTheTotals) {
    openBuild(20, 100, 6);
    tab("ATK");
    learnShown();
    host.pressBack();
    EXPECT_FALSE(shown(tm().popupUpLevelup));
    EXPECT_TRUE(shown(status().popupUpSkillSuccess));
    // Text and bonus are copied while the notice is still open, because OK changes both.
    const std::string before = status().newTextHPATK->text();
    const int bonus = status().itemAddedATK;
    host.tap("Canvas/PopupSkillSuccess/Panel/OKButton");
    EXPECT_FALSE(shown(status().popupUpSkillSuccess));
    EXPECT_EQ(status().itemAddedATK, bonus + 3);
    EXPECT_NE(status().newTextHPATK->text(), before);
}

TEST_F(SkillTreeTest, FromTheWorldMapAPlayerSavesPointsAndLearnsASkill) {
    registerRealWorld();
    prefs().setInt(PrefKeys::tutorialSeq, 5);
    setPoints(5);
    const int gold = SaveSystem::LoadPlayer().gold;
    host.load("WorldScene");
    host.step(10);
    host.tap("Canvas/NavBar/StatusButton");
    host.step();
    ASSERT_TRUE(onStatus());
    host.tap("Canvas/BuildButton");
    for (int i = 0; i < 5; ++i) host.tap("Canvas/PopupLevelUp/Panel/StatHalf/LvUpHPPlus");
    host.tap("Canvas/PopupLevelUp/Panel/StatHalf/SaveButton");
    learnShown();
    host.tap("Canvas/PopupSkillSuccess/Panel/OKButton");
    // The first press closes the build popup and the second leaves for the world map; the step
    // lets the new scene start.
    host.pressBack();
    host.pressBack();
    host.step();
    EXPECT_EQ(host.manager().sceneName(), "WorldScene");
    PlayerData saved = SaveSystem::LoadPlayer();
    EXPECT_EQ(saved.hp, 45);
    EXPECT_EQ(saved.gold, gold - 100);
    EXPECT_EQ(SaveSystem::LoadSkill().skillHP1, 1);
}

}  // namespace
