/*
 * Checks the stat reset: its gem price, what it gives back, what it keeps, and what relearning
 * costs afterwards. openOffer writes the gems, opens the screen and taps through the build popup
 * to the offer, and proceed presses its confirm button. A reset empties the skill record but keeps
 * the highest level of each skill in the preferences, and later learns up to that level are free.
 * The tests therefore look at both the save files and the learned preferences.
 */
#include <string>

#include "engine/platform/log.hpp"
#include "status/status_pictures.hpp"
#include "status_fixture.hpp"

namespace {

constexpr const char* kOffer = "Canvas/PopupResetStatPoint/Panel/";

// The reset offer, opened from the build popup on a player the test set up.
struct StatResetTest : StatusFixture {
    // Step 5 is set for the whole fixture, so that no tutorial dialog covers the build popup.
    void SetUp() override {
        StatusFixture::SetUp();
        prefs().setInt(PrefKeys::tutorialSeq, 5);
    }
    // Can be called again within a test: it loads the screen afresh, so the new gem count is
    // picked up. The rest of the player record stays as it was.
    void openOffer(int gems) {
        editPlayer([&](PlayerData& p) { p.gem = gems; });
        open();
        host.tap("Canvas/BuildButton");
        host.tap("Canvas/PopupLevelUp/Panel/StatHalf/ResetButton");
    }
    void proceed() { host.tap(std::string(kOffer) + "buttonResetProcced"); }
    std::string file(const char* name) {
        return engine::readWholeFile(host.runtime().dataDir() / name);
    }
    // The tab comes before the tier, because changing trees moves the choice back to tier 1.
    void openTier(const char* tab, int tier) {
        host.tap(std::string("Canvas/PopupLevelUp/Panel/SkillHalf/buttonSkill") + tab);
        std::string d = std::to_string(tier);
        host.tap("Canvas/PopupLevelUp/Panel/SkillHalf/TierWell" + d + "/buttonSkill" + d);
    }
    // Also presses OK on the notice, so that learns can follow one another. After a refused learn
    // no notice is open and the second tap has nothing to close.
    void learnShown() {
        host.tap("Canvas/PopupLevelUp/Panel/SkillHalf/buttonUnlock");
        host.tap("Canvas/PopupSkillSuccess/Panel/OKButton");
    }
};

TEST_F(StatResetTest, BelowTheGemPriceTheResetLooksDisabledAndDoesNothingSilently) {
    struct Case {
        int gems;
        const char* look;
    };
    // The offer opens with 999 gems as well as with 1000; what differs is the look of its confirm
    // button.
    for (const Case& c : {Case{999, status_pictures::kButtonDisabled},
                          Case{1000, status_pictures::kButtonEnabledGreen}}) {
        SCOPED_TRACE(c.gems);
        openOffer(c.gems);
        EXPECT_TRUE(shown(tm().popupUpResetStatPoint));
        EXPECT_EQ(status().buttonResetProcced->picture(), c.look);
    }
    // The loop ended on 1000 gems, so the offer is opened again one gem short. The recorder is
    // cleared afterwards, or the clicks that led here would be counted.
    openOffer(999);
    std::string player = file("player.wps");
    std::string skills = file("skill.wps");
    audio().clear();
    proceed();
    EXPECT_EQ(file("player.wps"), player);
    EXPECT_EQ(file("skill.wps"), skills);
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(playsOn("Status/SuccessSound"), 0);
    EXPECT_FALSE(shown(tm().popupUpResetStatSuccess));
}

TEST_F(StatResetTest, TheResetTakesTheGemsFreesEveryPointAndKeepsTheHighestLevels) {
    int exp = 0;
    while (SaveSystem::getLevel(exp) < 12) ++exp;
    editPlayer([&](PlayerData& p) {
        p.exp = exp;
        // These stats hold 5 + 3 + 1 + 1 = 10 points, one fewer than totalPoint. The 11 free
        // points expected after the reset therefore cannot come from adding up the stats.
        p.hp = 45;
        p.atk = 4;
        p.def = 2;
        p.spd = 2;
        p.totalPoint = 11;
        p.remainingPoint = 0;
    });
    learn("atk2", 3);
    learn("hp1", 3);
    learn("def4", 1);
    // The reset keeps the larger of the stored and the current level: ATK2 stays at 4 over a
    // current 3, HP1 rises from 2 to 3, and DEF4, not stored before, becomes 1.
    prefs().setInt(PrefKeys::learnedATK2, 4);
    prefs().setInt(PrefKeys::learnedHP1, 2);
    openOffer(1000);
    // Shown by hand so that the check below can tell whether the reset hides it.
    tm().popupUpSetView->setActive(true);
    proceed();

    PlayerData p = SaveSystem::LoadPlayer();
    EXPECT_EQ(p.gem, 0);
    EXPECT_EQ(p.hp, 20);
    EXPECT_EQ(p.atk, 1);
    EXPECT_EQ(p.def, 1);
    EXPECT_EQ(p.spd, 1);
    EXPECT_EQ(p.totalPoint, 11);
    EXPECT_EQ(p.remainingPoint, 11);
    EXPECT_EQ(SaveSystem::LoadSkill(), SkillData{});
    EXPECT_EQ(prefs().getInt(PrefKeys::learnedATK2), 4);
    EXPECT_EQ(prefs().getInt(PrefKeys::learnedHP1), 3);
    EXPECT_EQ(prefs().getInt(PrefKeys::learnedDEF4), 1);

    EXPECT_FALSE(shown(tm().popupUpSetView));
    EXPECT_TRUE(shown(tm().popupUpLevelup));
    EXPECT_EQ(status().skillType, "hp");
    EXPECT_EQ(status().skillNumber, "1");
    EXPECT_EQ(status().LvUpPointRemaining->text(), "11");
    // The success notice opens on top of the offer, and both stay until its OK button closes them
    // together.
    EXPECT_TRUE(shown(tm().popupUpResetStatSuccess));
    EXPECT_TRUE(shown(tm().popupUpResetStatPoint));
    EXPECT_EQ(playsOn("Status/SuccessSound"), 1);

    host.tap("Canvas/PopupResetStatSuccess/Panel/OKButton");
    EXPECT_FALSE(shown(tm().popupUpResetStatSuccess));
    EXPECT_FALSE(shown(tm().popupUpResetStatPoint));
    EXPECT_TRUE(shown(tm().popupUpLevelup));
}

// The reset stores level 3 as the highest for ATK1, so levels 1 to 3 read "Purchased" and take no
// gold. The gold must still be held: 2499 passes for level 1 but is one short of level 2's 2500.
TEST_F(StatResetTest, RelearnedLevelsAreFreeButStillNeedTheGoldAndThePoints) {
    learn("atk1", 3);
    openOffer(2000);
    proceed();
    editPlayer([](PlayerData& p) {
        p.atk = 6;
        p.gold = 2499;
    });
    open();
    host.tap("Canvas/BuildButton");
    openTier("ATK", 1);
    EXPECT_EQ(status().skillCost->text(), "Cost: Purchased");
    learnShown();
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, 2499);
    EXPECT_EQ(status().skillCost->text(), "Cost: Purchased");
    EXPECT_FALSE(status().isUnlockEnable);

    editPlayer([](PlayerData& p) { p.gold = 60000; });
    // Going to another tree and back makes the open panel work out its button from the edited
    // record.
    openTier("DEF", 1);
    openTier("ATK", 1);
    learnShown();
    learnShown();
    EXPECT_EQ(SaveSystem::LoadSkill().skillATK1, 3);
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, 60000);
    EXPECT_EQ(status().skillCost->text(), "Cost: 50.000 Gold.");
    // Level 4 lies above the stored 3, so it is paid for: 60000 - 50000 = 10000. Learning it does
    // not raise the stored level; a reset does that.
    learnShown();
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, 10000);
    EXPECT_TRUE(prefs().getInt(PrefKeys::learnedATK1) == 3);

    // Without ATK points nothing is learnable, not even a free level.
    editPlayer([](PlayerData& p) { p.atk = 5; });
    // ATK 5 is 4 points, one short of the 5 that tier 1 needs.
    openTier("DEF", 1);
    openTier("ATK", 1);
    EXPECT_FALSE(status().isUnlockEnable);

    // Replaces the record in which ATK1 had reached level 4. Left in place, it would raise the
    // stored level to 4 at the next reset, while a lower one must leave the 3 alone.
    SaveSystem::SaveSkill(0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    openOffer(1000);
    proceed();
    EXPECT_EQ(prefs().getInt(PrefKeys::learnedATK1), 3);
}

// The gems are sufficient, so the failed read is what stops the reset. An unchanged player file
// shows that the skills are read before the gems are taken.
TEST_F(StatResetTest, AnUnreadableSkillFileStopsTheResetBeforeTheGemsAreTaken) {
    openOffer(1000);
    std::string player = file("player.wps");
    std::string skills = file("skill.wps");
    host.runtime().failReads("skill.wps");
    engine::LogCapture log;
    proceed();
    host.runtime().clearFailures("skill.wps");
    EXPECT_EQ(file("player.wps"), player);
    EXPECT_EQ(file("skill.wps"), skills);
    EXPECT_TRUE(log.contains("skill.wps"));
}

}  // namespace
