#include <string>

#include "grid_fixture.hpp"
#include "support/screenshot_shooter.hpp"

namespace {

// Draws the status screen as a player sees it and writes the pictures under the build folder
// ("screenshots/"), to be looked at; the test itself checks that no picture on the screen, the
// hidden popups' included, is a placeholder.
struct StatusScreenshotTest : StatusFixture {
    void shoot(const std::string& name) {
        ScreenshotShooter(host, ScreenshotShooter::Check::hiddenToo).shoot(name);
    }
};

TEST_F(StatusScreenshotTest, TheStatusScreenIsFullyPainted) {
    prefs().setInt(PrefKeys::tutorialSeq, 5);
    open();
    host.step(5);
    shoot("status_new_player.png");

    editPlayer([](PlayerData& p) {
        p.exp = 4500;
        p.remainingPoint = 4;
        p.totalPoint = 11;
        p.hp = 55;
        p.atk = 3;
    });
    editFirst("shield", [](ItemOwn& i) { i.plusStat = 3; });
    grant(11, 2, true);
    grant(44, 0, true);
    open();
    host.step(5);
    shoot("status_level_12_two_souls.png");

    host.tap("Canvas/BuildButton");
    host.tap("Canvas/PopupLevelUp/Panel/StatHalf/LvUpHPPlus");
    host.tap("Canvas/PopupLevelUp/Panel/StatHalf/LvUpHPPlus");
    host.tap("Canvas/PopupLevelUp/Panel/StatHalf/LvUpATKPlus");
    shoot("status_build_pending.png");
}

TEST_F(StatusScreenshotTest, TheTutorialDialogAndPointerAreFullyPainted) {
    prefs().setInt(PrefKeys::tutorialSeq, 3);
    open();
    host.step(80);
    shoot("status_dialog.png");
    host.tap("Canvas/PopupTutorialDialog/Box/DialogButton");
    host.step(10);
    shoot("status_build_pointer.png");
    host.tap("Canvas/PopupTutorClickBuild/BuildButtonThrough");
    host.step(60);
    host.tap("Canvas/PopupTutorialDialog/Box/DialogButton");
    host.step(60);
    shoot("status_dialog_stat_highlight.png");
}

}  // namespace

namespace {

TEST_F(StatusScreenshotTest, TheSkillTreesAndTheResetAreFullyPainted) {
    prefs().setInt(PrefKeys::tutorialSeq, 5);
    editPlayer([](PlayerData& p) {
        p.hp = 95;
        p.atk = 16;
        p.def = 16;
        p.spd = 16;
        p.gold = 20000;
        p.gem = 1200;
    });
    learn("hp1", 2);
    learn("atk1", 5);
    learn("def1", 1);
    learn("spd1", 3);
    open();
    host.tap("Canvas/BuildButton");
    const char* tabs[] = {"HP", "ATK", "DEF", "SPD"};
    for (int i = 0; i < 4; ++i) {
        host.tap(std::string("Canvas/PopupLevelUp/Panel/SkillHalf/buttonSkill") + tabs[i]);
        std::string tier = std::to_string(i % 2 == 0 ? 2 : 1);
        host.tap("Canvas/PopupLevelUp/Panel/SkillHalf/TierWell" + tier + "/buttonSkill" + tier);
        host.step(2);
        shoot(std::string("skills_tree_") + tabs[i] + ".png");
    }
    host.tap("Canvas/PopupLevelUp/Panel/SkillHalf/TierWell3/buttonSkill3");
    host.step(2);
    shoot("skills_locked_tier.png");
    host.tap("Canvas/PopupLevelUp/Panel/SkillHalf/TierWell2/buttonSkill2");
    host.tap("Canvas/PopupLevelUp/Panel/SkillHalf/buttonUnlock");
    host.step(2);
    shoot("skills_learned_popup.png");
    host.tap("Canvas/PopupSkillSuccess/Panel/OKButton");
    host.tap("Canvas/PopupLevelUp/Panel/StatHalf/ResetButton");
    host.step(2);
    shoot("skills_reset_offer.png");
    host.tap("Canvas/PopupResetStatPoint/Panel/buttonResetProcced");
    host.step(2);
    shoot("skills_reset_success.png");
}

}  // namespace

namespace {

TEST_F(StatusScreenshotTest, TheGridTheItemInformationAndItsPopupsAreFullyPainted) {
    prefs().setInt(PrefKeys::tutorialSeq, 5);
    grant(11, 2, true);    // Golem Core Soul
    grant(14, 0, true);    // Snake Soul
    grant(8, 0, false);    // Slime Soul, grade "2"
    grant(42, 3, false);   // Crab Shield, grade "3"
    grant(19, 0, false);   // Golem Shield, grade "4"
    grant(102, 1, false);  // Gaia Soul, grade "5"
    grant(0, 0, false);    // a spare Wooden Shield, grade "1"
    grant(24, 0, false);   // Bat Ball
    grant(10, 0, false);   // Bat Soul
    open();
    host.step(5);
    auto cells = host.scene().findObjectsWithTag(ItemGrid::kTag);
    ASSERT_GE(cells.size(), 7u);
    // The Crab Shield's cell, behind the Gaia Soul, the Golem Shield and the Bat Ball.
    tapDrawn(host, *cells[3]);
    shoot("status_grid_every_grade.png");

    tapDrawn(host, *cells[3]->getComponent<ItemGrid>()->infoBox);
    shoot("status_item_info_shield.png");
    host.tap("Canvas/PopupInfo/Panel/SellButton");
    shoot("status_sell_confirmation.png");
    host.tap("Canvas/PopupConfirmationSell/Panel/BackButton");
    host.tap("Canvas/PopupInfo/Panel/BackButton");

    tapDrawn(host, *cells[0]);
    tapDrawn(host, *cells[0]->getComponent<ItemGrid>()->infoBox);
    shoot("status_item_info_soul.png");
    host.tap("Canvas/PopupInfo/Panel/EquipButton");
    shoot("status_soul_choice.png");
}

}  // namespace

namespace {

TEST_F(StatusScreenshotTest, TheEnhancementPanelItsCoversAndItsConfirmationAreFullyPainted) {
    prefs().setInt(PrefKeys::tutorialSeq, 5);
    editPlayer([](PlayerData& p) { p.gold = 30000; });
    grant(42, 1, false);  // Crab Shields: the base and three copies
    grant(42, 0, false);
    grant(42, 2, false);
    grant(42, 0, false);
    grant(39, 0, false);
    grant(102, 0, false);
    open();
    host.step(5);
    auto cells = host.scene().findObjectsWithTag(ItemGrid::kTag);
    // The Gaia Soul, then the Crab Ball, then the Crab Shields from +2 down.
    ASSERT_EQ(cells.size(), 6u);
    tapDrawn(host, *cells[3]);
    tapDrawn(host, *cells[3]->getComponent<ItemGrid>()->infoBox);
    host.tap("Canvas/PopupInfo/Panel/EnhanceButton");
    host.step(2);
    shoot("status_enhance_panel.png");
    tapDrawn(host, *cells[2]);
    tapDrawn(host, *cells[4]);
    host.step(2);
    shoot("status_enhance_picked.png");
    host.tap("Canvas/NewEnhancePopup/Panel/buttonEnhance");
    host.step(2);
    shoot("status_enhance_confirmation.png");
}

}  // namespace
